// Several stations saving into one shared data folder at the same moment:
// every save gets its own version, no file is overwritten or cut, and a list
// saved by several writers at once is one writer's whole list.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "lists/lists.h"
#include "support/sim_stations.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace quorvel::test;

namespace {

// Entries of folder: the file names, and those that are temporary files.
std::vector<std::string> Names(const fs::path& folder, bool temporary) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (quorvel::IsTemporaryFileName(name) == temporary) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Child processes that all start their work at one moment: each waits for a
// byte on a shared pipe, which the parent writes for all at once.
class StartingGun {
public:
    StartingGun() { EXPECT_EQ(::pipe(fds_), 0); }
    ~StartingGun() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    // Runs work in a child once the gun fires; the child's exit code is
    // work's result.
    pid_t Spawn(const std::function<int()>& work) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            char c;
            ::close(fds_[1]);
            const bool fired = ::read(fds_[0], &c, 1) == 1;
            ::_exit(fired ? work() : 99);
        }
        return pid;
    }
    void Fire(int children) {
        const std::string shots(static_cast<std::size_t>(children), 'x');
        EXPECT_EQ(::write(fds_[1], shots.data(), shots.size()), static_cast<ssize_t>(shots.size()));
    }

private:
    int fds_[2] = {-1, -1};
};

int ExitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Stations : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("quorvel-stations-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }
    fs::path dir_;
};

// Lists of distinct lengths, so that a list cut off or mixed from two
// writers cannot pass for any of them.
quorvel::TaskList WriterList(int writer) {
    quorvel::TaskList list;
    list.rows.clear();
    for (int row = 0; row < 200 * (writer + 1); ++row) {
        list.rows.push_back(
            {std::to_string(writer) + "-" + std::to_string(row), "2026/07/15", "10:00:00", "11:00:00"});
    }
    return list;
}

TEST_F(Stations, ListsSavedAtOnceLeaveOneWritersWholeList) {
    constexpr int writers = 4;
    constexpr int rounds = 40;
    std::set<std::string> versions;
    for (int w = 0; w < writers; ++w) versions.insert(quorvel::FormatListText(WriterList(w).rows));
    std::map<std::string, int> lastWriter;  // which version a round left, how often
    for (int round = 0; round < rounds; ++round) {
        StartingGun gun;
        std::vector<pid_t> children;
        for (int w = 0; w < writers; ++w) {
            children.push_back(
                gun.Spawn([&, w] { return quorvel::SaveTasks(WriterList(w), dir_ / "data") ? 1 : 0; }));
        }
        gun.Fire(writers);
        for (const pid_t child : children) EXPECT_EQ(ExitCode(child), 0) << "round " << round;
        const std::string list = ReadFile(dir_ / "data" / quorvel::tasksFileName);
        ASSERT_TRUE(versions.contains(list)) << "round " << round << ": " << list.size() << " bytes";
        ++lastWriter[list.substr(0, list.find('-'))];
        ASSERT_EQ(Names(dir_ / "data", false), std::vector<std::string>{quorvel::tasksFileName});
        ASSERT_EQ(Names(dir_ / "data", true), std::vector<std::string>{});
    }
    std::string tally;
    for (const auto& [writer, count] : lastWriter)
        tally += " writer " + writer + ": " + std::to_string(count);
    std::cout << rounds << " rounds of " << writers << " writers; last rename by" << tally << "\n";
}

// A flight whose saves name their writer: the serial number differs.
quorvel::TMlrLogData WriterLog(int writer) {
    const auto flight = quorvel::sim::GenerateFlight({.points = 3000, .events = 5, .seed = 7});
    quorvel::TMlrLogData log;
    log.wayPoints = flight.events;
    for (const auto& p : flight.track) log.AddTrackPoint(p);
    log.CloseTrack();
    log.serialNumber = "S" + std::to_string(writer);
    return log;
}

const quorvel::IgcHeader writerHeader{"007", "03", "Pilot One"};

TEST_F(Stations, SavesOfOneCompetitorAndTaskAtOnceEachGetTheirOwnVersion) {
    // All 35 versions, taken by writers racing for every one of them.
    constexpr int writers = 5;
    constexpr int savesEach = 7;
    constexpr quorvel::CalTime now = 1781000000;
    const fs::path data = dir_ / "data";
    const fs::path claims = dir_ / "claims";
    fs::create_directories(claims);
    StartingGun gun;
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        children.push_back(gun.Spawn([&, w] {
            quorvel::TMlrLogData log = WriterLog(w);
            std::string names;
            for (int i = 0; i < savesEach; ++i) {
                const quorvel::IgcSaveResult saved = SaveRangeAt(
                    log, writerHeader, log.trackPoints.front().time, log.trackPoints.back().time, now, data);
                if (!saved.Saved()) return 1;
                names += saved.fileName + "\n";
            }
            std::ofstream(claims / std::to_string(w)) << names;
            return 0;
        }));
    }
    gun.Fire(writers);
    for (const pid_t child : children) EXPECT_EQ(ExitCode(child), 0);

    std::vector<std::string> expectedNames;
    for (const char v : quorvel::saveVersions)
        expectedNames.push_back(quorvel::SaveRangeFileName("007", "03", v, "Pilot One"));
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(Names(data, false), expectedNames);
    EXPECT_EQ(Names(data, true), std::vector<std::string>{});
    // Each writer got the names it reports, no name went to two, and each
    // file is its writer's save byte for byte.
    std::set<std::string> claimed;
    for (int w = 0; w < writers; ++w) {
        SCOPED_TRACE("writer " + std::to_string(w));
        quorvel::TMlrLogData log = WriterLog(w);
        std::ostringstream expected;
        WriteIgcAt(expected, log, writerHeader, log.trackPoints.front().time, log.trackPoints.back().time,
                   now);
        std::istringstream names(ReadFile(claims / std::to_string(w)));
        int count = 0;
        for (std::string name; std::getline(names, name); ++count) {
            EXPECT_TRUE(claimed.insert(name).second) << name << " claimed twice";
            EXPECT_EQ(ReadFile(data / name), expected.str()) << name;
        }
        EXPECT_EQ(count, savesEach);
    }
}

// Four downloaders, each with its own simulated logger on its own line,
// download at the same moment and save the same competitor's task into one
// folder, round after round; every logger brings a flight of its own each
// round (the same flight again would be saved once).
TEST_F(Stations, FourDownloadersSavingTheSameTaskKeepEverySave) {
    // Eight rounds of four take 32 of the 35 versions.
    constexpr int stations = 4;
    constexpr int rounds = 8;
    const quorvel::sim::FlightOptions options{.points = 600, .events = 4, .seed = 11};
    // The flight of a station in a round, and the log it gives.
    const auto flightOf = [&](int round, int station) {
        quorvel::sim::FlightOptions own = options;
        own.seed += static_cast<std::uint64_t>(round * stations + station);
        const auto flight = quorvel::sim::GenerateFlight(own);
        quorvel::TMlrLogData log;
        log.wayPoints = flight.events;
        for (const auto& p : flight.track) log.AddTrackPoint(p);
        log.CloseTrack();
        return log;
    };

    std::vector<std::unique_ptr<Child>> sims;
    std::set<std::string> reported;
    // Each save's name and the log of the flight it must hold.
    std::map<std::string, quorvel::TMlrLogData> flights;
    for (int round = 0; round < rounds; ++round) {
        sims.clear();
        for (int s = 0; s < stations; ++s) fs::remove(StationPort(dir_, s));
        quorvel::sim::FlightOptions roundOptions = options;
        roundOptions.seed += static_cast<std::uint64_t>(round * stations);
        ASSERT_NO_FATAL_FAILURE(StartStationSimulators(sims, dir_, stations, roundOptions, true));
        std::vector<std::unique_ptr<Child>> downloaders;
        for (int s = 0; s < stations; ++s) {
            const std::string tag = std::to_string(round) + "-" + std::to_string(s);
            const std::string rows = "1-" + std::to_string(flightOf(round, s).segments.size());
            downloaders.push_back(std::make_unique<Child>(
                std::vector<std::string>{QUORVEL_DOWNLOAD, "--port", StationPort(dir_, s).string(), "--data",
                                         (dir_ / "data").string(), "--quiet", "--once", "--timeout-s", "60",
                                         "--save-rows", rows, "--task", "03", "--competitor", "7", "--names",
                                         "Pilot One"},
                dir_ / ("dl" + tag + ".out"), dir_ / ("dl" + tag + ".err")));
        }
        for (int s = 0; s < stations; ++s) {
            const std::string tag = std::to_string(round) + "-" + std::to_string(s);
            SCOPED_TRACE("round " + tag);
            ASSERT_EQ(downloaders[static_cast<std::size_t>(s)]->Wait(90s), 0)
                << ReadFile(dir_ / ("dl" + tag + ".err"));
            const std::string out = ReadFile(dir_ / ("dl" + tag + ".out"));
            const std::regex saved("\n (007T03V._Pilot_One\\.igc) saved\n");
            std::smatch m;
            ASSERT_TRUE(std::regex_search(out, m, saved)) << out;
            EXPECT_TRUE(reported.insert(m[1]).second) << m[1] << " reported by two stations";
            flights.emplace(m[1], flightOf(round, s));
        }
    }
    // Every save under its own version, whole: the bytes its station's
    // download must give.
    std::vector<std::string> expectedNames;
    for (int i = 0; i < stations * rounds; ++i) {
        expectedNames.push_back(
            quorvel::SaveRangeFileName("007", "03", quorvel::saveVersions[i], "Pilot One"));
    }
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(std::vector<std::string>(reported.begin(), reported.end()), expectedNames);
    std::vector<std::string> saves;
    for (const std::string& name : Names(dir_ / "data", false)) {
        // Besides the saves and copies: the day's ledger that records them.
        if (!name.starts_with("MLR-") && name.ends_with(".igc")) saves.push_back(name);
    }
    EXPECT_EQ(saves, expectedNames);
    std::map<std::string, int> savesPerSerial;
    for (const std::string& name : expectedNames) {
        SCOPED_TRACE(name);
        const std::string actual = ReadFile(dir_ / "data" / name);
        const std::string a = LineAfter(actual, "AXXXXXX");
        const std::string serial = a.substr(a.rfind(',') + 1);
        ++savesPerSerial[serial];
        const quorvel::TMlrLogData& log = flights.at(name);
        EXPECT_EQ(actual, ExpectedSave(log, actual, serial, "007", "03", "Pilot One",
                                       log.segments.front().start, log.segments.back().finish));
    }
    for (int s = 0; s < stations; ++s) EXPECT_EQ(savesPerSerial[StationSerial(s)], rounds);
    EXPECT_EQ(Names(dir_ / "data", true), std::vector<std::string>{});
    std::cout << rounds << " rounds of " << stations << " stations: " << reported.size()
              << " saves checked byte for byte\n";
}

}  // namespace
