// Whole downloads against the scripted logger, and write faults injected at
// every command of one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "fixture.h"
#include "support/causes.h"

namespace quorvel::test {
namespace {

using enum DlState;

using Lines = std::vector<std::string>;

// Writes of one clean download: ID request, cancel, pilot-event request,
// cancel, track request, cancel.
constexpr int cleanDownloadWrites = 6;

std::string Text(const std::string& sentence) { return sentence.substr(0, sentence.size() - 2); }

class FlowTest : public DriverFixture {};

TEST_F(FlowTest, WholeDownload) {
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());

    EXPECT_EQ(view.lines, (Lines{
                              Text(ZdaSentence()),
                              "evTIME",
                              "0",
                              "Requesting ID",
                              "1",
                              Text(logger.identity),
                              "evID",
                              "1",
                              "Requesting CANCEL",
                              "2",
                              "evTOUT",
                              "2",
                              "Requesting WAYPOINTS",
                              "3",
                              "Change to MLR fast mode",
                              "WAYPOINTS START",
                              "WayPt: ABC 1181908790 45.000000 -45.000000 100.0",
                              "WayPt: LAND01 1181908863 45.000000 -45.000000 123.4",
                              "evWND",
                              "3",
                              "Requesting CANCEL",
                              "4",
                              "evTOUT",
                              "4",
                              "Requesting TRACKS",
                              "5",
                              "Change to MLR fast mode",
                              "TRACK START",
                              "TrkPt: 1 1181908800 45.000000 -45.000000 100.0 START",
                              "TrkPt: 2 1181908801 45.000000 -45.000000 100.1 ",
                              "TrkPt: 3 1181908802 45.000000 -45.000000 100.2 ",
                              "TrkPt: 4 1181908862 45.000000 -45.000000 100.3 START",
                              "TrkPt: 5 1181908864 45.000000 -45.000000 100.4 ",
                              "evTND",
                              "5",
                              "Download copy saved as MLR-1234-20261216-123456.igc",
                              "Requesting CANCEL",
                              "6",
                          }));
    EXPECT_EQ(port.writes, cleanDownloadWrites);
    EXPECT_EQ(port.baud, slowBaud);
    EXPECT_EQ(driver.PacketReceiver(), nullptr);
    EXPECT_EQ(timers.timeout, timeoutInterval);
    EXPECT_EQ(driver.Log().serialNumber, "1234");
    EXPECT_EQ(driver.Log().loggerType, "MLR X1 B");
    EXPECT_EQ(driver.Log().firmwareVersion, "2.1");
    EXPECT_GE(view.refreshes, 1);
    ExpectStandardFlightStored();

    // Every point changes the open segment; the point that opens the second
    // one has closed the first.
    Lines table;
    for (const auto& entry : view.journal)
        if (entry.starts_with("segments")) table.push_back(entry);
    EXPECT_EQ(table, (Lines{"segments reset", "segments 0-0", "segments 0-0", "segments 0-0", "segments 0-1",
                            "segments 1-1"}));

    std::ifstream copy(folder.path() / "MLR-1234-20261216-123456.igc", std::ios::binary);
    const std::string igc{std::istreambuf_iterator<char>(copy), {}};
    EXPECT_TRUE(igc.starts_with("A")) << igc.substr(0, 80);
    // The whole track: its first and last fixes are in the copy.
    EXPECT_NE(igc.find("\r\nB120000"), std::string::npos) << igc;
    EXPECT_NE(igc.find("\r\nB120104"), std::string::npos) << igc;
}

TEST_F(FlowTest, CopyThatCannotBeWrittenIsSaidInTheStatus) {
    // The data folder is gone: the download still completes, the track stays
    // in memory for saving by hand, and the status names the missing copy.
    driver.SetDataFolder((folder.path() / "gone").string());
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_EQ(driver.StatusLine(),
              std::string(" Download complete. MLR-1234-20261216-123456.igc couldn't be saved: ") +
                  test::missingFolderCause);
    EXPECT_EQ(view.info, driver.StatusLine());
    // The dialogue has the failure whole, which a narrow status line may not.
    EXPECT_EQ(Count(driver.StatusLine().substr(sizeof " Download complete. " - 1)), 1u);
    EXPECT_EQ(driver.Log().trackPoints.size(), StandardFlight::trackPoints);
    EXPECT_TRUE(folder.Files().empty());
}

TEST_F(FlowTest, KnownLoggerIsOnlyReidentified) {
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    const int writes = port.writes;

    // While the logger stays connected: identification, cancel, once a second.
    EXPECT_FALSE(RunUntil([] { return false; }, 3));
    EXPECT_EQ(Count("evIDNT"), 3u);
    EXPECT_EQ(port.writes, writes + 6);
    EXPECT_EQ(driver.State(), stDONE);
    ExpectStandardFlightStored();
}

TEST_F(FlowTest, ForcedDownloadRepeatsTheWholeDownload) {
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    FlyAgain();
    driver.DownloadButtonClick();
    // The download shown stays until the logger answers.
    EXPECT_EQ(driver.Log().segments.size(), 2u);
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_EQ(Count("evID"), 2u);
    EXPECT_EQ(Count("TRACK START"), 2u);
    ExpectStandardFlightStored({"MLR-1234-20261216-123456.igc", "MLR-1234-20261216-123556.igc"});
}

// The folder decides, not the driver's memory: a track some copy of the
// logger holds already is not written again, and the status line says so
// rather than showing the earlier download as if it were this one.
TEST_F(FlowTest, ForcedDownloadOfTheSameTrackWritesNoSecondCopy) {
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    clock.now += 60;
    driver.DownloadButtonClick();
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_EQ(Count("TRACK START"), 2u);
    EXPECT_EQ(Count("Same track as MLR-1234-20261216-123456.igc: no second copy"), 1u);
    EXPECT_EQ(driver.StatusLine(),
              " Logger 1234 again: same track as MLR-1234-20261216-123456.igc, nothing new");
    EXPECT_EQ(view.info, driver.StatusLine());
    EXPECT_EQ(folder.Files(), (Lines{"MLR-1234-20261216-123456.igc"}));
    EXPECT_EQ(view.completions, (Lines{"MLR-1234-20261216-123456.igc", "MLR-1234-20261216-123456.igc"}));
    EXPECT_EQ(view.newTracks, (std::vector<bool>{true, false}));
}

TEST_F(FlowTest, NewLoggerAfterADownloadStartsItsOwn) {
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    logger.identity = IdSentence("X1", "5678", "2.1", "B");
    ASSERT_TRUE(RunUntil([this] { return driver.Log().serialNumber == "5678"; }));
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_EQ(driver.Log().trackPoints.size(), StandardFlight::trackPoints);
    EXPECT_EQ(folder.Files(), (Lines{"MLR-1234-20261216-123456.igc", "MLR-5678-20261216-123456.igc"}));
}

// The port fails one write; every write of a download takes its turn, and
// the value past the last one is a download without a fault.
class WriteFaultTest : public DriverFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WriteFaultTest, DownloadEndsInADefinedStateAndRecovers) {
    port.failWriteAt = GetParam();
    logger.outbox = ZdaSentence();
    const bool completed = RunToCompletedDownload();

    // The failure is reported once, right under the command that failed.
    const auto failed = std::find(view.lines.begin(), view.lines.end(), "Write to COM port failed");
    std::string failedCommand;
    if (GetParam() <= cleanDownloadWrites) {
        ASSERT_NE(failed, view.lines.end());
        ASSERT_NE(failed, view.lines.begin());
        failedCommand = *(failed - 1);
        EXPECT_TRUE(failedCommand.starts_with("Requesting ")) << failedCommand;
        EXPECT_EQ(Count("Write to COM port failed"), 1u);
    } else {
        EXPECT_EQ(failed, view.lines.end());
    }

    // A transfer request that never reached the logger is asked again once
    // it has brought nothing for a while; any other lost command is made
    // good by the time-outs. Either way the download completes.
    const bool transferLost = failedCommand == "Requesting WAYPOINTS" || failedCommand == "Requesting TRACKS";
    EXPECT_EQ(Count("No answer to the transfer request: asking again (1 of 3)"), transferLost ? 1u : 0u);
    EXPECT_TRUE(completed);
    ExpectStandardFlightStored();

    // The operator gets back to a clean download from wherever it stopped.
    if (driver.Offer() == ButtonOffer::Cancel) {
        driver.DownloadButtonClick();
        ASSERT_EQ(driver.State(), stIDLE);
        ASSERT_TRUE(RunUntil([this] { return driver.State() == stDONE; }));
    }
    ASSERT_EQ(driver.Offer(), ButtonOffer::Force);
    FlyAgain();
    driver.DownloadButtonClick();
    ASSERT_TRUE(RunToCompletedDownload());
    Lines copies{"MLR-1234-20261216-123556.igc"};
    if (completed) copies.insert(copies.begin(), "MLR-1234-20261216-123456.igc");
    ExpectStandardFlightStored(copies);
    EXPECT_LE(Count("Write to COM port failed"), 1u);
}

// The dialogue and the line agree: each command label stands for exactly one
// attempt to write that command, in the same order.
TEST_P(WriteFaultTest, EveryCommandLabelMatchesOneWriteAttempt) {
    port.failWriteAt = GetParam();
    logger.outbox = ZdaSentence();
    RunToCompletedDownload();
    if (driver.Offer() == ButtonOffer::Cancel) driver.DownloadButtonClick();
    RunUntil([this] { return driver.State() == stDONE; });
    driver.DownloadButtonClick();
    RunToCompletedDownload();

    const std::map<std::string, std::string_view> commands = {
        {"Requesting ID", mlrCommands[cmdReqId]},
        {"Requesting CANCEL", mlrCommands[cmdCancel]},
        {"Requesting WAYPOINTS", mlrCommands[cmdReqWayPoints]},
        {"Requesting TRACKS", mlrCommands[cmdReqTrack]},
    };
    Lines labelled;
    for (const auto& line : view.lines)
        if (const auto it = commands.find(line); it != commands.end()) labelled.emplace_back(it->second);
    Lines attempted;
    for (const auto& entry : port.journal) {
        if (entry.starts_with("write ")) attempted.push_back(entry.substr(6));
        if (entry.starts_with("write-failed ")) attempted.push_back(entry.substr(13));
    }
    EXPECT_EQ(labelled, attempted);
    EXPECT_EQ(static_cast<int>(attempted.size()), port.writes);
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, WriteFaultTest, ::testing::Range(1, cleanDownloadWrites + 2));

}  // namespace
}  // namespace quorvel::test
