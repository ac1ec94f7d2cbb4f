#pragma once
// A data folder that already holds earlier results, a simulated logger on a
// pseudo-terminal and the headless downloader run against it with a time
// limit. Every fault test checks the same three things: the tool ends by
// itself with a message, every file that was there before is unchanged, and
// the next download on a clean line completes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ledger/ledger.h"
#include "support/child_process.h"
#include "support/files.h"

namespace quorvel::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline constexpr int exitPort = 2;
inline constexpr int exitTimeout = 3;
inline constexpr int exitIncomplete = 5;
inline constexpr const char* serialNumber = "4711";

struct FileStamp {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const FileStamp&) const = default;
};

// FNV-1a over the whole file: enough to see any change of a byte.
inline FileStamp Stamp(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return {bytes.size(), h};
}

using Snapshot = std::map<std::string, FileStamp>;

inline Snapshot TakeSnapshot(const fs::path& folder) {
    Snapshot snap;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) snap[entry.path().filename().string()] = Stamp(entry.path());
    return snap;
}

// The day's ledger: records of the files, not files a download may touch.
// Its journals only grow, and its export is rebuilt from them.
inline bool IsLedgerFile(const std::string& name) {
    return name == quorvel::exportFileName || quorvel::IsJournalFileName(name);
}

// Every file of `before` is still there, byte for byte; a ledger journal
// has only grown.
inline ::testing::AssertionResult EarlierFilesIntact(const Snapshot& before, const Snapshot& after) {
    for (const auto& [name, stamp] : before) {
        const auto it = after.find(name);
        if (it == after.end()) return ::testing::AssertionFailure() << name << " is gone";
        if (IsLedgerFile(name)) {
            if (it->second.size < stamp.size) return ::testing::AssertionFailure() << name << " shrank";
            continue;
        }
        if (!(it->second == stamp))
            return ::testing::AssertionFailure()
                   << name << " changed: " << stamp.size << " bytes before, " << it->second.size << " after";
    }
    return ::testing::AssertionSuccess();
}

inline std::vector<std::string> NewFiles(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> added;
    for (const auto& [name, stamp] : after)
        if (!before.contains(name) && !IsLedgerFile(name)) added.push_back(name);
    return added;
}

struct FaultRun {
    int exitCode = -1;  // -1: killed at the limit, or ended by a signal
    std::string out;
    std::string err;
};

// What a run that ended said about itself: a report, or a reason on stderr.
// A file an incomplete download leaves: what arrived, under a name that
// says it is partial.
inline bool IsPartialCopy(const std::string& name) {
    return name.starts_with("MLR-") && name.ends_with("-partial.igc");
}

inline ::testing::AssertionResult SaysWhatHappened(const FaultRun& run) {
    switch (run.exitCode) {
    case 0:
        if (run.out.find(" Download complete") != std::string::npos) return ::testing::AssertionSuccess();
        break;
    case exitPort:
        if (run.err.find(" Can't open selected port") != std::string::npos)
            return ::testing::AssertionSuccess();
        break;
    case exitTimeout:
        if (run.err.find("No download completed in") != std::string::npos)
            return ::testing::AssertionSuccess();
        break;
    case exitIncomplete:
        if (run.err.find("Download incomplete for logger") != std::string::npos)
            return ::testing::AssertionSuccess();
        break;
    default:
        break;
    }
    return ::testing::AssertionFailure() << "exit " << run.exitCode << "\nstdout:\n"
                                         << run.out << "\nstderr:\n"
                                         << run.err;
}

class FaultFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = fs::temp_directory_path() / ("quorvel-faults-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        data_ = dir_ / "data";
        fs::create_directories(data_);
    }
    void TearDown() override {
        sim_.reset();
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // The results of earlier work: list files and an earlier download with
    // its copy. Everything in the folder afterwards is "earlier".
    void PrepareEarlierResults() {
        std::ofstream(data_ / "loggers.tsv", std::ios::binary) << serialNumber << "\t42\tAnn Example\r\n";
        std::ofstream(data_ / "tasks.tsv", std::ios::binary) << "1\t2007/06/15\t10:00:00\t16:30:00\r\n";
        const FaultRun clean = CleanDownload();
        ASSERT_EQ(clean.exitCode, 0) << clean.err << clean.out;
    }

    static std::vector<std::string> Flight() {
        return {"--serial", serialNumber, "--points", "300", "--events", "3", "--per", "16"};
    }

    void StartSim(const std::vector<std::string>& extra) {
        StopSim();
        std::vector<std::string> argv = {QUORVEL_SIM, "--link", (dir_ / "port").string(), "--tick-ms", "200"};
        for (const auto& a : Flight()) argv.push_back(a);
        argv.insert(argv.end(), extra.begin(), extra.end());
        sim_ = std::make_unique<Child>(argv, dir_ / "sim.out", dir_ / "sim.err");
        ASSERT_TRUE(quorvel::test::WaitForPath(dir_ / "port", 5s)) << ReadFile(dir_ / "sim.err");
    }
    // Clean downloads so far: each brings a flight of its own (the same
    // track again is recognised and not copied twice), none the faulted
    // runs' flight.
    int cleanFlights_ = 0;
    void StopSim() {
        sim_.reset();
        // A simulator killed outright leaves its link behind.
        std::error_code ec;
        fs::remove(dir_ / "port", ec);
    }

    // Runs the downloader once to its end or to `limit`. A file size limit,
    // when given, holds for the downloader alone: it stands for a disk that
    // fills up, so SIGXFSZ is ignored and writes fail as on a full disk.
    FaultRun Download(std::vector<std::string> extra, std::chrono::seconds limit = 30s,
                      std::optional<rlim_t> fileSizeLimit = std::nullopt) {
        // The copy's name carries the second of transfer: runs that follow
        // one another in the same second would share it.
        WaitForNextSecond();
        std::vector<std::string> argv = {QUORVEL_DOWNLOAD, "--port",       (dir_ / "port").string(),
                                         "--data",         data_.string(), "--quiet",
                                         "--utc"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        FaultRun run;
        {
            rlimit saved{};
            struct sigaction savedAction {};
            if (fileSizeLimit) {
                ::getrlimit(RLIMIT_FSIZE, &saved);
                rlimit limited = saved;
                limited.rlim_cur = *fileSizeLimit;
                ::setrlimit(RLIMIT_FSIZE, &limited);
                struct sigaction ignore {};
                ignore.sa_handler = SIG_IGN;
                ::sigaction(SIGXFSZ, &ignore, &savedAction);
            }
            // The limit and the ignored signal pass to the child at fork and
            // survive its exec; the test process takes its own back at once.
            Child dl(argv, dir_ / "dl.out", dir_ / "dl.err");
            if (fileSizeLimit) {
                ::setrlimit(RLIMIT_FSIZE, &saved);
                ::sigaction(SIGXFSZ, &savedAction, nullptr);
            }
            run.exitCode = dl.Wait(limit);
        }
        run.out = ReadFile(dir_ / "dl.out");
        run.err = ReadFile(dir_ / "dl.err");
        return run;
    }

    // A clean line: the logger sends its track once and the downloader,
    // started fresh, takes it into the same data folder. The simulated
    // logger reads the line's speed a fixed time after the request, as a
    // real one does; on a loaded machine the tool's switch can come later,
    // and the simulator then sends what a mismatched line delivers. That is
    // not the fault under test, so such a run is tried again, at most twice.
    FaultRun CleanDownload() {
        FaultRun run;
        for (int attempt = 0; attempt < 3; ++attempt) {
            StartSim({"--once", "--seed", std::to_string(100 + ++cleanFlights_)});
            run = Download({"--once", "--timeout-s", "20"});
            StopSim();
            const bool mismatched = ReadFile(dir_ / "sim.err").find("mismatched line") != std::string::npos;
            if (!mismatched) break;
            std::printf("clean download: line speed mismatch, tried again\n");
        }
        return run;
    }

    // After a fault: the next clean download completes without errors, adds
    // its copy and leaves every earlier file as it was.
    void ExpectRecovery(const Snapshot& before) {
        const FaultRun run = CleanDownload();
        EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
        EXPECT_NE(run.out.find(" Download complete. You may save track..."), std::string::npos) << run.out;
        const Snapshot after = TakeSnapshot(data_);
        EXPECT_TRUE(EarlierFilesIntact(before, after));
        // Only the copy of the download that completed; a retried one left
        // at most its own.
        const std::vector<std::string> added = NewFiles(before, after);
        EXPECT_GE(added.size(), 1u);
        EXPECT_LE(added.size(), 3u);
        for (const auto& name : added)
            EXPECT_TRUE(std::regex_match(
                name, std::regex(std::string("MLR-") + serialNumber + "-\\d{8}-\\d{6}\\.igc")))
                << name;
    }

    static void WaitForNextSecond() {
        const auto now = std::chrono::system_clock::now();
        const auto next = std::chrono::ceil<std::chrono::seconds>(now);
        std::this_thread::sleep_until(next + 20ms);
    }

    fs::path dir_;
    fs::path data_;
    std::unique_ptr<Child> sim_;
};

}  // namespace quorvel::test
