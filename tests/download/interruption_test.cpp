// Downloads that do not end with the track's end marker: a transfer broken
// by a packet that does not fit, one the operator cancels, one whose logger
// falls silent. None of them may pass for a whole track.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "fixture.h"

namespace quorvel::test {
namespace {

using enum DlState;

using InterruptionTest = DriverFixture;

constexpr std::uint32_t t0 = StandardFlight::t0;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

    ASSERT_EQ(driver.State(), stIDLE);
    EXPECT_FALSE(driver.Log().trackComplete);
    EXPECT_EQ(driver.LastInterruption(), DownloadDriver::Interruption::LineError);
    EXPECT_EQ(view.info, " Line error: downloading the logger again...");

    // No operator action: the next identification of the same logger
    // counts as new and the whole download runs again.
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_EQ(Count("evID"), 2u);
    EXPECT_EQ(Count("evIDNT"), 0u);
    EXPECT_EQ(Count("Requesting TRACKS"), 2u);
    EXPECT_TRUE(driver.Log().trackComplete);
    EXPECT_EQ(driver.LastInterruption(), DownloadDriver::Interruption::None);
    ExpectStandardFlightStored();
}

TEST_F(InterruptionTest, CancelledDownloadKeepsItsPointsAndWaitsForForce) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    Feed(FirstTrackPacket());
    driver.DownloadButtonClick();  // "Cancel download"

    const std::string partial = "MLR-1234-20261216-123456-partial.igc";
    const std::string cancelled = " Cancelled at 3 points, kept in " + partial + ". Force download gets all";
    ASSERT_EQ(driver.State(), stIDLE);
    EXPECT_EQ(view.info, cancelled);
    EXPECT_FALSE(driver.Log().trackComplete);
    // What arrived is one closed segment, so the selection pages can save it.
    ASSERT_EQ(driver.Log().segments.size(), 1u);
    EXPECT_EQ(driver.Log().segments[0].points, 3);

    // The logger stays known: re-identified, never fetched again by itself.
    ASSERT_TRUE(RunUntil([this] { return driver.State() == stDONE; }));
    for (int i = 0; i < 5; ++i) RunUntil([] { return false; }, 1);
    EXPECT_EQ(Count("Requesting TRACKS"), 1u);
    EXPECT_EQ(Count("Requesting WAYPOINTS"), 1u);
    EXPECT_GE(Count("evIDNT"), 1u);
    EXPECT_EQ(view.info, cancelled);
    EXPECT_EQ(view.caption, "Force download");
    EXPECT_EQ(driver.Log().trackPoints.size(), 3u);
    // What arrived is on disk as the partial copy, as after a lost port.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{partial}));
    EXPECT_EQ(Count("Received track kept in " + partial), 1u);
    const std::string copy = ReadFile(folder.path() / partial);
    std::size_t fixes = 0;
    for (std::size_t at = 0; (at = copy.find("\r\nB", at)) != std::string::npos; at += 3) ++fixes;
    EXPECT_EQ(fixes, 3u);

    // Force download fetches it whole.
    driver.DownloadButtonClick();
    ASSERT_TRUE(RunToCompletedDownload());
    ExpectStandardFlightStored({partial, "MLR-1234-20261216-123456.igc"});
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
    EXPECT_EQ(driver.State(), stTRK);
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
    EXPECT_EQ(driver.State(), stDONE);
    EXPECT_TRUE(driver.Log().trackComplete);
    EXPECT_EQ(driver.Log().trackPoints.size(), StandardFlight::trackPoints);
    EXPECT_EQ(driver.StatusLine(), " Download complete. You may save track...");
}

// The operator gives up a stalled transfer: what arrived is kept and named,
// as the downloader keeps it when it gives up.
TEST_F(InterruptionTest, CancelAfterAStallKeepsAndNamesThePartialCopy) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    Feed(FirstTrackPacket());
    for (int second = 0; second < stallNotice.count(); ++second) FireTimeout();
    ASSERT_EQ(view.info, " No data for 10 s (0 events, 3 points). Cancel?");
    driver.DownloadButtonClick();
    const std::string partial = "MLR-1234-20261216-123456-partial.igc";
    EXPECT_EQ(view.info, " Cancelled at 3 points, kept in " + partial + ". Force download gets all");
    EXPECT_EQ(driver.PartialFileName(), partial);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{partial}));
}

TEST_F(InterruptionTest, SilenceOutsideTransfersIsNoStall) {
    logger.identity.clear();  // a logger that never answers
    logger.outbox = ZdaSentence();
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(driver.State(), stREQID);
    EXPECT_EQ(driver.SilentSeconds(), 0);
}

TEST_F(InterruptionTest, EmptyTrackIsCompleteButNotOfferedForSaving) {
    logger.trackTransfer = StartMarker(1, 'T') + EndMarker(2, 'T');
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunUntil([this] { return driver.State() == stDONE; }));
    EXPECT_TRUE(driver.Log().trackComplete);
    EXPECT_EQ(driver.StatusLine(), " Download complete. The logger holds no track");
    EXPECT_EQ(view.info, driver.StatusLine());
    EXPECT_TRUE(driver.CopyFileName().empty());
    EXPECT_EQ(Count("Download copy saved as MLR-1234-20261216-123456.igc"), 0u);
    EXPECT_TRUE(folder.Files().empty());
}

TEST_F(InterruptionTest, CompletedDownloadNamesItsCopy) {
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_EQ(driver.CopyFileName(), "MLR-1234-20261216-123456.igc");
    EXPECT_EQ(Count("Download copy saved as MLR-1234-20261216-123456.igc"), 1u);
    ExpectStandardFlightStored();
}

// The port goes away in the middle of the track, and comes back with the same
// logger on it.
TEST_F(InterruptionTest, PortLostMidTrackKeepsOnlyAPartialCopyAndDownloadsAgainOnReturn) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    Feed(FirstTrackPacket());
    const std::string partial = "MLR-1234-20261216-123456-partial.igc";

    const std::optional<std::string> kept = driver.PortLost();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, "Received track kept in " + partial);
    EXPECT_EQ(driver.State(), stIDLE);
    EXPECT_EQ(driver.LastInterruption(), DownloadDriver::Interruption::PortLost);
    EXPECT_EQ(driver.PacketReceiver(), nullptr);
    EXPECT_EQ(view.info, " Port lost at 3 points: partial copy kept in " + partial);
    EXPECT_EQ(view.caption, "Force download");
    EXPECT_EQ(Count("Port lost"), 1u);
    EXPECT_EQ(Count("Received track kept in " + partial), 1u);
    // Nothing is asked of a port that is not there, and the next one starts
    // at the slow speed.
    EXPECT_FALSE(timers.timeout.has_value());
    EXPECT_FALSE(timers.modeSwitch.has_value());
    EXPECT_EQ(port.baud, slowBaud);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{partial}));
    const std::string copy = ReadFile(folder.path() / partial);
    std::size_t fixes = 0;
    for (std::size_t at = 0; (at = copy.find("\r\nB", at)) != std::string::npos; at += 3) ++fixes;
    EXPECT_EQ(fixes, 3u);

    // The rest of the old transfer, still on its way when the port went,
    // and a half sentence: none of it becomes part of the log.
    const std::size_t linesBefore = view.lines.size();
    Feed(StandardFlight::TrackTransfer().substr(FirstTrackPacket().size()));
    Feed("$GPZDA,1200");
    EXPECT_EQ(driver.Log().trackPoints.size(), 3u);
    EXPECT_EQ(driver.State(), stIDLE);
    for (const std::string& line : view.LinesSince(linesBefore)) {
        EXPECT_FALSE(line.starts_with("TrkPt: ")) << line;
        EXPECT_NE(line, "evTND");
    }

    // Back: silence is met with identification again, and the same logger
    // is downloaded in full without a click.
    driver.PortOpened();
    EXPECT_EQ(timers.timeout, timeoutInterval);
    const std::size_t idsBefore = Count("evID");
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_EQ(Count("evID"), idsBefore + 1);
    EXPECT_EQ(Count("evIDNT"), 0u);
    EXPECT_EQ(Count("Requesting TRACKS"), 2u);
    EXPECT_TRUE(driver.Log().trackComplete);
    EXPECT_EQ(driver.Log().trackPoints.size(), StandardFlight::trackPoints);
    EXPECT_EQ(driver.StatusLine(), " Download complete. You may save track...");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{partial, "MLR-1234-20261216-123456.igc"}));
    // The partial copy is the one written at the loss.
    EXPECT_EQ(ReadFile(folder.path() / partial), copy);
}

// Where the loss meets the download decides what there is to keep.
TEST_F(InterruptionTest, PortLostOutsideTheTrackKeepsNothing) {
    const struct {
        const char* name;
        std::function<void()> reach;
        std::optional<std::string> info;  // nullopt: no transfer under way, nothing shown
        DlState after;
    } cases[] = {
        {"pilot events requested",
         [this] {
             RunToIdent();
             FireTimeout();
         },
         " Port lost before any track point: nothing kept", stIDLE},
        {"identified", [this] { RunToIdent(); }, " Port lost before any track point: nothing kept", stIDLE},
        {"idle", [] {}, std::nullopt, stIDLE},
        {"complete", [this] { ASSERT_TRUE(RunToCompletedDownload()); }, std::nullopt, stDONE},
    };
    // Each case starts where the one before left the driver: idle after the
    // loss, the port back, the logger last heard not downloaded whole.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(driver.State(), stIDLE);
        logger.outbox = ZdaSentence();
        for (const auto& file : folder.Files()) std::filesystem::remove(folder.path() / file);
        ASSERT_NO_FATAL_FAILURE(c.reach());
        view.info = "(unchanged)";
        const std::optional<std::string> kept = driver.PortLost();
        EXPECT_EQ(kept.has_value(), c.info.has_value());
        if (kept) {
            EXPECT_EQ(*kept, "");
        }
        EXPECT_EQ(view.info, c.info.value_or("(unchanged)"));
        EXPECT_EQ(driver.State(), c.after);
        EXPECT_FALSE(timers.timeout.has_value());
        EXPECT_EQ(folder.Files().size(), c.after == stDONE ? 1u : 0u);
        driver.PortOpened();
    }
}

TEST_F(InterruptionTest, PartialCopyThatCannotBeWrittenIsSaid) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    Feed(FirstTrackPacket());
    driver.SetDataFolder((folder.path() / "gone").string());
    const std::optional<std::string> kept = driver.PortLost();
    ASSERT_TRUE(kept.has_value());
    // The system's own words for the missing folder follow the name.
    const std::string said = "MLR-1234-20261216-123456-partial.igc couldn't be saved: ";
    ASSERT_EQ(kept->substr(0, said.size()), said);
#ifdef _WIN32
    EXPECT_GT(kept->size(), said.size());
#else
    EXPECT_EQ(kept->substr(said.size()), "No such file or directory");
#endif
    EXPECT_EQ(view.info, " Port lost at 3 points: partial copy not saved");
    EXPECT_TRUE(driver.PartialFileName().empty());
    EXPECT_EQ(Count(*kept), 1u);
}

// A transfer request lost on the line is asked again, cancel first, a few
// times; a logger that never answers is left to the stall rule.
struct RetryCase {
    const char* what;
    int missed;  // requests the logger does not hear
    bool completes;
    std::size_t askedAgain;  // over both transfers
};
void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.what; }

class RetryTest : public DriverFixture, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryTest, AnUnheardTransferRequestIsAskedAgain) {
    const RetryCase& c = GetParam();
    logger.missRequests = c.missed;
    logger.outbox = ZdaSentence();
    EXPECT_EQ(RunUntil([this] { return driver.State() == stDONE && driver.Log().trackComplete; }, 40),
              c.completes);
    std::size_t asked = 0;
    for (std::size_t i = 0; i < view.lines.size(); ++i) {
        if (!view.lines[i].starts_with("No answer to the transfer request: asking again (")) continue;
        ++asked;
        ASSERT_LT(i + 1, view.lines.size());
        EXPECT_EQ(view.lines[i + 1], "Requesting CANCEL");
    }
    EXPECT_EQ(asked, c.askedAgain);
    if (c.completes) {
        ExpectStandardFlightStored();
    } else {
        EXPECT_TRUE(DlPacketMode(driver.State()));
        EXPECT_GE(driver.SilentSeconds(), 30);
        EXPECT_EQ(Count("No answer to the transfer request: asking again (3 of 3)"), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, RetryTest,
                         ::testing::Values(RetryCase{"the first request lost", 1, true, 1},
                                           RetryCase{"three lost", 3, true, 3},
                                           RetryCase{"never heard", 1000, false, maxTransferRetries}),
                         [](const auto& info) { return std::to_string(info.index); });

// A transfer that stalls after bringing something is not asked again.
TEST_F(InterruptionTest, AStalledTransferIsNotAskedAgain) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    Feed(FirstTrackPacket());
    for (int second = 0; second < 20; ++second) FireTimeout();
    EXPECT_EQ(Count("No answer to the transfer request: asking again (1 of 3)"), 0u);
}

// The downloader gives up a stalled transfer and serves on: the partial
// copy is kept once, the line is idle again, the same logger is not
// downloaded again while it stays, and another logger is.
TEST_F(InterruptionTest, AGivenUpTransferLeavesThePortToTheNextLogger) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    Feed(FirstTrackPacket());
    for (int second = 0; second < 5; ++second) FireTimeout();
    const std::string partial = "MLR-1234-20261216-123456-partial.igc";
    EXPECT_EQ(driver.GiveUpTransfer(), "Received track kept in " + partial);
    EXPECT_EQ(driver.State(), stIDLE);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{partial});
    EXPECT_EQ(driver.GiveUpTransfer(), "");
    logger.outbox = ZdaSentence();
    EXPECT_FALSE(RunUntil([this] { return driver.State() == stWPT; }, 4));
    logger.identity = IdSentence("X1", "5678", "2.1", "B");
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_EQ(driver.Log().serialNumber, "5678");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{partial, "MLR-5678-20261216-123456.igc"}));
}

}  // namespace
}  // namespace quorvel::test
