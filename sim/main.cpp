// quorvel-sim: a GPS logger on a pseudo-terminal, for tests, demonstrations
// and operator training.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "quorvel/version.h"
#include "sim/options.h"
#include "sim/pty.h"
#include "sim/simulator.h"

namespace {

int stopPipe[2] = {-1, -1};

extern "C" void OnStopSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(stopPipe[1], &byte, 1);
    errno = saved;
}

bool InstallStopHandlers() {
    if (pipe(stopPipe) != 0) return false;
    for (const int fd : stopPipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sa.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &sa, nullptr);
    return true;
}

// Points linkPath at target. An existing symbolic link is replaced; anything
// else at that path is left alone and refused.
bool MakeLink(const std::string& linkPath, const std::string& target) {
    struct stat st {};
    if (lstat(linkPath.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            std::fprintf(stderr, "quorvel-sim: %s exists and is not a symbolic link\n", linkPath.c_str());
            return false;
        }
        unlink(linkPath.c_str());
    }
    if (symlink(target.c_str(), linkPath.c_str()) != 0) {
        std::fprintf(stderr, "quorvel-sim: cannot link %s: %s\n", linkPath.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

// Removes the link only while it is still ours.
void RemoveLink(const std::string& linkPath, const std::string& target) {
    char buf[PATH_MAX];
    const ssize_t n = readlink(linkPath.c_str(), buf, sizeof buf - 1);
    if (n < 0) return;
    if (std::string(buf, static_cast<std::size_t>(n)) == target) unlink(linkPath.c_str());
}

// A new device for the logger, linked where asked, its path on stdout.
bool PlugIn(const quorvel::sim::SimOptions& options, quorvel::sim::PtyPair& pty) {
    std::string error;
    if (!quorvel::sim::OpenPty(pty, error)) {
        std::fprintf(stderr, "quorvel-sim: %s\n", error.c_str());
        return false;
    }
    if (!options.linkPath.empty() && !MakeLink(options.linkPath, pty.slavePath)) {
        quorvel::sim::ClosePty(pty);
        return false;
    }
    std::printf("%s\n", pty.slavePath.c_str());
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quorvel::sim;
    SimOptions options;
    std::string error;
    if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "quorvel-sim: %s\n%s", error.c_str(), usageText);
        return 2;
    }
    if (options.help) {
        std::fputs(usageText, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("quorvel-sim %s\n", quorvel::programVersion);
        return 0;
    }
    if (!InstallStopHandlers()) {
        std::fprintf(stderr, "quorvel-sim: pipe: %s\n", std::strerror(errno));
        return 1;
    }
    PtyPair pty;
    if (!PlugIn(options, pty)) return 1;

    for (;;) {
        Simulator simulator(options, pty, stopPipe[0]);
        const int status = simulator.Run();
        if (!options.linkPath.empty()) RemoveLink(options.linkPath, pty.slavePath);
        ClosePty(pty);
        if (!simulator.Unplugged() || !options.replugAfter) return status;
        // Plugged back in: a new device, as an adapter gets when it comes
        // back, and this time the logger stays.
        pollfd stop{stopPipe[0], POLLIN, 0};
        if (poll(&stop, 1, static_cast<int>(options.replugAfter->count())) != 0) return 0;
        options.unplugAfter.reset();
        if (!PlugIn(options, pty)) return 1;
        std::fprintf(stderr, "quorvel-sim: plugged back in\n");
    }
}
