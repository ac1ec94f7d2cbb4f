#pragma once
// A station's work run in a process of its own: unprivileged when the tests
// run as root (root writes whatever the permissions say), with a limit on
// the size of the files it writes where a full disk is wanted. The child's
// report is its findings as text, empty when all was well.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "ledger/ledger.h"

namespace quorvel::test {

inline constexpr uid_t nobody = 65534;

inline std::string InStation(const std::filesystem::path& folder, const std::function<std::string()>& body) {
    if (::geteuid() == 0) {
        ::chown(folder.c_str(), nobody, nobody);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            ::chown(entry.path().c_str(), nobody, nobody);
    }
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        std::string report;
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) report = "cannot drop root";
        if (report.empty()) report = body();
        [[maybe_unused]] const auto n = ::write(pipe[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += " (the station died: " + std::to_string(status) + ")";
    return report;
}

// The largest file the calling process may write from now on.
inline void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A lock held by a station that is alive and working: its lock file changes
// all the time, so no one takes it over as a dead station's.
class LiveLock {
public:
    void Hold(const std::filesystem::path& lockFile) {
        running_ = true;
        std::ofstream(lockFile, std::ios::trunc) << "busy\n";
        thread_ = std::thread([this, lockFile] {
            for (int n = 0; running_; ++n) {
                std::ofstream(lockFile, std::ios::trunc) << "busy " << n << "\n";
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            std::filesystem::remove(lockFile);
        });
    }
    void Release() {
        running_ = false;
        if (thread_.joinable()) thread_.join();
    }
    ~LiveLock() { Release(); }

private:
    std::atomic<bool> running_{false};
    std::thread thread_;
};

}  // namespace quorvel::test
