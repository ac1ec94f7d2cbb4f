// quorvel-sim as the tool meets it: a child process behind a pseudo-terminal,
// driven through the slave device at real line settings.
#include <signal.h>
#include <stdlib.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "link/commands.h"
#include "link/nmea.h"
#include "sim/flight.h"
#include "support/receive.h"
#include "support/sim_process.h"

namespace quorvel::sim {
namespace {

using enum NmeaState;

using namespace std::chrono_literals;
using test::Clock;
using test::Port;
using test::SimProcess;
namespace fs = std::filesystem;

void ExpectTrack(const std::vector<MlrTrackPoint>& want, const std::vector<MlrTrackPoint>& got) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].time, want[i].time);
        EXPECT_EQ(got[i].latitude, want[i].latitude);
        EXPECT_EQ(got[i].longitude, want[i].longitude);
        EXPECT_NEAR(got[i].altitude, want[i].altitude, 1e-6);
        EXPECT_EQ(got[i].startFlag, want[i].startFlag);
        EXPECT_EQ(got[i].number, want[i].number);
    }
}

TEST(SimEndToEnd, FullDownloadAtTheRightSpeeds) {
    SimProcess sim;
    ASSERT_TRUE(sim.Start({"--serial", "QV-7", "--points", "500", "--events", "6", "--seed", "11", "--per",
                           "13", "--tick-ms", "50", "--once"}));
    Port port(sim.path);
    ASSERT_TRUE(port.Ok()) << sim.path;

    ASSERT_TRUE(port.Expect("GPZDA", "", 3s));
    port.Send(mlrCommands[cmdReqId]);
    TNmeaPacket id;
    ASSERT_TRUE(port.Expect("PMLR", "IDGPS", 3s, &id));
    EXPECT_EQ(id.Field(5), "QV-7");
    EXPECT_FALSE(id.Field(3).empty());
    EXPECT_FALSE(id.Field(6).empty());

    const Flight flight = GenerateFlight({.points = 500, .events = 6, .seed = 11});
    Port::End end{};
    const auto events = port.Transfer(sim, cmdReqWayPoints, true, end);
    ASSERT_EQ(end, Port::End::done);
    EXPECT_EQ(events.eventStarts, 1);
    EXPECT_EQ(events.errorCount, 0);
    ASSERT_EQ(events.events.size(), flight.events.size());
    for (std::size_t i = 0; i < flight.events.size(); ++i) {
        EXPECT_EQ(events.events[i].name, flight.events[i].name);
        EXPECT_EQ(events.events[i].time, flight.events[i].time);
    }

    const auto track = port.Transfer(sim, cmdReqTrack, true, end);
    ASSERT_EQ(end, Port::End::done);
    EXPECT_EQ(track.trackStarts, 1);
    EXPECT_EQ(track.trackEnds, 1);
    EXPECT_EQ(track.errorCount, 0) << (track.errors.empty() ? "" : track.errors.front());
    ExpectTrack(flight.track, track.track);

    // Back to idle: time sentences at 4800 again, then --once ends the run.
    EXPECT_TRUE(port.Expect("GPZDA", "", 3s));
    EXPECT_EQ(sim.WaitExit(5s), 0);
}

// Loggers swapped on one cable: after each track the line goes quiet, and
// the next logger answers with the next serial number and its own flight;
// with --same-serial it is one logger back with another flight each time.
TEST(SimEndToEnd, LoggersTakeTurnsOnTheLine) {
    for (const bool sameSerial : {false, true}) {
        SCOPED_TRACE(sameSerial ? "same serial" : "next serials");
        SimProcess sim;
        std::vector<std::string> args = {"--serial",  "0098",      "--points", "60",        "--events",
                                         "0",         "--tick-ms", "50",       "--loggers", "3",
                                         "--swap-ms", "300",       "--once"};
        if (sameSerial) args.push_back("--same-serial");
        ASSERT_TRUE(sim.Start(args));
        Port port(sim.path);
        ASSERT_TRUE(port.Ok());
        const char* const serials[] = {"0098", "0099", "0100"};
        for (std::uint64_t n = 0; n < 3; ++n) {
            SCOPED_TRACE(serials[n]);
            ASSERT_TRUE(port.Expect("GPZDA", "", 3s));
            port.Send(mlrCommands[cmdReqId]);
            TNmeaPacket id;
            ASSERT_TRUE(port.Expect("PMLR", "IDGPS", 3s, &id));
            EXPECT_EQ(id.Field(5), sameSerial ? serials[0] : serials[n]);
            Port::End end{};
            const auto track = port.Transfer(sim, cmdReqTrack, true, end);
            ASSERT_EQ(end, Port::End::done);
            ExpectTrack(GenerateFlight({.points = 60, .events = 0, .seed = 1 + n}).track, track.track);
            if (n == 2) break;
            // Nobody on the line for a moment: no time sentence, no answer.
            port.Send(mlrCommands[cmdReqId]);
            EXPECT_FALSE(port.Expect("PMLR", "IDGPS", 200ms));
        }
        // --once: after the last logger's track.
        EXPECT_EQ(sim.WaitExit(5s), 0);
    }
}

TEST(SimEndToEnd, WithoutTheSpeedSwitchTheTrackIsGarbage) {
    SimProcess sim;
    ASSERT_TRUE(sim.Start({"--points", "400", "--events", "0", "--tick-ms", "50", "--once"}));
    Port port(sim.path);
    ASSERT_TRUE(port.Ok());
    ASSERT_TRUE(port.Expect("GPZDA", "", 3s));

    port.Send(mlrCommands[cmdReqTrack]);
    std::vector<std::uint8_t> heard;
    const Port::End end = port.ReadUntil(
        [&](std::uint8_t b) {
            heard.push_back(b);
            return false;
        },
        10s);
    EXPECT_EQ(end, Port::End::hangup);  // --once: the simulator finished the transfer
    // The time sentences around the transfer are plain text; the transfer
    // itself arrives as bytes no sentence holds.
    const auto binary = std::count_if(heard.begin(), heard.end(), [](std::uint8_t b) {
        return b >= 0x80 || (b < 0x20 && b != '\r' && b != '\n');
    });
    EXPECT_GT(binary, 100);
    const auto report = test::ReceivePackets(heard);
    EXPECT_EQ(report.Records(), 0);
    EXPECT_EQ(report.Markers(), 0);
    EXPECT_EQ(sim.WaitExit(5s), 0);
}

TEST(SimEndToEnd, CommandAtTheWrongSpeedIsNotUnderstood) {
    SimProcess sim;
    ASSERT_TRUE(sim.Start({"--tick-ms", "50", "--points", "10"}));
    Port port(sim.path);
    ASSERT_TRUE(port.Ok());
    ASSERT_TRUE(port.Expect("GPZDA", "", 3s));

    const std::string_view request = mlrCommands[cmdReqId];
    port.SetSpeed(B38400);
    port.SendAsIs(request);
    TNmeaPacket rx;
    int good = 0;
    bool answered = false;
    port.ReadUntil(
        [&](std::uint8_t b) {
            if (NmeaPutChar(rx, b) && rx.state == nsDONE) {
                ++good;
                answered |= rx.address == "PMLR";
            }
            return false;
        },
        600ms);
    EXPECT_FALSE(answered);
    // At 38400 the time sentences, sent at 4800, are not readable either.
    EXPECT_EQ(good, 0);

    port.Send(request);
    EXPECT_TRUE(port.Expect("PMLR", "IDGPS", 3s));
    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.WaitExit(5s), 0);
}

TEST(SimEndToEnd, PortOpenedLateGetsNoHeapOfOldSentences) {
    SimProcess sim;
    ASSERT_TRUE(sim.Start({"--tick-ms", "20", "--points", "10"}));
    // Fifty ticks pass with nobody reading; a real line would have lost them.
    std::this_thread::sleep_for(1s);
    Port port(sim.path);
    ASSERT_TRUE(port.Ok());
    int sentences = 0;
    TNmeaPacket rx;
    port.ReadUntil(
        [&](std::uint8_t b) {
            sentences += NmeaPutChar(rx, b);
            return false;
        },
        50ms);
    EXPECT_GE(sentences, 1);
    EXPECT_LE(sentences, 8);
    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.WaitExit(5s), 0);
}

class SimLink : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorvel-sim-test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SimLink, LinkNamesTheDeviceAndGoesAtExit) {
    const fs::path link = dir_ / "logger";
    fs::create_symlink("/nonexistent/old-device", link);  // a stale link is replaced
    SimProcess sim;
    ASSERT_TRUE(sim.Start({"--link", link.string(), "--tick-ms", "50", "--points", "10"}));
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link).string(), sim.path);
    // The tool may close the port and open it again: the logger is still there.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Port port(link.string());
        ASSERT_TRUE(port.Ok());
        EXPECT_TRUE(port.Expect("GPZDA", "", 3s));
    }
    sim.Signal(SIGINT);
    EXPECT_EQ(sim.WaitExit(5s), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

TEST_F(SimLink, AnythingButALinkIsLeftAlone) {
    const fs::path file = dir_ / "logger";
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    SimProcess sim;
    EXPECT_FALSE(sim.Start({"--link", file.string()}));
    EXPECT_EQ(sim.WaitExit(5s), 1);
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST(SimEndToEnd, UnpluggedLoggerStopsAfterTheGivenRecord) {
    SimProcess sim;
    ASSERT_TRUE(sim.Start({"--points", "300", "--per", "16", "--unplug-after", "50", "--tick-ms", "50"}));
    Port port(sim.path);
    ASSERT_TRUE(port.Ok());
    Port::End end{};
    const auto track = port.Transfer(sim, cmdReqTrack, true, end);
    EXPECT_EQ(end, Port::End::hangup);
    EXPECT_EQ(track.trackStarts, 1);
    EXPECT_EQ(track.trackEnds, 0);
    const Flight flight = GenerateFlight({.points = 300, .events = 12, .seed = 1});
    ExpectTrack({flight.track.begin(), flight.track.begin() + 50}, track.track);
    EXPECT_EQ(sim.WaitExit(5s), 0);
}

TEST(SimEndToEnd, FaultOptionsReachTheLine) {
    struct Case {
        std::vector<std::string> options;
        int errors;   // counted up to the end marker, whose sum the tool never reads
        int records;  // of 200
    };
    // 200 points in packets of 20: the start marker, ten record packets and
    // the end marker, counted from 1.
    const Case cases[] = {
        {{"--corrupt-sum", "3"}, 3, 200},  // packets 3, 6, 9 (12 is the end marker)
        {{"--drop-start", "5"}, 2, 160},   // packets 5 and 10 lost, the next ones out of sequence
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options[0]);
        std::vector<std::string> args = {"--points", "200", "--per", "20", "--tick-ms", "50"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SimProcess sim;
        ASSERT_TRUE(sim.Start(args));
        Port port(sim.path);
        ASSERT_TRUE(port.Ok());
        Port::End end{};
        const auto track = port.Transfer(sim, cmdReqTrack, true, end);
        EXPECT_EQ(end, Port::End::done);
        EXPECT_EQ(track.errorCount, c.errors);
        EXPECT_EQ(static_cast<int>(track.track.size()), c.records);
        sim.Signal(SIGTERM);
        EXPECT_EQ(sim.WaitExit(5s), 0);
    }
}

TEST(SimEndToEnd, RealtimePacesTheFastLine) {
    // 200 points in packets of 20 are 3,724 bytes: about a second at 3840
    // bytes a second, after the logger's own wait for the speed switch.
    SimProcess sim;
    ASSERT_TRUE(sim.Start({"--points", "200", "--per", "20", "--tick-ms", "50", "--realtime"}));
    Port port(sim.path);
    ASSERT_TRUE(port.Ok());
    const auto start = Clock::now();
    Port::End end{};
    const auto track = port.Transfer(sim, cmdReqTrack, true, end, 20s);
    const auto took = Clock::now() - start;
    EXPECT_EQ(end, Port::End::done);
    EXPECT_EQ(track.track.size(), 200u);
    EXPECT_EQ(track.errorCount, 0);
    // Only a lower bound: a busy machine may take longer, never shorter.
    EXPECT_GE(took, 900ms);
    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.WaitExit(5s), 0);
}

TEST(SimEndToEnd, CancelStopsAStreamUnderWay) {
    // Paced, the full default track would take about a minute.
    const std::string status =
        (fs::temp_directory_path() / ("quorvel-sim-cancel-" + std::to_string(getpid()))).string();
    SimProcess sim;
    ASSERT_TRUE(sim.Start({"--realtime", "--tick-ms", "50"}, status));
    Port port(sim.path);
    ASSERT_TRUE(port.Ok());
    port.Send(mlrCommands[cmdReqTrack]);
    ASSERT_TRUE(sim.WaitUntilSaid("track requested", 1, 3s));
    port.SetSpeed(B38400);
    test::PacketCollector rx;
    port.ReadUntil([&](std::uint8_t b) { return rx.Feed(b); }, 400ms);
    EXPECT_EQ(rx.Report().trackStarts, 1);
    EXPECT_GT(rx.Report().track.size(), 10u);
    EXPECT_EQ(rx.Report().trackEnds, 0);

    port.Send(mlrCommands[cmdCancel]);
    // Idle again: the simulator sends time sentences only when idle, and it
    // says the stream stopped on the cancel rather than ran out.
    EXPECT_TRUE(port.Expect("GPZDA", "", 3s));
    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.WaitExit(5s), 0);
    std::ifstream in(status);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("stream stopped\nquorvel-sim: cancel\n"), std::string::npos) << said;
    fs::remove(status);
}

TEST(SimEndToEnd, BadOptionsExitWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"--per", "0"}, {"--per", "256"}, {"--flip", "1.5"}, {"--points", "-1"}, {"--tick-ms", "x"},
        {"--unknown"},  {"--serial"},     {"--once=1"},      {"--loggers", "0"}, {"--swap-ms", "-5"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0]);
        SimProcess sim;
        EXPECT_FALSE(sim.Start(args));
        EXPECT_EQ(sim.WaitExit(5s), 2);
    }
}

}  // namespace
}  // namespace quorvel::sim
