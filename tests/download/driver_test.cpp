// Events, actions, what the window shows, commands and the two timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "fixture.h"
#include "support/zone_guard.h"

namespace quorvel::test {
namespace {

using enum DlAction;
using enum DlEvent;
using enum MlrState;
using enum DlState;

using Lines = std::vector<std::string>;

class DriverTest : public DriverFixture {};

// Each case of the tables below starts from a fresh driver, brought to its
// state through the logger's bytes and the time-out.
template <typename Case>
class DriverCaseTest : public DriverFixture, public ::testing::WithParamInterface<Case> {};

constexpr const char* stateNames[dlStateCount] = {
    "Idle", "RequestingId", "Identified", "PilotEvents", "RequestingTrack", "Track", "Done"};
std::string StateName(DlState state) { return stateNames[static_cast<int>(state)]; }

struct ShownState {
    DlState state;
    const char* info;     // nullptr: unchanged
    const char* caption;  // nullptr: unchanged
    int refreshes;
};
using ShowStateTest = DriverCaseTest<ShownState>;

// One track point, so that the completed download says the plain words.
// Each state shows itself as the line brings the driver into it; a fresh
// driver and its request for the identity show nothing yet.
TEST_P(ShowStateTest, EachStateShowsItselfOnArrival) {
    const ShownState& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(DriveTo(c.state, 1));
    EXPECT_EQ(view.info, c.info ? c.info : "");
    if (c.caption) {
        EXPECT_EQ(view.caption, c.caption);
        EXPECT_EQ(DownloadButtonCaption(driver.Offer()), c.caption);
    }
    EXPECT_EQ(view.refreshes, c.refreshes);
}

INSTANTIATE_TEST_SUITE_P(
    Driver, ShowStateTest,
    ::testing::Values(ShownState{stIDLE, nullptr, nullptr, 0}, ShownState{stREQID, nullptr, nullptr, 0},
                      ShownState{stIDENT, " Logger identified. Requesting pilot events...", "Cancel download",
                                 0},
                      ShownState{stWPT, " Downloading pilot events...", nullptr, 0},
                      ShownState{stREQTRK, " Requesting track...", nullptr, 0},
                      ShownState{stTRK, " Downloading track...", nullptr, 0},
                      ShownState{stDONE, " Download complete. You may save track...", "Force download", 1}),
    [](const auto& info) { return StateName(info.param.state); });

// Whatever the line brings, silence always ends in a time-out: after each
// event the one-second time-out is armed again.
TEST_F(DriverTest, EveryStepOfADownloadArmsTheOneSecondTimeout) {
    timers.journal.clear();
    ASSERT_NO_FATAL_FAILURE(DriveTo(stDONE, 3));
    ASSERT_FALSE(timers.journal.empty());
    EXPECT_EQ(timers.journal.back(), "timeout 1000");
    for (std::size_t i = 0; i < timers.journal.size(); ++i) {
        if (timers.journal[i] != "timeout stop") continue;
        SCOPED_TRACE(i);
        ASSERT_LT(i + 1, timers.journal.size());
        const auto next =
            std::find_if(timers.journal.begin() + static_cast<std::ptrdiff_t>(i) + 1, timers.journal.end(),
                         [](const std::string& e) { return e.rfind("timeout", 0) == 0; });
        ASSERT_NE(next, timers.journal.end());
        EXPECT_EQ(*next, "timeout 1000");
    }
    EXPECT_EQ(timers.timeout, timeoutInterval);
}

TEST_F(DriverTest, AnEventStopsTheTimeoutFirstAndLogsStates) {
    Feed(ZdaSentence());
    EXPECT_EQ(timers.journal, (Lines{"timeout stop", "timeout 1000"}));
    ASSERT_FALSE(view.lines.empty());
    EXPECT_EQ(view.LinesSince(1), (Lines{"evTIME", "0", "Requesting ID", "1"}));

    // Records are posted unlogged: no event or state lines.
    ASSERT_NO_FATAL_FAILURE(DriveTo(stWPT));
    view.lines.clear();
    Feed(RecordsPacket(1, 'W', WayRecord("A", secs20070615, deg45, deg45, 0), 1));
    EXPECT_EQ(view.lines, (Lines{"WayPt: A 1181908800 45.000000 45.000000 0.0"}));
}

struct TransferRequest {
    DlState from;
    const char* label;
    std::string_view command;
};
using TransferRequestTest = DriverCaseTest<TransferRequest>;

TEST_P(TransferRequestTest, TransferRequestsSwitchToFastModeOnceAfter100ms) {
    const TransferRequest& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(DriveTo(c.from));
    view.lines.clear();
    port.journal.clear();
    timers.journal.clear();

    FireTimeout();
    EXPECT_EQ(view.lines[2], c.label);
    EXPECT_EQ(port.journal, (Lines{"baud 4800", "write " + std::string(c.command)}));
    // 100 ms: the command's last bytes must have left the UART at 4800
    // before the speed changes.
    EXPECT_EQ(timers.modeSwitch, std::chrono::milliseconds(100));
    EXPECT_EQ(std::count(timers.journal.begin(), timers.journal.end(), "mode 100"), 1);
    // Nothing but the switch timer changes the speed: not the bytes the
    // logger starts sending, not waiting.
    Feed(std::string("\x8B\x00T\x01", 4));
    EXPECT_EQ(port.baud, slowBaud);
    EXPECT_EQ(port.journal, (Lines{"baud 4800", "write " + std::string(c.command)}));

    FireModeSwitch();
    EXPECT_EQ(port.baud, fastBaud);
    EXPECT_EQ(port.journal.back(), "baud 38400");
    EXPECT_EQ(Count("Change to MLR fast mode"), 1u);
    EXPECT_EQ(view.lines.back(), "Change to MLR fast mode");
    EXPECT_FALSE(timers.modeSwitch.has_value());
    EXPECT_EQ(timers.journal.back(), "mode stop");

    // A command at the fast speed first returns the line to 4800 baud.
    port.journal.clear();
    driver.DownloadButtonClick();
    EXPECT_EQ(port.journal, (Lines{"baud 4800", "write $PMLR,06,00,02A9\r\n"}));
}

INSTANTIATE_TEST_SUITE_P(
    Driver, TransferRequestTest,
    ::testing::Values(TransferRequest{stIDENT, "Requesting WAYPOINTS", mlrCommands[cmdReqWayPoints]},
                      TransferRequest{stREQTRK, "Requesting TRACKS", mlrCommands[cmdReqTrack]}),
    [](const auto& info) { return "From" + StateName(info.param.from); });

struct FailedCommand {
    const char* name;
    bool refuseBaud;
    Lines port;
};
using FailedCommandTest = DriverCaseTest<FailedCommand>;

TEST_P(FailedCommandTest, FailedCommandIsReportedAndTheMachineGoesOn) {
    const FailedCommand& c = GetParam();
    port.journal.clear();
    port.writes = 0;
    port.failWriteAt = 1;
    port.refuseBaud = c.refuseBaud;
    view.lines.clear();

    Feed(ZdaSentence());

    EXPECT_EQ(view.LinesSince(1), (Lines{"evTIME", "0", "Requesting ID", "Write to COM port failed", "1"}));
    EXPECT_EQ(port.journal, c.port);
    EXPECT_EQ(driver.State(), stREQID);
    EXPECT_EQ(timers.timeout, timeoutInterval);
}

INSTANTIATE_TEST_SUITE_P(Driver, FailedCommandTest,
                         ::testing::Values(
                             FailedCommand{
                                 "WriteFails", false, {"baud 4800", "write-failed $PMLR,26,01,01,0339\r\n"}},
                             FailedCommand{"SpeedRefused", true, {"baud-failed 4800"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Force download" retries the line without an event; the download shown
// stays, and saveable, until a logger answers: then even the same logger
// counts as new and replaces it.
TEST_F(DriverTest, ForceDownloadCancelsWithoutAnEventAndKeepsTheDownloadUntilALoggerAnswers) {
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    view.journal.clear();
    port.journal.clear();
    timers.journal.clear();

    driver.DownloadButtonClick();

    EXPECT_EQ(view.journal, (Lines{"line Requesting CANCEL"}));
    EXPECT_EQ(view.rowCount, 2);
    EXPECT_EQ(port.journal, (Lines{"baud 4800", "write $PMLR,06,00,02A9\r\n"}));
    EXPECT_EQ(timers.journal, (Lines{"timeout 1000"}));
    EXPECT_EQ(driver.State(), stDONE);
    EXPECT_TRUE(driver.Complete());
    EXPECT_EQ(driver.Log().serialNumber, "1234");
    EXPECT_EQ(driver.Log().trackPoints.size(), StandardFlight::trackPoints);
    EXPECT_EQ(driver.Log().segments.size(), 2u);

    // No logger on the line: the retries go on and the download stays.
    logger.identity.clear();
    EXPECT_FALSE(RunUntil([] { return false; }, 3));
    EXPECT_EQ(driver.Log().segments.size(), 2u);
    EXPECT_EQ(std::count(view.journal.begin(), view.journal.end(), "segments reset"), 0);

    // Identification is requested each second, and the same logger now
    // counts as new: only then is the download shown replaced.
    logger.identity = IdSentence(" X1 ", "1234", " 2.1 ", "B");
    const std::size_t before = view.lines.size();
    FireTimeout();
    EXPECT_EQ(view.LinesSince(before), (Lines{"evTOUT", "1", "Requesting ID", "1"}));
    ASSERT_TRUE(RunUntil([this] { return driver.State() == stIDENT; }));
    EXPECT_EQ(Count("evID"), 2u);
    EXPECT_EQ(driver.Log().trackPoints.size(), 0u);
    EXPECT_EQ(view.rowCount, 1);
    EXPECT_NE(std::find(view.journal.begin(), view.journal.end(), "segments reset"), view.journal.end());
}

TEST_F(DriverTest, CancelDownloadDuringTheTrack) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    Feed(StartMarker(1, 'T') + RecordsPacket(2, 'T', TrackRecord(1, secs20070615, deg45, deg45, 0, true), 1));
    port.journal.clear();
    const std::size_t before = view.lines.size();

    driver.DownloadButtonClick();

    // What arrived is kept at the moment of the cancel.
    EXPECT_EQ(view.LinesSince(before), (Lines{"Received track kept in MLR-1234-20261216-123456-partial.igc",
                                              "evCAN", "5", "Requesting CANCEL", "0"}));
    EXPECT_EQ(port.journal, (Lines{"baud 4800", "write $PMLR,06,00,02A9\r\n"}));
    EXPECT_EQ(driver.PacketReceiver(), nullptr);
    EXPECT_EQ(driver.State(), stIDLE);
    // The logger is still there: the status says what became of its track,
    // and where what arrived is kept.
    EXPECT_EQ(
        view.info,
        " Cancelled at 1 points, kept in MLR-1234-20261216-123456-partial.igc. Force download gets all");
    EXPECT_EQ(folder.Files(), (Lines{"MLR-1234-20261216-123456-partial.igc"}));
    EXPECT_EQ(view.caption, "Cancel download");
    EXPECT_EQ(driver.Offer(), ButtonOffer::Cancel);
}

TEST_F(DriverTest, StatusTextCountsTheTrackPhaseErrors) {
    struct Case {
        int errors;
        const char* status;
    };
    const Case cases[] = {
        {0, " Download complete. You may save track..."},
        {1, " Download complete (1 errors)"},
        {3, " Download complete (3 errors)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors);
        // Each case is another logger, downloaded anew.
        logger.identity = IdSentence("X1", std::to_string(100 + c.errors), "2.1", "B");
        logger.outbox.clear();
        ASSERT_NO_FATAL_FAILURE(RunToTrack());
        std::uint8_t sequence = 1;
        Feed(StartMarker(sequence++, 'T'));
        for (int i = 0; i < c.errors; ++i)
            Feed(RecordsPacket(
                sequence++, 'T',
                TrackRecord(static_cast<std::uint16_t>(i + 1), secs20070615 + static_cast<std::uint32_t>(i),
                            deg45, deg45, 0, false),
                1, 7));
        Feed(RecordsPacket(sequence++, 'T', TrackRecord(9, secs20070615 + 9, deg45, deg45, 0, false), 1));
        Feed(EndMarker(sequence++, 'T'));
        EXPECT_EQ(Count("evERR Error: Invalid checksum"), static_cast<std::size_t>(c.errors));
        EXPECT_EQ(driver.State(), stDONE);
        EXPECT_EQ(driver.StatusLine(), c.status);
        EXPECT_EQ(view.info, c.status);
        view.lines.clear();
    }
}

TEST_F(DriverTest, PilotEventErrorsAreNotCountedInTheStatus) {
    RunToIdent();
    FireTimeout();
    Feed(RecordsPacket(1, 'W', WayRecord("A", secs20070615, deg45, deg45, 0), 1, 1));
    Feed(EndMarker(2, 'W'));
    FireTimeout();
    Feed(EndMarker(1, 'T'));  // an empty track
    EXPECT_EQ(driver.State(), stDONE);
    EXPECT_EQ(driver.StatusLine(), " Download complete. The logger holds no track");
    EXPECT_TRUE(driver.Log().segments.empty());
    EXPECT_TRUE(folder.Files().empty());  // nothing to copy
}

TEST_F(DriverTest, PointLinesUseFixedDecimalsAndAPoint) {
    struct TrackCase {
        std::string record;
        const char* line;
    };
    const TrackCase tracks[] = {
        {TrackRecord(1, secs20070615, deg45, degMinus45, 1000, true),
         "TrkPt: 1 1181908800 45.000000 -45.000000 100.0 START"},
        // Without the flag the line ends in a blank.
        {TrackRecord(65535, secs20070615 + 1, 0x80000000, 0x80000001, 0xFFFFFF, false),
         "TrkPt: 65535 1181908801 180.000000 -180.000000 1677721.5 "},
        {TrackRecord(7, 0, 1, 0x00010000, 5, false), "TrkPt: 7 315964800 0.000000 0.005493 0.5 "},
        {TrackRecord(8, 0xFFFFFFFF, 0x10000000, 0, 12345, true),
         "TrkPt: 8 4610932095 22.500000 0.000000 1234.5 START"},
    };
    struct WayCase {
        std::string record;
        const char* line;
    };
    const WayCase events[] = {
        {WayRecord("LAND01", secs20070615, deg45, degMinus45, 1000),
         "WayPt: LAND01 1181908800 45.000000 -45.000000 100.0"},
        {WayRecord("", secs20070615, 0x40000000, 0xC0000000, 0),
         "WayPt:  1181908800 90.000000 -90.000000 0.0"},
    };
    ASSERT_NO_FATAL_FAILURE(DriveTo(stWPT));
    std::uint8_t sequence = 1;
    for (const WayCase& c : events) {
        SCOPED_TRACE(c.line);
        Feed(RecordsPacket(sequence++, 'W', c.record, 1));
        EXPECT_EQ(view.lines.back(), c.line);
    }

    // On to the track.
    Feed(EndMarker(sequence, 'W'));
    FireTimeout();
    ASSERT_EQ(driver.State(), stTRK);
    sequence = 1;
    for (const TrackCase& c : tracks) {
        SCOPED_TRACE(c.line);
        Feed(RecordsPacket(sequence++, 'T', c.record, 1));
        EXPECT_EQ(view.lines.back(), c.line);
    }
}

}  // namespace
}  // namespace quorvel::test
