// Saves, list saves and several stations at once on real file systems: the
// local disk; an exFAT image through FUSE on a loop device, as a USB stick
// (names in UTF-8 only, no hard links); and one folder mounted twice over
// SFTP from an sshd this test starts on 127.0.0.1, as two PCs on a network
// share, each with its own caches. Nothing is lost, no version is taken
// twice, no temporary file is left, every list is whole and every save is
// byte for byte its download.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../cli/e2e_fixture.h"
#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "ledger/ledger.h"
#include "lists/lists.h"
#include "shared_folder.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/sim_stations.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The names in folder, and those that are this program's temporary or lock
// files.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> left;
    for (const std::string& name : Names(folder)) {
        if (IsTemporaryFileName(name) || name.ends_with(".quorvel-lock")) left.push_back(name);
    }
    return left;
}

// 8-bit, as written on an old Windows machine.
constexpr const char* pilot = "Jos\xE9 M\xFCller";
// The same characters as a file name takes them.
constexpr const char* pilotInName = "Jos\xC3\xA9_M\xC3\xBCller";

class FileSystems : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("quorvel-fs-" + KindName(GetParam()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        folder_ = std::make_unique<SharedFolder>(GetParam(), dir_);
        if (folder_->pcA.empty()) GTEST_SKIP() << KindName(GetParam()) << " skipped: " << folder_->skipReason;
    }
    void TearDown() override {
        sims_.clear();
        folder_.reset();
        if (!HasFailure()) {
            std::error_code ignored;
            fs::remove_all(dir_, ignored);
        }
    }
    const fs::path& A() const { return folder_->pcA; }
    const fs::path& B() const { return folder_->pcB; }

    fs::path dir_;
    std::unique_ptr<SharedFolder> folder_;
    std::vector<std::unique_ptr<Child>> sims_;
};

// Two PCs with two downloaders each save the same competitor's task from
// an 8-bit logger list, each logger with a flight of its own: every save gets
// a version of its own under the name's UTF-8 characters, byte for byte its
// download. The loggers come back round after round with the same flights:
// the folder holds them already, and nothing is saved twice.
TEST_P(FileSystems, FourDownloadersOnTwoPcsKeepEverySaveOnce) {
    constexpr int stations = 4;
    constexpr int rounds = 3;
    const sim::FlightOptions options{.points = 400, .events = 3, .seed = 11};
    std::vector<TMlrLogData> logs(stations);
    for (int s = 0; s < stations; ++s) {
        sim::FlightOptions own = options;
        own.seed += static_cast<std::uint64_t>(s);
        const auto flight = sim::GenerateFlight(own);
        TMlrLogData& log = logs[static_cast<std::size_t>(s)];
        log.wayPoints = flight.events;
        for (const auto& p : flight.track) log.AddTrackPoint(p);
        log.CloseTrack();
    }
    {
        std::string list;
        for (int s = 0; s < stations; ++s) list += StationSerial(s) + "\t007\t" + pilot + "\r\n";
        WriteFile(A() / loggersFileName, list);
    }
    ASSERT_NO_FATAL_FAILURE(StartStationSimulators(sims_, dir_, stations, options, true));
    std::set<std::string> reported;
    const std::regex saved(std::string("\n (007T03V._") + pilotInName + "\\.igc) saved\n");
    const std::regex before(std::string("\n (007T03V._") + pilotInName + "\\.igc) holds this track already");
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::unique_ptr<Child>> downloaders;
        for (int s = 0; s < stations; ++s) {
            const std::string tag = std::to_string(round) + "-" + std::to_string(s);
            const std::string rows = "1-" + std::to_string(logs[static_cast<std::size_t>(s)].segments.size());
            downloaders.push_back(std::make_unique<Child>(
                std::vector<std::string>{QUORVEL_DOWNLOAD, "--port", StationPort(dir_, s).string(), "--data",
                                         (s < 2 ? A() : B()).string(), "--quiet", "--once", "--timeout-s",
                                         "60", "--save-rows", rows, "--task", "03"},
                dir_ / ("dl" + tag + ".out"), dir_ / ("dl" + tag + ".err")));
        }
        for (int s = 0; s < stations; ++s) {
            const std::string tag = std::to_string(round) + "-" + std::to_string(s);
            SCOPED_TRACE("round " + tag);
            ASSERT_EQ(downloaders[static_cast<std::size_t>(s)]->Wait(90s), 0)
                << ReadFile(dir_ / ("dl" + tag + ".err"));
            const std::string out = ReadFile(dir_ / ("dl" + tag + ".out"));
            std::smatch m;
            if (round == 0) {
                ASSERT_TRUE(std::regex_search(out, m, saved)) << out;
                EXPECT_TRUE(reported.insert(m[1]).second) << m[1] << " reported by two stations";
            } else {
                ASSERT_TRUE(std::regex_search(out, m, before)) << out;
                EXPECT_TRUE(reported.count(m[1])) << m[1];
            }
        }
    }
    std::vector<std::string> expected;
    for (int i = 0; i < stations; ++i) {
        expected.push_back(SaveRangeFileName("007", "03", saveVersions[static_cast<std::size_t>(i)], pilot,
                                             {TextEncoding::EightBit, TextEncoding::Utf8}));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(std::vector<std::string>(reported.begin(), reported.end()), expected);
    // Both PCs see the same folder: every save, whole, one copy per logger,
    // and nothing else but the list and the day's ledger that records them.
    for (const fs::path& pc : {A(), B()}) {
        std::vector<std::string> saves;
        std::size_t copies = 0;
        for (const std::string& name : Names(pc)) {
            if (name.starts_with("MLR-"))
                ++copies;
            else if (name != loggersFileName && name != exportFileName && !IsJournalFileName(name))
                saves.push_back(name);
        }
        EXPECT_EQ(saves, expected) << pc;
        EXPECT_EQ(copies, static_cast<std::size_t>(stations)) << pc;
        EXPECT_EQ(Leftovers(pc), std::vector<std::string>{});
    }
    std::map<std::string, int> savesPerSerial;
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        const std::string actual = ReadFile(B() / name);
        const std::string a = LineAfter(actual, "AXXXXXX");
        const std::string serial = a.substr(a.rfind(',') + 1);
        ++savesPerSerial[serial];
        int s = 0;
        while (s < stations && StationSerial(s) != serial) ++s;
        ASSERT_LT(s, stations);
        const TMlrLogData& log = logs[static_cast<std::size_t>(s)];
        // The pilot's bytes inside the file are the list's, as read.
        EXPECT_EQ(actual, ExpectedSave(log, actual, serial, "007", "03", pilot, log.segments.front().start,
                                       log.segments.back().finish));
    }
    for (int s = 0; s < stations; ++s) EXPECT_EQ(savesPerSerial[StationSerial(s)], 1);
}

// List saves from both PCs at once, each adding its own rows to what it
// read: every row arrives once, the list stays whole.
TEST_P(FileSystems, ListSavesFromBothPcsLoseNoRow) {
    WriteFile(A() / loggersFileName, std::string("0000\t000\t") + pilot + "\r\n");
    constexpr int writersPerPc = 2;
    constexpr int rowsEach = 4;
    std::vector<pid_t> children;
    for (int w = 0; w < 2 * writersPerPc; ++w) {
        const fs::path pc = w < writersPerPc ? A() : B();
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int r = 0; r < rowsEach; ++r) {
                LoggerList list;
                if (LoadLoggers(list, pc)) ::_exit(2);
                list.rows.push_back({std::to_string(w) + "-" + std::to_string(r), "001", pilot});
                const SharedSave<3> saved = list.SaveShared(pc / loggersFileName, KeepRows::Ask);
                if (saved.outcome != SharedSaveOutcome::Saved) {
                    std::fprintf(stderr, "writer %d row %d: %s %s\n", w, r,
                                 saved.outcome == SharedSaveOutcome::Conflict ? "conflict" : "failed",
                                 saved.error.message().c_str());
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer exit " << status;
    }
    for (const fs::path& pc : {A(), B()}) {
        SCOPED_TRACE(pc.string());
        LoggerList list;
        ASSERT_FALSE(LoadLoggers(list, pc));
        std::set<std::string> serials;
        for (const auto& row : list.rows) {
            EXPECT_TRUE(serials.insert(row[0]).second) << row[0] << " twice";
            EXPECT_EQ(row[2], pilot);
        }
        EXPECT_EQ(serials.size(), static_cast<std::size_t>(2 * writersPerPc * rowsEach + 1));
        EXPECT_EQ(list.encoding, TextEncoding::EightBit);
        EXPECT_EQ(Names(pc), std::vector<std::string>{loggersFileName});
    }
}

// A change made on one PC is seen on the other, by its content even where
// the other's cached size and time still show the old file.
TEST_P(FileSystems, AChangeOnOnePcIsSeenOnTheOther) {
    WriteFile(A() / tasksFileName, "01\t2026/06/20\t10:00:00\t16:00:00\r\n");
    TaskList onB;
    ASSERT_FALSE(LoadTasks(onB, B()));
    TaskList onA;
    ASSERT_FALSE(LoadTasks(onA, A()));
    onA.rows.push_back({"02", "2026/06/21", "10:00:00", "16:00:00"});
    const SharedSave<4> saved = onA.SaveShared(A() / tasksFileName, KeepRows::Ask);
    ASSERT_EQ(saved.outcome, SharedSaveOutcome::Saved) << saved.error.message();
    EXPECT_TRUE(onB.ChangedOnDisk(B() / tasksFileName));
    ASSERT_TRUE(onB.Refresh(B() / tasksFileName));
    EXPECT_EQ(onB.rows, onA.rows);
    EXPECT_EQ(ReadFile(B() / tasksFileName),
              "01\t2026/06/20\t10:00:00\t16:00:00\r\n02\t2026/06/21\t10:00:00\t16:00:00\r\n");
}

INSTANTIATE_TEST_SUITE_P(On, FileSystems,
                         ::testing::Values(Kind::LocalDisk, Kind::ExfatStick, Kind::SftpShare),
                         [](const auto& info) { return KindName(info.param); });

}  // namespace
}  // namespace quorvel::test
