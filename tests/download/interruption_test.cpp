// Downloads that do not end with the track's end marker: a transfer broken
// by a packet that does not fit, one the operator cancels, one whose logger
// falls silent. None of them may pass for a whole track.
#include <gtest/gtest.h>

#include "fixture.h"

namespace quorvel::test {
namespace {

using enum DlState;

using InterruptionTest = DriverFixture;

constexpr std::uint32_t t0 = StandardFlight::t0;

// The start of the standard track: its start marker and first three points.
std::string FirstTrackPacket() {
    return StartMarker(1, 'T') + RecordsPacket(2, 'T',
                                               TrackRecord(1, t0, deg45, degMinus45, 1000, true) +
                                                   TrackRecord(2, t0 + 1, deg45, degMinus45, 1001, false) +
                                                   TrackRecord(3, t0 + 2, deg45, degMinus45, 1002, false),
                                               3);
}

TEST_F(InterruptionTest, PacketThatDoesNotFitStartsTheLoggerAgainFromTheBeginning) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    Feed(FirstTrackPacket());
    // A pilot-event record in the middle of the track: the line is damaged.
    Feed(RecordsPacket(3, 'W', WayRecord("ABC", t0, deg45, degMinus45, 1000), 1));

    ASSERT_EQ(driver.dlState, stIDLE);
    EXPECT_FALSE(driver.log.trackComplete);
    EXPECT_EQ(driver.interruption, DownloadDriver::Interruption::LineError);
    EXPECT_EQ(view.info, " Line error: downloading the logger again...");

    // No operator action: the next identification of the same logger
    // counts as new and the whole download runs again.
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_EQ(Count("evID"), 2u);
    EXPECT_EQ(Count("evIDNT"), 0u);
    EXPECT_EQ(Count("Requesting TRACKS"), 2u);
    EXPECT_TRUE(driver.log.trackComplete);
    EXPECT_EQ(driver.interruption, DownloadDriver::Interruption::None);
    ExpectStandardFlightStored();
}

TEST_F(InterruptionTest, CancelledDownloadKeepsItsPointsAndWaitsForForce) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    Feed(FirstTrackPacket());
    driver.DownloadButtonClick();  // "Cancel download"

    const std::string cancelled = " Cancelled at 3 points. Force download gets all";
    ASSERT_EQ(driver.dlState, stIDLE);
    EXPECT_EQ(view.info, cancelled);
    EXPECT_FALSE(driver.log.trackComplete);
    // What arrived is one closed segment, so the selection pages can save it.
    ASSERT_EQ(driver.log.segments.size(), 1u);
    EXPECT_EQ(driver.log.segments[0].points, 3);

    // The logger stays known: re-identified, never fetched again by itself.
    ASSERT_TRUE(RunUntil([this] { return driver.dlState == stDONE; }));
    for (int i = 0; i < 5; ++i) RunUntil([] { return false; }, 1);
    EXPECT_EQ(Count("Requesting TRACKS"), 1u);
    EXPECT_EQ(Count("Requesting WAYPOINTS"), 1u);
    EXPECT_GE(Count("evIDNT"), 1u);
    EXPECT_EQ(view.info, cancelled);
    EXPECT_EQ(view.caption, "Force download");
    EXPECT_EQ(driver.log.trackPoints.size(), 3u);
    EXPECT_TRUE(folder.Files().empty());

    // Force download fetches it whole.
    driver.DownloadButtonClick();
    ASSERT_TRUE(RunToCompletedDownload());
    ExpectStandardFlightStored();
}

TEST_F(InterruptionTest, SilentLoggerIsReportedAndFinishesWhenItResumes) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    const std::string track = StandardFlight::TrackTransfer();
    const std::string first = FirstTrackPacket();
    Feed(first);

    for (int second = 1; second < stallNotice.count(); ++second) FireTimeout();
    EXPECT_EQ(view.info, " Downloading track...");
    FireTimeout();
    EXPECT_EQ(view.info, " No data for 10 s (0 events, 3 points). Cancel?");
    EXPECT_EQ(driver.dlState, stTRK);
    FireTimeout();
    EXPECT_EQ(driver.SilentSeconds(), 11);
    EXPECT_EQ(view.info, " No data for 11 s (0 events, 3 points). Cancel?");

    // Bytes that make no packet are no sign of the transfer: the logger back
    // at its time sentences after a lost end marker is still stalled.
    Feed(ZdaSentence());
    FireTimeout();
    EXPECT_EQ(driver.SilentSeconds(), 12);

    // The logger resumes: the count starts over and the download completes
    // as if nothing had happened.
    const std::string rest = track.substr(first.size());
    const std::string next = RecordsPacket(3, 'T',
                                           TrackRecord(4, t0 + 62, deg45, degMinus45, 1003, true) +
                                               TrackRecord(5, t0 + 64, deg45, degMinus45, 1004, false),
                                           2);
    ASSERT_EQ(rest.substr(0, next.size()), next);
    Feed(next);
    EXPECT_EQ(driver.SilentSeconds(), 0);
    FireTimeout();
    EXPECT_EQ(view.info, " Downloading track...");
    Feed(rest.substr(next.size()));
    EXPECT_EQ(driver.dlState, stDONE);
    EXPECT_TRUE(driver.log.trackComplete);
    EXPECT_EQ(driver.log.trackPoints.size(), StandardFlight::trackPoints);
    EXPECT_EQ(driver.statusText, " Download complete. You may save track...");
}

TEST_F(InterruptionTest, SilenceOutsideTransfersIsNoStall) {
    logger.identity.clear();  // a logger that never answers
    logger.outbox = ZdaSentence();
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(driver.dlState, stREQID);
    EXPECT_EQ(driver.SilentSeconds(), 0);
}

TEST_F(InterruptionTest, EmptyTrackIsCompleteButNotOfferedForSaving) {
    logger.trackTransfer = StartMarker(1, 'T') + EndMarker(2, 'T');
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunUntil([this] { return driver.dlState == stDONE; }));
    EXPECT_TRUE(driver.log.trackComplete);
    EXPECT_EQ(driver.statusText, " Download complete. The logger holds no track");
    EXPECT_EQ(view.info, driver.statusText);
    EXPECT_TRUE(driver.copyFileName.empty());
    EXPECT_EQ(Count("Download copy saved as MLR-1234-20261216-123456.igc"), 0u);
    EXPECT_TRUE(folder.Files().empty());
}

TEST_F(InterruptionTest, CompletedDownloadNamesItsCopy) {
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_EQ(driver.copyFileName, "MLR-1234-20261216-123456.igc");
    EXPECT_EQ(Count("Download copy saved as MLR-1234-20261216-123456.igc"), 1u);
    ExpectStandardFlightStored();
}

}  // namespace
}  // namespace quorvel::test
