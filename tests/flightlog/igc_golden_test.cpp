// Whole IGC files of the sample flight, byte for byte against files worked
// out by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "sample_flight.h"
#include "support/files.h"
#include "support/igc_write.h"
#include "support/line_diff.h"

namespace quorvel::test {
namespace {

struct GoldenCase {
    const char* name;   // also the golden file's base name
    bool downloadCopy;  // SaveDownloadCopy, else SaveRange(from, to)
    CalTime from;
    CalTime to;
    const char* expectedFileName;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class IgcGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(IgcGolden, MatchesByteForByte) {
    const GoldenCase& c = GetParam();
    TempFolder folder;
    TMlrLogData log = SampleFlight();
    bool saved = false;
    if (c.downloadCopy) {
        saved = SaveDownloadCopy(log, transferTime, folder.Path()).Saved();
    } else {
        const IgcSaveResult result =
            SaveRangeAt(log, {"012", "03", "Pilot One"}, c.from, c.to, transferTime, folder.Path());
        saved = result.Saved();
        EXPECT_EQ(result.fileName, c.expectedFileName);
    }
    ASSERT_TRUE(saved);
    const std::filesystem::path written = folder.Path() / c.expectedFileName;
    ASSERT_TRUE(std::filesystem::exists(written)) << written;

    const std::string expected =
        ReadFile(std::filesystem::path(QUORVEL_IGC_GOLDEN_DIR) / (std::string(c.name) + ".igc"));
    ASSERT_FALSE(expected.empty()) << "golden file missing";
    const std::string actual = ReadFile(written);
    if (actual != expected) {
        // Kept for inspection next to the build.
        const std::filesystem::path kept =
            std::filesystem::path(QUORVEL_IGC_ACTUAL_DIR) / (std::string(c.name) + ".igc");
        std::filesystem::create_directories(kept.parent_path());
        WriteFile(kept, actual);
        ADD_FAILURE() << "IGC file differs from the golden file; actual kept in " << kept << "\n"
                      << UnifiedLineDiff(expected, actual);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, IgcGolden,
    ::testing::Values(
        // First to last point: the events before and after the track are left out.
        GoldenCase{"full", true, 0, 0, "MLR-012345-20260315-080709.igc"},
        // Events before, inside and after the range; `to` on a point.
        GoldenCase{"range", false, On14(23, 59, 15), On15(0, 0, 10), "012T03V1_Pilot_One.igc"},
        // No track point inside, though a pilot event is.
        GoldenCase{"no_point", false, On15(0, 11, 0), On15(0, 30, 0), "012T03V1_Pilot_One.igc"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel::test
