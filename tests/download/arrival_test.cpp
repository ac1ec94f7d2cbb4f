// The logger identified last, back on the line: downloaded again only when it
// was away (its port lost, or the line silent for a while) and only written
// again when it brings a track the folder does not hold yet.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"

namespace quorvel::test {
namespace {

using enum DlState;

using Lines = std::vector<std::string>;

const std::string firstCopy = "MLR-1234-20261216-123456.igc";
const std::string secondCopy = "MLR-1234-20261216-123556.igc";

struct Absence {
    const char* name;
    // How the logger is gone: silent seconds on the line, or 0 for its
    // port lost and back.
    int silentSeconds;
    bool flownAgain;     // it comes back with another flight
    bool downloaded;     // it is downloaded again, without a click
    Lines copies;        // the folder afterwards
    const char* status;  // "" when it is the completed download's own
};

void PrintTo(const Absence& absence, std::ostream* out) { *out << absence.name; }

class ArrivalTest : public DriverFixture, public ::testing::WithParamInterface<Absence> {
protected:
    // The time-out fires with not one byte on the line.
    void Silence(int seconds) {
        const std::string identity = std::exchange(logger.identity, "");
        for (int i = 0; i < seconds; ++i) {
            ASSERT_NO_FATAL_FAILURE(FireTimeout());
            ASSERT_TRUE(logger.outbox.empty());
        }
        logger.identity = identity;
    }
    std::size_t Transfers() const { return Count("TRACK START"); }
};

TEST_P(ArrivalTest, LoggerBackOnTheLine) {
    const Absence& c = GetParam();
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    ASSERT_EQ(Transfers(), 1u);

    if (c.silentSeconds > 0) {
        ASSERT_NO_FATAL_FAILURE(Silence(c.silentSeconds));
    } else {
        (void)driver.PortLost();
        driver.PortOpened();
    }
    if (c.flownAgain)
        FlyAgain();
    else
        clock.now += 60;
    logger.outbox = ZdaSentence();
    // Long enough for a whole download, and for a known logger's repeats.
    RunUntil([this] { return Transfers() == 2 && driver.State() == stDONE; }, 12);

    EXPECT_EQ(Transfers(), c.downloaded ? 2u : 1u);
    EXPECT_EQ(Count("evID"), c.downloaded ? 2u : 1u);
    EXPECT_EQ(driver.State(), stDONE);
    EXPECT_EQ(folder.Files(), c.copies);
    EXPECT_EQ(view.completions.size(), c.downloaded ? 2u : 1u);
    const std::string status = *c.status ? c.status : " Download complete. You may save track...";
    EXPECT_EQ(driver.StatusLine(), status);
    EXPECT_EQ(view.info, status);
}

constexpr int away = static_cast<int>(awayAfterSilence.count());

INSTANTIATE_TEST_SUITE_P(
    Absences, ArrivalTest,
    ::testing::Values(
        // The cable pulled at the logger's end, the adapter still in the PC.
        Absence{"SilentFiveSecondsWithAnotherFlight", away, true, true, {firstCopy, secondCopy}, ""},
        Absence{"PortLostWithAnotherFlight", 0, true, true, {firstCopy, secondCopy}, ""},
        // Away, but with the flight the folder holds already: downloaded to
        // find out, and said to be nothing new.
        Absence{"SilentFiveSecondsWithTheSameFlight",
                away,
                false,
                true,
                {firstCopy},
                " Logger 1234 again: same track as MLR-1234-20261216-123456.igc, nothing new"},
        // A shorter silence is a line that hiccupped: the logger never left.
        Absence{"SilentFourSeconds", away - 1, true, false, {firstCopy}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A logger left on the line answers every identification request: in ten
// minutes of time-outs it is downloaded once, and the folder holds one copy.
TEST_F(ArrivalTest, LoggerLeftOnTheLineForTenMinutesIsDownloadedOnce) {
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    constexpr int tenMinutes = 600;
    EXPECT_FALSE(RunUntil([] { return false; }, tenMinutes));
    EXPECT_EQ(Count("evIDNT"), static_cast<std::size_t>(tenMinutes));
    EXPECT_EQ(Count("evID"), 1u);
    EXPECT_EQ(Transfers(), 1u);
    EXPECT_EQ(view.completions.size(), 1u);
    ExpectStandardFlightStored();
}

// Silence during a transfer is a stall, not an absence: the logger that
// resumes goes on with its download rather than starting again.
TEST_F(ArrivalTest, SilenceDuringATransferIsAStallNotAnAbsence) {
    ASSERT_NO_FATAL_FAILURE(RunToTrack());
    for (int i = 0; i < 2 * awayAfterSilence.count(); ++i) ASSERT_NO_FATAL_FAILURE(FireTimeout());
    Feed(StandardFlight::TrackTransfer());
    ASSERT_EQ(driver.State(), stDONE);
    EXPECT_EQ(driver.Log().trackPoints.size(), StandardFlight::trackPoints);
    // Left on the line afterwards, it is only identified again.
    EXPECT_FALSE(RunUntil([] { return false; }, 3));
    EXPECT_EQ(Count("evID"), 1u);
    EXPECT_EQ(Count("evIDNT"), 3u);
}

}  // namespace
}  // namespace quorvel::test
