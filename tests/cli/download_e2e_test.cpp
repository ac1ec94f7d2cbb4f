// The headless downloader against the simulated logger over a real
// pseudo-terminal: what lands on disk must be exactly what the simulator's
// flight gives.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "flightlog/logdata.h"
#include "process.h"
#include "sim/flight.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quorvel::testing::Child;
using quorvel::testing::ReadFile;

namespace {

struct DownloadRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    fs::path data;
};

class DownloadE2E : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("quorvel-e2e-" + std::string(info->name()) + "-" +
                                            std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        sim_.reset();
        if (!HasFailure()) fs::remove_all(dir_);
    }

    void StartSim(std::vector<std::string> extra) {
        std::vector<std::string> argv = {QUORVEL_SIM, "--link", (dir_ / "port").string(),
                                         "--tick-ms", "200"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        sim_ = std::make_unique<Child>(argv, dir_ / "sim.out", dir_ / "sim.err");
        ASSERT_TRUE(quorvel::testing::WaitForPath(dir_ / "port", 5s)) << ReadFile(dir_ / "sim.err");
    }

    DownloadRun Download(std::vector<std::string> extra, std::chrono::seconds limit = 60s) {
        std::vector<std::string> argv = {QUORVEL_DOWNLOAD, "--port", (dir_ / "port").string(),
                                         "--data", (dir_ / "data").string(), "--log",
                                         (dir_ / "serial.log").string(), "--quiet"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        DownloadRun run;
        {
            Child dl(argv, dir_ / "dl.out", dir_ / "dl.err");
            run.exitCode = dl.Wait(limit);
        }
        run.out = ReadFile(dir_ / "dl.out");
        run.err = ReadFile(dir_ / "dl.err");
        run.data = dir_ / "data";
        return run;
    }

    fs::path dir_;
    std::unique_ptr<Child> sim_;
};

// The single download copy in the data folder, and the transfer time its
// name carries.
fs::path DownloadCopy(const fs::path& data, const std::string& serial, quorvel::CalTime* when) {
    const std::regex name("MLR-" + serial + "-(\\d{4})(\\d\\d)(\\d\\d)-(\\d\\d)(\\d\\d)(\\d\\d)\\.igc");
    fs::path found;
    for (const auto& entry : fs::directory_iterator(data)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, m, name)) continue;
        EXPECT_TRUE(found.empty()) << "more than one download copy";
        found = entry.path();
        std::tm tm{};
        tm.tm_year = std::stoi(m[1]) - 1900;
        tm.tm_mon = std::stoi(m[2]) - 1;
        tm.tm_mday = std::stoi(m[3]);
        tm.tm_hour = std::stoi(m[4]);
        tm.tm_min = std::stoi(m[5]);
        tm.tm_sec = std::stoi(m[6]);
        *when = ::timegm(&tm);
    }
    return found;
}

std::string LineAfter(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    return {};
}

// What the download copy of this flight must hold, byte for byte.
std::string ExpectedCopy(const quorvel::sim::Flight& flight, const std::string& serial,
                         const std::string& actual, quorvel::CalTime now) {
    quorvel::TMlrLogData log;
    log.wayPoints = flight.events;
    for (const auto& p : flight.track) log.AddTrackPoint(p);
    log.CloseTrack();
    log.serialNumber = serial;
    // Type and firmware travel in the identification sentence, which other
    // tests check; here they are taken from the file's own records.
    const std::string a = LineAfter(actual, "AXXXXXX");
    log.loggerType = a.substr(0, a.rfind(','));
    log.firmwareVersion = LineAfter(actual, "HFRFWFIRMWAREVERSION:");
    std::ostringstream out;
    log.WriteIgc(out, flight.track.front().time, flight.track.back().time, now);
    return out.str();
}

int CountLines(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) n += line.rfind(prefix, 0) == 0;
    return n;
}

TEST_F(DownloadE2E, CleanLineGivesTheSimulatorsFlightExactly) {
    StartSim({"--serial", "4711", "--points", "900", "--events", "7", "--seed", "3"});
    const DownloadRun run = Download({"--once", "--timeout-s", "60", "--utc"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    quorvel::CalTime now = 0;
    const fs::path copy = DownloadCopy(run.data, "4711", &now);
    ASSERT_FALSE(copy.empty()) << run.out;
    const std::string actual = ReadFile(copy);
    const auto flight = quorvel::sim::GenerateFlight({.points = 900, .events = 7, .seed = 3});
    EXPECT_EQ(actual, ExpectedCopy(flight, "4711", actual, now));

    // The report: identity, one table line per segment, the closing status.
    EXPECT_NE(run.out.find("Logger serial number: 4711\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Sgm\tStart\tFinish\tBlind\tRecorded\tPoints\tEvents\n"), std::string::npos);
    EXPECT_NE(run.out.find("\n Download complete. You may save track...\n"), std::string::npos) << run.out;
    quorvel::TMlrLogData segments;
    for (const auto& p : flight.track) segments.AddTrackPoint(p);
    segments.CloseTrack();
    const int rows = static_cast<int>(segments.segments.size());
    int tableLines = 0;
    for (int r = 1; r <= rows; ++r) tableLines += CountLines(run.out, std::to_string(r) + "\t");
    EXPECT_EQ(tableLines, rows) << run.out;

    // The serial dialogue holds one line per track point and the fast-mode switches.
    const std::string dialogue = ReadFile(dir_ / "serial.log");
    EXPECT_EQ(CountLines(dialogue, "TrkPt: "), 900);
    EXPECT_EQ(CountLines(dialogue, "WayPt: "), 7);
    EXPECT_EQ(CountLines(dialogue, "Change to MLR fast mode"), 2);
}

TEST_F(DownloadE2E, CorruptedSumsAreCountedAndNoPointIsLost) {
    StartSim({"--serial", "77", "--points", "600", "--events", "3", "--per", "20", "--corrupt-sum", "4"});
    const DownloadRun run = Download({"--once", "--timeout-s", "60"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::regex status(" Download complete \\((\\d+) errors\\)\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.out, m, status)) << run.out;
    EXPECT_GT(std::stoi(m[1]), 0);

    // Records come before their packet's sum, so every point still arrives.
    quorvel::CalTime now = 0;
    const fs::path copy = DownloadCopy(run.data, "77", &now);
    ASSERT_FALSE(copy.empty());
    const std::string actual = ReadFile(copy);
    const auto flight = quorvel::sim::GenerateFlight({.points = 600, .events = 3, .seed = 1});
    EXPECT_EQ(actual, ExpectedCopy(flight, "77", actual, now));
}

TEST_F(DownloadE2E, LostStartBytesShowAsErrors) {
    // 600 points in packets of 20: 32 track packets. Every 7th loses its
    // start byte; the end marker is not among them, so the transfer ends.
    StartSim({"--serial", "78", "--points", "600", "--events", "0", "--per", "20", "--drop-start", "7"});
    const DownloadRun run = Download({"--once", "--timeout-s", "60"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::regex status(" Download complete \\((\\d+) errors\\)\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.out, m, status)) << run.out;
    EXPECT_GT(std::stoi(m[1]), 0);
    quorvel::CalTime now = 0;
    const fs::path copy = DownloadCopy(run.data, "78", &now);
    ASSERT_FALSE(copy.empty());
    const int bRecords = CountLines(ReadFile(copy), "B");
    EXPECT_LT(bRecords, 600);
    EXPECT_GT(bRecords, 0);
}

TEST_F(DownloadE2E, MissingPortExitsWithTwo) {
    const DownloadRun run = Download({"--once"}, 10s);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(" Can't open selected port"), std::string::npos) << run.err;
}

TEST_F(DownloadE2E, SilentLineTimesOutWithThree) {
    // A line that never says anything: a pseudo-terminal nobody drives.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    fs::create_symlink(::ptsname(master), dir_ / "port");
    const DownloadRun run = Download({"--timeout-s", "2"}, 20s);
    ::close(master);
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_FALSE(run.err.empty());
}

}  // namespace
