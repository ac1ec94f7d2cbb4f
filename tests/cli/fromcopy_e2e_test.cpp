// quorvel-download --from-copy: a save from a download copy, with no port,
// by the same rules, refusals and exit codes as a save after a download. The
// copy is the sample flight's as the writer gives it (the IGC golden file);
// the saves are compared byte for byte with golden files, which are
// themselves the saves of the live download at the copy's transfer time.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../flightlog/sample_flight.h"
#include "fileio/fileio.h"
#include "ledger/ledger.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/igc_write.h"
#include "support/line_diff.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* copyName = "MLR-012345-20260315-080709.igc";
const fs::path dataDir = QUORVEL_TEST_DATA;

std::string Golden(const std::string& name) { return ReadFile(dataDir / "reopen" / name); }

// The download copy of the sample flight, and copies of it damaged.
enum class Copy { Whole, CutLine, BadBRecord, OtherProgram, OtherName, Missing };

struct Case {
    const char* name;
    Copy copy;
    std::vector<std::string> args;
    int exitCode;
    std::string loggers = "012345\t012\tPilot One\r\n";
    // The save written and its golden file ("" when nothing is saved).
    const char* saved = "";
    const char* golden = "";
    // What stdout ends with, and a text stderr holds.
    const char* outEnd = "";
    const char* err = "";
    // What the track checks' verdict names as checked ("" when the copy is refused).
    const char* checked = "";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Task windows in the zone the children run in (UTC): 03 overlaps segments
// 2 and 3, 04 lies after the track, 05 has no window.
constexpr const char* tasks =
    "03\t2026/03/15\t00:00:00\t00:00:25\r\n"
    "04\t2026/03/15\t01:00:00\t02:00:00\r\n"
    "05\t\t\t\r\n";

const Case cases[] = {
    {.name = "TaskWindow",
     .copy = Copy::Whole,
     .args = {"--save-task", "03"},
     .exitCode = 0,
     .saved = "012T03V1_Pilot_One.igc",
     .golden = "task03.igc",
     .outEnd = "\n 012T03V1_Pilot_One.igc saved\n",
     .checked = "task 03"},
    {.name = "Rows",
     .copy = Copy::Whole,
     .args = {"--save-rows", "1-2", "--task", "05"},
     .exitCode = 0,
     .saved = "012T05V1_Pilot_One.igc",
     .golden = "rows1-2.igc",
     .outEnd = "\n 012T05V1_Pilot_One.igc saved\n",
     .checked = "newest flight"},
    {.name = "UnlistedLoggerWithTheCompetitorGiven",
     .copy = Copy::Whole,
     .args = {"--save-task", "03", "--competitor", "12", "--names", "Pilot One"},
     .exitCode = 0,
     .loggers = "",
     .saved = "012T03V1_Pilot_One.igc",
     .golden = "task03.igc",
     .outEnd = "\n 012T03V1_Pilot_One.igc saved\n",
     .checked = "task 03"},
    {.name = "CutLine",
     .copy = Copy::CutLine,
     .args = {"--save-task", "03"},
     .exitCode = 4,
     .err = "Can't open MLR-012345-20260315-080709.igc as a download: line 31: "},
    {.name = "BadBRecord",
     .copy = Copy::BadBRecord,
     .args = {"--save-task", "03"},
     .exitCode = 4,
     .err = "Can't open MLR-012345-20260315-080709.igc as a download: line 23: "},
    {.name = "AnotherProgramsFile",
     .copy = Copy::OtherProgram,
     .args = {"--save-task", "03"},
     .exitCode = 4,
     .err = "Can't open MLR-012345-20260315-080709.igc as a download: line 1: "},
    {.name = "NotACopysName",
     .copy = Copy::OtherName,
     .args = {"--save-task", "03"},
     .exitCode = 4,
     .err = "Can't open flight.igc as a download: the name is not a download copy's"},
    {.name = "MissingFile",
     .copy = Copy::Missing,
     .args = {"--save-task", "03"},
     .exitCode = 4,
     .err = "Can't open MLR-012345-20260315-080709.igc as a download: "},
    {.name = "WindowSelectsNoSegment",
     .copy = Copy::Whole,
     .args = {"--save-task", "04"},
     .exitCode = 4,
     .err = "Nothing saved for logger 012345: window selects no segment\n"},
    {.name = "UnlistedLogger",
     .copy = Copy::Whole,
     .args = {"--save-task", "03"},
     .exitCode = 4,
     .loggers = "",
     .err = "Nothing saved for logger 012345: logger 012345 not listed\n"},
    {.name = "RowsPastTheTable",
     .copy = Copy::Whole,
     .args = {"--save-rows", "3-9", "--task", "05"},
     .exitCode = 4,
     .err = "Nothing saved for logger 012345: rows 3-9: the segment table has 4 rows\n"},
    {.name = "TaskWithoutWindow",
     .copy = Copy::Whole,
     .args = {"--save-task", "05"},
     .exitCode = 4,
     .err = "Nothing can be saved: task \"05\" has no valid window"},
    {.name = "NoSaveOption",
     .copy = Copy::Whole,
     .args = {},
     .exitCode = 1,
     .err = "--from-copy needs --save-task or --save-rows"},
    {.name = "WithAPort",
     .copy = Copy::Whole,
     .args = {"--save-task", "03", "--port", "/dev/null"},
     .exitCode = 1,
     .err = "--from-copy opens no port: --port is not taken with it"},
    {.name = "WithOnce",
     .copy = Copy::Whole,
     .args = {"--save-task", "03", "--once"},
     .exitCode = 1,
     .err = "--from-copy opens no port: --once is not taken with it"},
};

class FromCopy : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("TZ")) oldZone_ = old;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        dir_ = fs::temp_directory_path() /
               ("quorvel-fromcopy-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
        if (oldZone_)
            ::setenv("TZ", oldZone_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    // Where the case's copy lies, outside the data folder.
    fs::path WriteCopy(Copy kind) const {
        const std::string whole = ReadFile(dataDir / "igc" / "full.igc");
        std::string bytes = whole;
        fs::path path = dir_ / copyName;
        switch (kind) {
        case Copy::Whole:
            break;
        case Copy::CutLine:
            // In the middle of line 31, a B record.
            bytes = whole.substr(0, NthLine(whole, 31) + 12);
            break;
        case Copy::BadBRecord:
            // A letter in the latitude of line 23, a B record.
            bytes[NthLine(whole, 23) + 9] = 'X';
            break;
        case Copy::OtherProgram:
            bytes = "AXXX001 other logger\r\nHFDTE150326\r\nB0000044637500N00752500EA0165001650\r\n";
            break;
        case Copy::OtherName:
            path = dir_ / "flight.igc";
            break;
        case Copy::Missing:
            return path;
        }
        WriteFile(path, bytes);
        return path;
    }
    // Where line n (from 1) begins.
    static std::size_t NthLine(const std::string& text, int n) {
        std::size_t at = 0;
        for (int line = 1; line < n; ++line) at = text.find('\n', at) + 1;
        return at;
    }

    fs::path dir_;
    std::optional<std::string> oldZone_;
};

TEST_P(FromCopy, SavesOrRefusesAsAfterADownload) {
    const Case& c = GetParam();
    WriteFile(dir_ / "data" / "tasks.tsv", tasks);
    WriteFile(dir_ / "data" / "loggers.tsv", c.loggers);
    const fs::path copy = WriteCopy(c.copy);
    std::vector<std::string> argv = {QUORVEL_DOWNLOAD, "--from-copy", copy.string(), "--data",
                                     (dir_ / "data").string()};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    int code = -1;
    {
        Child dl(argv, dir_ / "out", dir_ / "err");
        code = dl.Wait(30s);
    }
    const std::string out = ReadFile(dir_ / "out");
    const std::string err = ReadFile(dir_ / "err");
    EXPECT_EQ(code, c.exitCode) << out << err;
    EXPECT_TRUE(out.ends_with(c.outEnd)) << out;
    EXPECT_NE(err.find(c.err), std::string::npos) << err;
    // The copy's flight is checked as a download's was.
    if (*c.checked) {
        EXPECT_NE(out.find("\nTrack check (" + std::string(c.checked) + "): "), std::string::npos) << out;
    }

    std::vector<std::string> saves;
    for (const auto& entry : fs::directory_iterator(dir_ / "data"))
        if (entry.path().extension() == ".igc") saves.push_back(entry.path().filename().string());
    if (std::string(c.saved).empty()) {
        EXPECT_TRUE(saves.empty()) << saves.front();
        return;
    }
    ASSERT_EQ(saves, std::vector<std::string>{c.saved});
    // The day's ledger has the save, cut from the copy, with no port.
    const std::vector<LedgerRecord> records = ReadJournals(dir_ / "data").records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, LedgerKind::Save);
    EXPECT_EQ(records[0].program, programDownloader);
    EXPECT_EQ(records[0].file, c.saved);
    EXPECT_EQ(records[0].source, PathText(copy.filename()));
    EXPECT_EQ(records[0].port, "");
    EXPECT_EQ(records[0].loggerSerial, "012345");
    // The report of the flight as after a download, and what it was read from.
    EXPECT_NE(out.find("Logger serial number: 012345\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n Reopened MLR-012345-20260315-080709.igc\n"), std::string::npos) << out;
    const std::string expected = Golden(c.golden);
    ASSERT_FALSE(expected.empty()) << "golden file missing";
    const std::string actual = ReadFile(dir_ / "data" / c.saved);
    if (actual != expected) ADD_FAILURE() << c.saved << " differs\n" << UnifiedLineDiff(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Cases, FromCopy, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// The golden saves are the live download's: what the writer makes of the
// flight itself, at the copy's transfer time, for the same competitor, task
// and segments.
TEST(FromCopyGolden, IsTheSaveOfTheLiveDownloadAtTheTransferTime) {
    const TMlrLogData live = SampleFlight();
    const struct {
        const char* golden;
        const char* task;
        CalTime from;
        CalTime to;
    } saves[] = {
        {"task03.igc", "03", On15(0, 0, 4), On15(0, 0, 20)},
        {"rows1-2.igc", "05", On14(23, 58, 50), On15(0, 0, 10)},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.golden);
        std::ostringstream out;
        ASSERT_TRUE(WriteIgcAt(out, live, {"012", save.task, "Pilot One"}, save.from, save.to, transferTime));
        const std::string expected = Golden(save.golden);
        if (out.str() != expected) ADD_FAILURE() << UnifiedLineDiff(expected, out.str());
    }
}

}  // namespace
}  // namespace quorvel::test
