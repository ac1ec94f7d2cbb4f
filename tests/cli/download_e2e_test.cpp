// The headless downloader against the simulated logger over a real
// pseudo-terminal: what lands on disk must be exactly what the simulator's
// flight gives.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "e2e_fixture.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace quorvel::test;

namespace {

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

// Progress into a pipe: one line per phase as it ends. The track's line
// gives what it received and how long it took, and its rate is those two
// divided; no phase claims a rate of nothing.
TEST_F(DownloadE2E, ProgressIntoAPipeGivesEachPhaseItsBytesAndSeconds) {
    StartSim({"--serial", "4711", "--points", "900", "--events", "7", "--seed", "3"});
    int exitCode = -1;
    {
        Child dl({QUORVEL_DOWNLOAD, "--port", (dir_ / "port").string(), "--data", (dir_ / "data").string(),
                  "--once", "--timeout-s", "60"},
                 dir_ / "dl.out", dir_ / "dl.err");
        exitCode = dl.Wait(60s);
    }
    const std::string err = ReadFile(dir_ / "dl.err");
    ASSERT_EQ(exitCode, 0) << err;
    const std::regex trackLine(
        " Downloading track\\.\\.\\. \\| pilot events 7 \\| track points 900 \\| "
        "(\\d+) bytes in (\\d+\\.\\d) s, (\\d+) bytes/s\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(err, m, trackLine)) << err;
    const double bytes = std::stod(m[1]), seconds = std::stod(m[2]), rate = std::stod(m[3]);
    // Each point is a record of several bytes.
    EXPECT_GT(bytes, 900 * 8);
    if (seconds >= 1.0) {
        EXPECT_NEAR(rate, bytes / seconds, rate * 0.1);
    }
    EXPECT_EQ(err.find(" 0 bytes/s"), std::string::npos) << err;
    EXPECT_EQ(
        CountLines(err, " Download complete. You may save track... | pilot events 7 | track points 900"), 1)
        << err;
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

// Every file of the data folder whose name ends with suffix.
std::vector<std::string> FilesEndingWith(const fs::path& data, const std::string& suffix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(name);
    }
    return names;
}

TEST_F(DownloadE2E, LoggerThatFallsSilentEndsIncompleteWithFive) {
    // 600 points in packets of 20; silent from the packet that reaches 200.
    StartSim({"--serial", "79", "--points", "600", "--events", "2", "--per", "20", "--stall-after", "200"});
    const DownloadRun run = Download({"--once", "--timeout-s", "60", "--stall-s", "2"});
    ASSERT_EQ(run.exitCode, 5) << run.err << run.out;
    EXPECT_NE(run.err.find("Download incomplete for logger 79: no data from the logger for 2 s "
                           "after 2 pilot events and 200 track points"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("Download complete"), std::string::npos) << run.out;

    // What arrived is kept, under a name that says so; no whole copy exists.
    quorvel::CalTime now = 0;
    EXPECT_TRUE(DownloadCopy(run.data, "79", &now).empty());
    const auto partial = FilesEndingWith(run.data, "-partial.igc");
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_NE(run.err.find("Received track kept in " + partial[0]), std::string::npos) << run.err;
    // One B record per point, and one more per pilot event in the range.
    const int fixes = CountLines(ReadFile(run.data / partial[0]), "B");
    EXPECT_GE(fixes, 200);
    EXPECT_LE(fixes, 202);
}

// Without --once a logger that falls silent does not close the cable: what
// it brought is kept, the next logger on the port is downloaded, and the
// run ends with 5 when it is stopped.
TEST_F(DownloadE2E, LoggerThatFallsSilentLeavesThePortToTheNext) {
    StartSim({"--serial", "81", "--points", "600", "--events", "2", "--per", "20", "--stall-after", "200"});
    const auto waitFor = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) std::this_thread::sleep_for(100ms);
        return done();
    };
    Child dl({QUORVEL_DOWNLOAD, "--port", (dir_ / "port").string(), "--data", (dir_ / "data").string(),
              "--quiet", "--stall-s", "2"},
             dir_ / "dl.out", dir_ / "dl.err");
    const std::string stays = "Port " + (dir_ / "port").string() +
                              " stays in service for the next logger; the run will end with exit code 5\n";
    ASSERT_TRUE(waitFor([&] { return ReadFile(dir_ / "dl.err").find(stays) != std::string::npos; }))
        << ReadFile(dir_ / "dl.err");
    // The next logger on the cable.
    sim_.reset();
    StartSim({"--serial", "82", "--points", "300", "--events", "1"});
    quorvel::CalTime now = 0;
    ASSERT_TRUE(waitFor([&] { return !DownloadCopy(dir_ / "data", "82", &now).empty(); }))
        << ReadFile(dir_ / "dl.err");
    dl.Signal(SIGTERM);
    EXPECT_EQ(dl.Wait(20s), 5);
    const std::string err = ReadFile(dir_ / "dl.err");
    EXPECT_NE(err.find("Download incomplete for logger 81: no data from the logger for 2 s "
                       "after 2 pilot events and 200 track points"),
              std::string::npos)
        << err;
    EXPECT_EQ(FilesEndingWith(dir_ / "data", "-partial.igc").size(), 1u);
    EXPECT_NE(ReadFile(dir_ / "dl.out").find("Logger serial number: 82"), std::string::npos);
}

// A logger that does not hear its first transfer request is asked again and
// downloaded whole.
TEST_F(DownloadE2E, ATransferRequestLostOnTheLineIsAskedAgain) {
    StartSim({"--serial", "83", "--points", "300", "--events", "2", "--miss-requests", "1"});
    const DownloadRun run = Download({"--once", "--timeout-s", "30", "--stall-s", "20"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(ReadFile(dir_ / "serial.log").find("No answer to the transfer request: asking again (1 of 3)"),
              std::string::npos);
    quorvel::CalTime now = 0;
    const fs::path copy = DownloadCopy(run.data, "83", &now);
    ASSERT_FALSE(copy.empty()) << run.out;
    const std::string actual = ReadFile(copy);
    const auto flight = quorvel::sim::GenerateFlight({.points = 300, .events = 2, .seed = 1});
    EXPECT_EQ(actual, ExpectedCopy(flight, "83", actual, now));
}

TEST_F(DownloadE2E, LoggerThatResumesFinishesItsDownload) {
    StartSim({"--serial", "80", "--points", "300", "--events", "1", "--per", "20", "--stall-after", "100",
              "--stall-ms", "2500"});
    const DownloadRun run = Download({"--once", "--timeout-s", "60", "--stall-s", "10", "--utc"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(FilesEndingWith(run.data, "-partial.igc").empty());
    quorvel::CalTime now = 0;
    const fs::path copy = DownloadCopy(run.data, "80", &now);
    ASSERT_FALSE(copy.empty()) << run.out;
    const std::string actual = ReadFile(copy);
    const auto flight = quorvel::sim::GenerateFlight({.points = 300, .events = 1, .seed = 1});
    EXPECT_EQ(actual, ExpectedCopy(flight, "80", actual, now));
    EXPECT_NE(run.out.find("Download copy: " + copy.filename().string() + "\n"), std::string::npos)
        << run.out;
}

// A port missing at start is awaited up to the time limit, as one that
// went away, and then given up.
TEST_F(DownloadE2E, MissingPortIsAwaitedThenExitsWithTwo) {
    const DownloadRun run = Download({"--once", "--timeout-s", "2"}, 20s);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(" Waiting for port " + (dir_ / "port").string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(" Can't open selected port"), std::string::npos) << run.err;
}

TEST_F(DownloadE2E, PortRefusedForPermissionsSaysHowToGetAccess) {
    // Only root can open the line as another user; root itself is never refused.
    if (::geteuid() != 0 || ::access("/usr/sbin/runuser", X_OK) != 0)
        GTEST_SKIP() << "needs root and runuser to try the port as an unprivileged user";
    {
        // A build folder that user cannot reach (under /root, say) says nothing here.
        Child probe({"/usr/sbin/runuser", "-u", "nobody", "--", QUORVEL_DOWNLOAD, "--version"},
                    dir_ / "probe.out", dir_ / "probe.err");
        if (probe.Wait(20s) != 0) GTEST_SKIP() << "the program is out of reach of user nobody";
    }
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string device = ::ptsname(master);
    ASSERT_EQ(::chmod(device.c_str(), 0600), 0);
    // The data folder takes that user's files: only the port refuses.
    fs::permissions(dir_ / "data", fs::perms::all);
    int code = -1;
    {
        Child dl({"/usr/sbin/runuser", "-u", "nobody", "--", QUORVEL_DOWNLOAD, "--port", device, "--data",
                  (dir_ / "data").string(), "--once", "--timeout-s", "2"},
                 dir_ / "dl.out", dir_ / "dl.err");
        code = dl.Wait(20s);
    }
    ::close(master);
    const std::string err = ReadFile(dir_ / "dl.err");
    EXPECT_EQ(code, 2) << err;
    EXPECT_NE(err.find(" Can't open selected port: " + device +
                       ": permission denied. Serial ports belong to the dialout group: add your "
                       "user to it (sudo usermod -aG dialout $USER), then log out and in again"),
              std::string::npos)
        << err;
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
    EXPECT_NE(run.err.find("No download completed in 2 s\n"), std::string::npos) << run.err;
}

}  // namespace
