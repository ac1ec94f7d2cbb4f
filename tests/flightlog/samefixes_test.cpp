// Whether the folder holds a track already: which names count as a logger's
// copies or a competitor's saves of a task, and which files hold exactly the
// same fixes whatever their header says.
#include "flightlog/samefixes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flightlog/igcfiles.h"
#include "sample_flight.h"
#include "support/files.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

TEST(SameFixes, FixLinesAreTheBRecordsWithoutTheirLineEnds) {
    EXPECT_EQ(FixLines("AXXX\r\nB1200\r\nE1201\r\nB1202\nLXXX\r\nB1203"),
              (std::vector<std::string>{"B1200", "B1202", "B1203"}));
    EXPECT_TRUE(FixLines("").empty());
}

TEST(SameFixes, NamesOfALoggersCopies) {
    const auto copies = CopiesOf("12345");
    const struct {
        const char* name;
        bool copy;
    } cases[] = {
        {"MLR-12345-20260615-101502.igc", true},
        {"MLR-12345-20260615-101502-partial.igc", false},  // never a whole track
        {"MLR-123456-20260615-101502.igc", false},
        {"MLR-1234-520260615-101502.igc", false},
        {"MLR-12345-20260615-101502.igc.tmp", false},
        {"042T01V1_Ada.igc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(copies(c.name), c.copy);
    }
}

TEST(SameFixes, NamesOfACompetitorsSavesOfATask) {
    const auto saves = SavesOf("042", "01", {});
    const struct {
        const char* name;
        bool save;
    } cases[] = {
        {"042T01V1_Ada_Lovelace.igc", true}, {"042T01VZ.igc", true},
        {"042T01V3_Grace.igc", true},  // the names may have been changed since
        {"042T01V0_Ada.igc", false},   // no such version
        {"042T01V12_Ada.igc", false},        {"042T011V1_Ada.igc", false},
        {"042T02V1_Ada.igc", false},         {"0042T01V1_Ada.igc", false},
        {"042T01V1_Ada.igc.tmp", false},     {"MLR-12345-20260615-101502.igc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(saves(c.name), c.save);
    }
}

// A save of the same range under another header holds the same fixes; a
// range one point shorter does not; a folder under a save's name is skipped.
TEST(SameFixes, FindsTheFileWithExactlyTheSameFixes) {
    TempFolder folder;
    const TMlrLogData log = SampleFlight();
    const IgcRange whole = *WholeTrack(log);
    ASSERT_TRUE(SaveRange(log, {"042", "01", "Ada Lovelace"}, whole, folder.Path()).Saved());
    ASSERT_TRUE(
        SaveRange(log, {"042", "01", "Ada Lovelace"}, {whole.from, whole.to - 1}, folder.Path()).Saved());
    fs::create_directory(folder.Path() / "042T01V3_Ada.igc");
    const std::vector<std::string> fixes = FixLinesOf(log, whole);
    ASSERT_FALSE(fixes.empty());

    EXPECT_EQ(FindSameFixes(folder.Path(), SavesOf("042", "01", {}), fixes), "042T01V1_Ada_Lovelace.igc");
    EXPECT_EQ(FindSameFixes(folder.Path(), SavesOf("042", "02", {}), fixes), std::nullopt);
    EXPECT_EQ(
        FindSameFixes(folder.Path(), SavesOf("042", "01", {}), FixLinesOf(log, {whole.from, whole.to - 1})),
        "042T01V2_Ada_Lovelace.igc");
    EXPECT_EQ(FindSameFixes(folder.Path(), SavesOf("042", "01", {}), {}), std::nullopt);
    EXPECT_EQ(FindSameFixes(folder.Path() / "gone", SavesOf("042", "01", {}), fixes), std::nullopt);
}

}  // namespace
}  // namespace quorvel::test
