// A download copy read back and shown in the download's place: the logger on
// the line is not downloaded again for it, a new logger or a forced download
// replaces it, and a transfer under way is never given up for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixture.h"
#include "flightlog/igcread.h"

namespace quorvel::test {
namespace {

using enum DlState;

class ReopenTest : public DriverFixture {
protected:
    static constexpr const char* copyName = "MLR-1234-20261216-123456.igc";

    // The standard flight downloaded from logger 1234, whose copy is then
    // read back from the data folder.
    ReopenedCopy DownloadedCopy() {
        logger.outbox = ZdaSentence();
        EXPECT_TRUE(RunToCompletedDownload());
        CopyReading reading = ReadDownloadCopyFile(folder.path() / copyName);
        EXPECT_TRUE(reading) << reading.refusal.Text();
        return reading ? std::move(*reading.copy) : ReopenedCopy{};
    }
    // Lets the line run for a few seconds of a logger's polling.
    void RunSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) RunUntil([] { return false; }, 1);
    }
    std::size_t JournalCount(std::string_view entry) const {
        return static_cast<std::size_t>(std::count(view.journal.begin(), view.journal.end(), entry));
    }
};

TEST_F(ReopenTest, CopyIsShownAsTheDownloadItWasWrittenFrom) {
    ReopenedCopy copy = DownloadedCopy();
    const TMlrLogData live = driver.Log();
    clock.now += 3600;
    view.journal.clear();

    ASSERT_TRUE(driver.ShowReopened(std::move(copy), copyName));

    ASSERT_TRUE(driver.Reopened().has_value());
    EXPECT_EQ(driver.Reopened()->fileName, copyName);
    // The moment the live download wrote it, not the clock's now.
    EXPECT_EQ(driver.Reopened()->transferTime, 1797424496);
    EXPECT_EQ(view.info, " Reopened MLR-1234-20261216-123456.igc");
    EXPECT_EQ(view.caption, "Force download");
    EXPECT_TRUE(driver.Complete());
    EXPECT_EQ(driver.Log().trackPoints.size(), live.trackPoints.size());
    EXPECT_EQ(driver.Log().segments.size(), live.segments.size());
    EXPECT_EQ(driver.Log().serialNumber, "1234");
    // Row for row as the live table, but for the pilot event before the
    // track's first point, which the copy does not hold.
    std::vector<std::string> first = view.Row(live, 0);
    ASSERT_EQ(first.back(), "1");
    first.back() = "";
    EXPECT_EQ(view.Row(driver.Log(), 0), first);
    EXPECT_EQ(view.Row(driver.Log(), 1), view.Row(live, 1));
    // Emptied, filled with the copy's identity and segments, shown settled;
    // never announced as a download to save automatically.
    EXPECT_EQ(JournalCount("clear fields"), 1u);
    EXPECT_EQ(JournalCount("identity 1234|MLR X1 B|7|Pilot One"), 1u)
        << ::testing::PrintToString(view.journal);
    EXPECT_EQ(JournalCount("segments 0-1"), 1u);
    EXPECT_EQ(std::count_if(view.journal.begin(), view.journal.end(),
                            [](const std::string& e) { return e.starts_with("completed"); }),
              0);
}

TEST_F(ReopenTest, LoggerAlreadyDownloadedStaysOnTheLineWithoutReplacingTheCopy) {
    ASSERT_TRUE(driver.ShowReopened(DownloadedCopy(), copyName));
    const std::size_t requests = Count("Requesting TRACKS");
    logger.outbox = ZdaSentence();
    RunSeconds(5);

    EXPECT_GE(Count("evIDNT"), 1u);
    EXPECT_EQ(Count("Requesting TRACKS"), requests);
    ASSERT_TRUE(driver.Reopened().has_value());
    EXPECT_EQ(view.info, " Reopened MLR-1234-20261216-123456.igc");
}

TEST_F(ReopenTest, NewLoggerReplacesTheCopyAsAnyNewDownloadDoes) {
    ASSERT_TRUE(driver.ShowReopened(DownloadedCopy(), copyName));
    logger.identity = IdSentence(" X1 ", "5678", " 2.1 ", "B");
    clock.now += 60;
    ASSERT_TRUE(RunUntil([this] { return driver.State() == stDONE && driver.Log().serialNumber == "5678"; }));

    EXPECT_FALSE(driver.Reopened().has_value());
    EXPECT_TRUE(driver.Log().trackComplete);
    EXPECT_EQ(driver.Log().trackPoints.size(), StandardFlight::trackPoints);
    EXPECT_EQ(view.info, " Download complete. You may save track...");
}

TEST_F(ReopenTest, ForcedDownloadReplacesTheCopyWithTheLoggerOnTheLine) {
    ASSERT_TRUE(driver.ShowReopened(DownloadedCopy(), copyName));
    const std::size_t requests = Count("Requesting TRACKS");
    clock.now += 60;
    driver.DownloadButtonClick();
    // What is shown stays until a logger answers.
    EXPECT_TRUE(driver.Reopened().has_value());
    ASSERT_TRUE(RunToCompletedDownload());
    EXPECT_FALSE(driver.Reopened().has_value());
    EXPECT_EQ(Count("Requesting TRACKS"), requests + 1);
    // The logger holds the copy's flight: downloaded, but no second copy.
    EXPECT_EQ(view.info.rfind(" Logger 1234 again: same track as ", 0), 0u) << view.info;
}

TEST_F(ReopenTest, TransferUnderWayIsNeverGivenUpForACopy) {
    ReopenedCopy copy = DownloadedCopy();
    logger.identity = IdSentence(" X1 ", "5678", " 2.1 ", "B");
    ASSERT_NO_FATAL_FAILURE(DriveTo(stTRK, 2));
    const std::string info = view.info;

    EXPECT_FALSE(driver.ShowReopened(std::move(copy), copyName));

    EXPECT_FALSE(driver.Reopened().has_value());
    EXPECT_EQ(driver.State(), stTRK);
    EXPECT_EQ(driver.Log().serialNumber, "5678");
    EXPECT_EQ(driver.Log().trackPoints.size(), 2u);
    EXPECT_EQ(view.info, info);
}

TEST_F(ReopenTest, PartialCopyNeverPassesForAWholeTrack) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(stTRK, 3));
    driver.DownloadButtonClick();  // "Cancel download": what arrived is one closed segment
    // The partial copy a lost port would have kept of it.
    const IgcSaveResult partial = SavePartialCopy(driver.Log(), clock.now, folder.path());
    ASSERT_TRUE(partial.Saved());
    CopyReading reading = ReadDownloadCopyFile(folder.path() / partial.fileName);
    ASSERT_TRUE(reading) << reading.refusal.Text();

    ASSERT_TRUE(driver.ShowReopened(std::move(*reading.copy), partial.fileName));

    EXPECT_EQ(view.info, " Reopened MLR-1234-20261216-123456-partial.igc (incomplete track)");
    EXPECT_FALSE(driver.Log().trackComplete);
    // The cancelled logger stays cancelled: not fetched again until forced.
    logger.outbox = ZdaSentence();
    RunSeconds(4);
    EXPECT_EQ(Count("Requesting TRACKS"), 1u);
    EXPECT_TRUE(driver.Reopened().has_value());
}

}  // namespace
}  // namespace quorvel::test
