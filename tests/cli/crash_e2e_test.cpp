// A writer killed (SIGKILL) at random moments while it writes a download
// copy, a save or a list: no cut-off file under a final name, whatever it
// leaves is a recognisable temporary file, and the next start of the
// downloader in that folder clears what is old enough to be abandoned.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "crash_data.h"
#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/igc_write.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace quorvel::test;

namespace {

// Starts the writer, waits for its "ready", lets it write for delay, kills it.
bool KillWriterAfter(const std::string& mode, const fs::path& folder, std::chrono::microseconds delay) {
    int out[2];
    if (::pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = QUORVEL_CRASH_WRITER;
    std::string folderArg = folder.string();
    std::string modeArg = mode;
    char* argv[] = {program.data(), modeArg.data(), folderArg.data(), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    bool ready = false;
    if (spawned == 0) {
        pollfd p{out[0], POLLIN, 0};
        char buffer[16];
        ready = ::poll(&p, 1, 10000) == 1 && ::read(out[0], buffer, sizeof buffer) > 0;
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ready = ready && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    ::close(out[0]);
    return ready;
}

struct Mode {
    const char* name;
    // Every whole file the writer can leave under a final name.
    std::map<std::string, std::set<std::string>> (*finals)();
};

std::string Igc(const quorvel::TMlrLogData& log, const quorvel::IgcHeader& header = {}) {
    std::ostringstream out;
    WriteIgcAt(out, log, header, log.trackPoints.front().time, log.trackPoints.back().time, crashNow);
    return out.str();
}

std::map<std::string, std::set<std::string>> CopyFinals() {
    const quorvel::TMlrLogData log = CrashLog();
    return {{*quorvel::DownloadCopyFileName(log.serialNumber, crashNow), {Igc(log)}}};
}

std::map<std::string, std::set<std::string>> SaveFinals() {
    const quorvel::TMlrLogData log = CrashLog();
    const std::string whole = Igc(log, crashHeader);
    std::map<std::string, std::set<std::string>> finals;
    for (const char v : quorvel::saveVersions)
        finals[quorvel::SaveRangeFileName("007", "03", v, "Pilot One")] = {whole};
    return finals;
}

std::map<std::string, std::set<std::string>> ListFinals() {
    return {{quorvel::tasksFileName,
             {quorvel::FormatListText(CrashList(0).rows), quorvel::FormatListText(CrashList(1).rows)}}};
}

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class CrashWhileWriting : public ::testing::TestWithParam<Mode> {};

TEST_P(CrashWhileWriting, LeavesNoCutOffFileAndTheNextStartClearsTheRest) {
    const Mode& mode = GetParam();
    const fs::path dir = fs::temp_directory_path() /
                         ("quorvel-crash-" + std::string(mode.name) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const auto finals = mode.finals();

    constexpr int kills = 25;
    std::mt19937 random(std::random_device{}());
    const unsigned seed = random();
    random.seed(seed);
    std::uniform_int_distribution<int> delayUs(0, 150000);
    int midWrite = 0;  // kills that left a new temporary file
    int checked = 0;   // final files found whole after a kill
    std::size_t temporariesBefore = 0;
    for (int k = 0; k < kills; ++k) {
        const auto delay = std::chrono::microseconds(delayUs(random));
        SCOPED_TRACE("kill " + std::to_string(k) + " after " + std::to_string(delay.count()) + " us, seed " +
                     std::to_string(seed));
        ASSERT_TRUE(KillWriterAfter(mode.name, dir / "data", delay));
        std::size_t temporaries = 0;
        for (const auto& entry : fs::directory_iterator(dir / "data")) {
            const std::string name = entry.path().filename().string();
            if (quorvel::IsTemporaryFileName(name)) {
                ++temporaries;
                continue;
            }
            const auto final = finals.find(name);
            ASSERT_NE(final, finals.end()) << "unexpected file " << name;
            const std::string bytes = ReadFile(entry.path());
            ASSERT_TRUE(final->second.contains(bytes)) << name << " cut off at " << bytes.size() << " bytes";
            ++checked;
        }
        // A writer has one file open at a time: at most one left per kill.
        ASSERT_LE(temporaries, temporariesBefore + 1);
        midWrite += temporaries > temporariesBefore;
        temporariesBefore = temporaries;
    }
    std::cout << mode.name << ": " << kills << " kills (seed " << seed << ", 0-150 ms into writing), "
              << midWrite << " while a temporary file was open, " << checked << " final files found whole\n";

    // The next start: leftovers younger than an hour may be a live writer's
    // on another station and stay; older ones go. The downloader cleans up
    // before it opens its port, so a missing port does not stop it.
    const auto runDownloader = [&] {
        Child dl({QUORVEL_DOWNLOAD, "--port", (dir / "no-such-port").string(), "--data",
                  (dir / "data").string(), "--timeout-s", "1"},
                 dir / "dl.out", dir / "dl.err");
        return dl.Wait(30s);
    };
    const auto temporaries = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / "data")) {
            const std::string name = entry.path().filename().string();
            if (quorvel::IsTemporaryFileName(name)) names.insert(name);
        }
        return names;
    };
    const std::set<std::string> left = temporaries();
    EXPECT_EQ(runDownloader(), 2);
    EXPECT_EQ(temporaries(), left);
    for (const std::string& name : left) {
        fs::last_write_time(dir / "data" / name, fs::file_time_type::clock::now() - 2h);
    }
    EXPECT_EQ(runDownloader(), 2);
    EXPECT_EQ(temporaries(), std::set<std::string>{});
    if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Writes, CrashWhileWriting,
                         ::testing::Values(Mode{"copy", CopyFinals}, Mode{"save", SaveFinals},
                                           Mode{"list", ListFinals}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
