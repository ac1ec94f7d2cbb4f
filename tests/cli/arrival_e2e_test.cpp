// The downloader and loggers that come and go on one cable: a logger back
// with another flight, the same flight again, an unsaveable logger before a
// good one, a port that appears late, a run stopped mid-track, and names of an
// 8-bit list on a UTF-8 console.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <thread>

#include "e2e_fixture.h"
#include "support/wall_clock.h"

namespace {

using namespace quorvel::test;

constexpr int exitSave = 4;
constexpr int exitStopped = 6;

class ArrivalE2E : public DownloadE2E {
protected:
    void WriteData(const char* name, const std::string& bytes) { WriteFile(dir_ / "data" / name, bytes); }

    // The downloader started in the background on the simulator's line.
    std::unique_ptr<Child> StartDownloader(std::vector<std::string> extra) {
        std::vector<std::string> argv = {
            QUORVEL_DOWNLOAD,         "--port", (dir_ / "port").string(),       "--data",
            (dir_ / "data").string(), "--log",  (dir_ / "serial.log").string(), "--quiet"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return std::make_unique<Child>(argv, dir_ / "dl.out", dir_ / "dl.err");
    }
    std::string Out() const { return ReadFile(dir_ / "dl.out"); }
    std::string Err() const { return ReadFile(dir_ / "dl.err"); }

    static bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (done()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return done();
    }
    static std::size_t Occurrences(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
        return n;
    }
    std::vector<std::string> Files(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_ / "data")) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

const std::string listed = "4711\t007\tPilot One\r\n";
const std::vector<std::string> saveRow = {"--save-rows", "1-1", "--task", "03"};

// The same serial with another flight, after 6.5 s without a byte and then
// after its port went away and came back: each a new download and a new
// version of the save, without a word from the operator.
TEST_F(ArrivalE2E, ASecondFlightOfTheSameLoggerIsDownloadedAndSavedAsANewVersion) {
    WriteData("loggers.tsv", listed);
    StartSim({"--serial", "4711", "--points", "300", "--events", "2", "--per", "30", "--loggers", "2",
              "--same-serial", "--swap-ms", "6500", "--once"});
    std::vector<std::string> args = saveRow;
    args.insert(args.end(), {"--timeout-s", "60"});
    auto dl = StartDownloader(args);
    ASSERT_TRUE(
        WaitUntil([&] { return Out().find(" 007T03V2_Pilot_One.igc saved") != std::string::npos; }, 60s))
        << Out() << Err();

    // The simulator has ended (its port gone); the logger comes back on a
    // new device behind the same name, with a third flight.
    ASSERT_TRUE(WaitUntil([&] { return !fs::exists(fs::symlink_status(dir_ / "port")); }, 20s));
    StartSim({"--serial", "4711", "--points", "300", "--events", "2", "--per", "30", "--seed", "9"});
    ASSERT_TRUE(
        WaitUntil([&] { return Out().find(" 007T03V3_Pilot_One.igc saved") != std::string::npos; }, 60s))
        << Out() << Err();
    dl->Signal(SIGINT);
    EXPECT_EQ(dl->Wait(20s), 0) << Err();

    EXPECT_EQ(Files("007T03"), (std::vector<std::string>{"007T03V1_Pilot_One.igc", "007T03V2_Pilot_One.igc",
                                                         "007T03V3_Pilot_One.igc"}));
    EXPECT_EQ(Files("MLR-4711-").size(), 3u) << Out();
    EXPECT_NE(Err().find("Port " + (dir_ / "port").string() + " back: serving it again"), std::string::npos)
        << Err();
}

// The same flight again, from a second downloader started afterwards on the
// same folder: no second copy and no second save, and the output says so.
TEST_F(ArrivalE2E, TheSameTrackAgainWritesNoSecondCopyAndNoSecondSave) {
    WriteData("loggers.tsv", listed);
    StartSim({"--serial", "4711", "--points", "300", "--events", "2", "--per", "30"});
    std::vector<std::string> args = saveRow;
    args.insert(args.end(), {"--once", "--timeout-s", "60"});
    const DownloadRun first = Download(args);
    const std::time_t firstDone = WallSecond();
    ASSERT_EQ(first.exitCode, 0) << first.err << first.out;
    const std::vector<std::string> copies = Files("MLR-4711-");
    ASSERT_EQ(copies.size(), 1u);

    // In a later second: another transfer time, so another copy's name.
    WaitUntilPast(firstDone);
    const DownloadRun second = Download(args);
    ASSERT_EQ(second.exitCode, 0) << second.err << second.out;
    EXPECT_NE(second.out.find("\n Logger 4711 again: same track as " + copies.front() + ", nothing new\n"),
              std::string::npos)
        << second.out;
    EXPECT_NE(second.out.find("\n 007T03V1_Pilot_One.igc holds this track already: nothing saved\n"),
              std::string::npos)
        << second.out;
    EXPECT_EQ(Files("MLR-4711-"), copies);
    EXPECT_EQ(Files("007T03"), std::vector<std::string>{"007T03V1_Pilot_One.igc"});
}

// One cable: a logger that cannot be saved does not end the run; the next
// logger on it is served and saved, and the run ends with 4.
TEST_F(ArrivalE2E, OnePortServesTheLoggerAfterAnUnsaveableOne) {
    // 4712 is not listed; the next logger on the cable, 4713, is.
    WriteData("loggers.tsv", "4713\t008\tPilot Two\r\n");
    StartSim({"--serial", "4712", "--points", "200", "--events", "1", "--per", "40", "--loggers", "2",
              "--swap-ms", "1000"});
    std::vector<std::string> args = saveRow;
    args.insert(args.end(), {"--timeout-s", "60"});
    auto dl = StartDownloader(args);
    ASSERT_TRUE(
        WaitUntil([&] { return Out().find(" 008T03V1_Pilot_Two.igc saved") != std::string::npos; }, 60s))
        << Out() << Err();
    dl->Signal(SIGINT);
    EXPECT_EQ(dl->Wait(20s), exitSave) << Err();
    EXPECT_NE(Err().find("Nothing saved for logger 4712: rows 1-1: logger 4712 not listed"),
              std::string::npos)
        << Err();
    EXPECT_NE(Err().find("stays in service for the next logger"), std::string::npos) << Err();
}

// A port missing at start is awaited, its absence said once with the ports
// there are, and served when it appears.
TEST_F(ArrivalE2E, APortThatAppearsAfterStartIsServed) {
    auto dl = StartDownloader({"--once", "--timeout-s", "60"});
    ASSERT_TRUE(WaitUntil([&] { return Err().find(" Waiting for port ") != std::string::npos; }, 10s))
        << Err();
    std::this_thread::sleep_for(5s);
    StartSim({"--serial", "4711", "--points", "200", "--events", "1", "--per", "40"});
    EXPECT_EQ(dl->Wait(60s), 0) << Err();
    EXPECT_EQ(
        Occurrences(Err(), " Waiting for port " + (dir_ / "port").string() + " (serial ports present: "), 1u)
        << Err();
    EXPECT_EQ(Files("MLR-4711-").size(), 1u) << Err();
}

// Stopped in the middle of a track: what arrived is kept as the partial copy,
// the run says so and does not pass for a completed one.
TEST_F(ArrivalE2E, StoppedMidTrackKeepsThePartialCopyAndEndsWithSix) {
    // The logger falls silent in its track, so the run is surely in the
    // middle of it when stopped.
    StartSim(
        {"--serial", "4711", "--points", "2000", "--events", "1", "--per", "20", "--stall-after", "400"});
    auto dl = StartDownloader({"--once", "--timeout-s", "60"});
    ASSERT_TRUE(WaitUntil(
        [&] { return ReadFile(dir_ / "serial.log").find("TrkPt: 300 ") != std::string::npos; }, 30s))
        << Err();
    dl->Signal(SIGINT);
    EXPECT_EQ(dl->Wait(20s), exitStopped) << Err();
    EXPECT_NE(Err().find("Download incomplete for logger 4711: the run was stopped after "),
              std::string::npos)
        << Err();
    const std::vector<std::string> partial = Files("MLR-4711-");
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_TRUE(partial.front().ends_with("-partial.igc")) << partial.front();
    EXPECT_NE(Err().find("Received track kept in " + partial.front()), std::string::npos) << Err();
}

// Names of an 8-bit list print as their characters, the list's bytes
// unchanged in the save.
TEST_F(ArrivalE2E, EightBitNamesPrintAsUtf8) {
    WriteData("loggers.tsv", "4711\t007\tJos\xE9 M\xFCller\r\n");
    StartSim({"--serial", "4711", "--points", "200", "--events", "1", "--per", "40"});
    std::vector<std::string> args = saveRow;
    args.insert(args.end(), {"--once", "--timeout-s", "60"});
    const DownloadRun run = Download(args);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("Competitor: 007\tJos\xC3\xA9 M\xC3\xBCller\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" 007T03V1_Jos\xC3\xA9_M\xC3\xBCller.igc saved"), std::string::npos) << run.out;
    const std::string save = ReadFile(run.data / "007T03V1_Jos\xC3\xA9_M\xC3\xBCller.igc");
    EXPECT_NE(save.find("Jos\xE9 M\xFCller"), std::string::npos);
}

}  // namespace
