// A task handed to the scoring programs from a day's folder made for the
// test: the files and their names compared byte for byte with golden ones,
// the primary's save exported and the second logger's put aside, nothing
// ever written over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "competition.h"
#include "day_fixture.h"
#include "export/export.h"
#include "export/zip.h"
#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "ledger/day.h"
#include "ledger/ledger.h"
#include "lists/lists.h"
#include "support/files.h"
#include "support/line_diff.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// Every file under root by its path from root ('/' between folders), with
// its bytes.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    // The directory iterator would throw on a missing root. An empty map lets the callers report
    // the missing files by name instead.
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Folders are no entries of their own, so an empty one goes unseen.
        if (entry.is_regular_file())
            files[PathText(fs::relative(entry.path(), root).generic_u8string())] = ReadFile(entry.path());
    }
    return files;
}

// The names are compared first, which shows missing and extra files alike. Both lists come out of
// a std::map, so they are in the same sorted order. The bytes are then compared file by file.
void ExpectSameTree(const fs::path& golden, const fs::path& actual) {
    const auto expected = Tree(golden);
    const auto got = Tree(actual);
    std::vector<std::string> expectedNames, gotNames;
    for (const auto& [name, bytes] : expected) expectedNames.push_back(name);
    for (const auto& [name, bytes] : got) gotNames.push_back(name);
    EXPECT_EQ(gotNames, expectedNames);
    for (const auto& [name, bytes] : expected) {
        // A missing file has already failed the comparison of names, and at() would throw for it.
        if (got.contains(name)) {
            EXPECT_TRUE(SameBytes(bytes, got.at(name))) << name;
        }
    }
}

// Calls the export core directly, with no window or command line between. The competition is built
// in memory and comp starts empty, so whatever a test finds in comp was put there by the export or
// by the test itself.
class Export : public ::testing::Test {
protected:
    void SetUp() override {
        day = folder.Path() / "day";
        MakeDay(day);
        ASSERT_FALSE(LoadLoggers(loggers, day));
        competition = TestCompetition();
        fs::create_directories(folder.Path() / "comp");
    }

    // Does one whole export: reads the day from disk, builds the request and records into a ledger
    // that lives for this call. Reading anew lets a second Run see the journal lines of the first.
    // Without "to", the tracks go to the task's folder from the .fsdb; without the .fsdb, the
    // names come from the logger list.
    ExportResult Run(ScoringProgram program, std::optional<fs::path> to = std::nullopt, bool withFsdb = true,
                     std::string task = "03", std::optional<CalTime> taskOpens = std::nullopt) {
        ExportRequest rq;
        rq.program = program;
        rq.task = task;
        rq.dataFolder = day;
        // Only a pointer is handed over; the fixture's competition outlives the request.
        rq.fsdb = withFsdb ? &competition : nullptr;
        rq.fsdbFolder = folder.Path() / "comp";
        rq.to = std::move(to);
        rq.now = evening + 60;
        rq.taskOpens = taskOpens;
        Ledger ledger(day, "desk1", programDownloader);
        return ExportTask(ReadDay(day, loggers, task), rq, &ledger);
    }

    std::string Summary(const ExportResult& result) {
        return FolderMarked(result.SummaryText(), folder.Path());
    }

    TempFolder folder;
    fs::path day;
    LoggerList loggers;
    FsdbCompetition competition;
};

TEST_F(Export, ForFsTheTracksGoIntoTheTasksFolderAndTheBackupsBesideThem) {
    const ExportResult result = Run(ScoringProgram::Fs);
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(SameBytes(ReadFile(data / "summary-fs.txt"), Summary(result)));
    ExpectSameTree(data / "golden-fs", folder.Path() / "comp");
    // There is no error, yet not everyone is accounted for: the full list has more competitors
    // than those exported from their primary or marked absent.
    EXPECT_FALSE(result.AllAccounted());

    // Each exported file is its save, byte for byte.
    const auto tracks = Tree(folder.Path() / "comp" / "Tracklogs" / "Day 3" / "igc");
    // The name is made of the pilot in ASCII, the launch time in UTC, the CIVL id and the
    // competitor's number without leading zeros, so 007 becomes 7. Where no CIVL id is known, as
    // for Zoë below, [CIVLID] stands in its place.
    EXPECT_EQ(tracks.at("David_Siljeg.20260615-101502.12345.7.igc"),
              ReadFile(data / "saves" / "david-v2.igc"));
    EXPECT_EQ(tracks.at("backup/Zoe_Bronte.20260615-103001.[CIVLID].12.igc"),
              ReadFile(data / "saves" / "zoe-second.igc"));

    // Each file written is an "export" line of the ledger.
    std::vector<std::string> exported;
    for (const LedgerRecord& r : ReadJournals(day).records) {
        if (r.kind != LedgerKind::Export) continue;
        // Joins the exported file's name, the save it came from and the note, so that one
        // comparison checks all three.
        exported.push_back(fs::path(Utf8Path(r.file)).filename().generic_string() + " " + r.source + " " +
                           r.note);
        // A SHA-256 is 32 bytes, which makes 64 hex digits.
        EXPECT_EQ(r.sha256.size(), 64u);
    }
    // The order counts, as the ledger has it. The version alone does not tell a backup: David's V2
    // is exported as his track, while Zoë's V2 comes from her second logger and goes to backup,
    // before her V1.
    EXPECT_EQ(
        exported,
        (std::vector<std::string>{
            "David_Siljeg.20260615-101502.12345.7.igc 007T03V2_David_\xC5\xA0iljeg.igc FS",
            "Zoe_Bronte.20260615-103001.[CIVLID].12.igc 012T03V2_Zo\xC3\xAB_Bront\xC3\xAB.igc FS backup",
            "Zoe_Bronte.20260615-103000.[CIVLID].12.igc 012T03V1_Zo\xC3\xAB_Bront\xC3\xAB.igc FS",
            "Orjan_Odegard.20260615-110000.[CIVLID].23.igc 023T03V1_\xC3\x98rjan_\xC3\x98"
            "deg\xC3\xA5rd.igc FS",
            "Cy_Backup.20260615-112000.52052.52.igc 052T03V1_Cy_Backup.igc FS backup",
        }));
    // The day still reads as it did: an export is no save.
    EXPECT_EQ(ReadDay(day, loggers, "03").saved, 5u);
}

TEST_F(Export, ForAirScoreTheTracksGoIntoOneZip) {
    const ExportResult result = Run(ScoringProgram::AirScore, folder.Path() / "out");
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(SameBytes(ReadFile(data / "summary-airscore.txt"), Summary(result)));
    // The whole folder is compared, so nothing may lie beside the zip. The window and the command
    // line are held to the same golden zip, so its bytes must not depend on the time of the export
    // or on the program that made it.
    ExpectSameTree(data / "golden-airscore", folder.Path() / "out");
    EXPECT_EQ(result.target, folder.Path() / "out" / "task03-airscore.zip");
}

// AirScore takes a track of the task's date only: one flown the day before
// is exported all the same, and said.
TEST_F(Export, ForAirScoreATrackOfAnotherDateIsSaid) {
    // Eight hours before the evening is still the date of the tracks; the 86400 seconds after it
    // used for the other result are not.
    const ExportResult same =
        Run(ScoringProgram::AirScore, folder.Path() / "out", true, "03", evening - 8 * 3600);
    // Goes into a folder of its own, as out already has a zip of this name.
    const ExportResult next =
        Run(ScoringProgram::AirScore, folder.Path() / "next", true, "03", evening + 86400);
    for (const ExportResult* result : {&same, &next}) {
        for (const ExportLine& line : result->lines) {
            if (line.outcome != ExportOutcome::Exported) continue;
            SCOPED_TRACE(line.file);
            // One check serves both results: the note must be there for next and must be missing
            // for same.
            EXPECT_EQ(line.note.find("the task's date only") != std::string::npos, result == &next)
                << line.note;
        }
    }
    EXPECT_EQ(next.Count(ExportOutcome::Exported), 3u);
}

TEST_F(Export, WithoutAnFsdbTheListsNamesAreTaken) {
    // The logger list has no CIVL ids, so David's 12345 gives way to [CIVLID] in the names below.
    const ExportResult result = Run(ScoringProgram::Fs, folder.Path() / "to", false);
    ASSERT_EQ(result.error, "");
    const auto tree = Tree(folder.Path() / "to");
    // The map sorts by bytes, which puts capitals before small letters, so the files under backup/
    // come last.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : tree) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"David_Siljeg.20260615-101502.[CIVLID].7.igc",
                                               "Orjan_Odegard.20260615-110000.[CIVLID].23.igc",
                                               "Zoe_Bronte.20260615-103000.[CIVLID].12.igc",
                                               "backup/Cy_Backup.20260615-112000.[CIVLID].52.igc",
                                               "backup/Zoe_Bronte.20260615-103001.[CIVLID].12.igc"}));
}

TEST_F(Export, AFileThereIsLeftWithTheSameBytesAndNeverOverwrittenWithOthers) {
    const fs::path tracks = folder.Path() / "comp" / "Tracklogs" / "Day 3" / "igc";
    fs::create_directories(tracks);
    // Two names are taken beforehand: Ørjan's by a file with other bytes, David's by the very
    // bytes his export would write.
    WriteFile(tracks / "Orjan_Odegard.20260615-110000.[CIVLID].23.igc", "scorer's own\r\n");
    fs::copy_file(data / "saves" / "david-v2.igc", tracks / "David_Siljeg.20260615-101502.12345.7.igc");

    const ExportResult first = Run(ScoringProgram::Fs);
    EXPECT_EQ(ReadFile(tracks / "Orjan_Odegard.20260615-110000.[CIVLID].23.igc"), "scorer's own\r\n");
    // The indexes below need all seven lines: 0 is David, 1 Zoë and 2 Ørjan.
    ASSERT_EQ(first.lines.size(), 7u);
    EXPECT_TRUE(first.lines[0].alreadyThere);
    // A track that was already there with the same bytes still counts as exported, though nothing
    // was written for it.
    EXPECT_EQ(first.lines[0].outcome, ExportOutcome::Exported);
    EXPECT_EQ(first.lines[2].outcome, ExportOutcome::Refused);
    EXPECT_NE(first.lines[2].note.find("not overwritten"), std::string::npos);

    // Again: everything is there already, nothing is written twice.
    const std::size_t journalLines = ReadJournals(day).records.size();
    const ExportResult again = Run(ScoringProgram::Fs);
    EXPECT_TRUE(again.lines[1].alreadyThere);
    EXPECT_EQ(ReadJournals(day).records.size(), journalLines);

    // A zip of other tracks stays; the new one takes the next name.
    fs::create_directories(folder.Path() / "out");
    WriteFile(folder.Path() / "out" / "task03-airscore.zip", "older");
    const ExportResult zipped = Run(ScoringProgram::AirScore, folder.Path() / "out");
    EXPECT_EQ(ReadFile(folder.Path() / "out" / "task03-airscore.zip"), "older");
    EXPECT_EQ(zipped.target.filename(), "task03-airscore-2.zip");
    // Ørjan's track was refused because its name was taken; a zip is written all the same, and its
    // new name changes none of its bytes.
    EXPECT_EQ(ReadFile(zipped.target), ReadFile(data / "golden-airscore" / "task03-airscore.zip"));
}

// A folder that cannot be written: each track is refused with the cause,
// none is said to be exported.
TEST_F(Export, ATargetThatCannotBeWrittenRefusesEachTrackWithTheCause) {
    // A file in the folder's place stops any user, while a folder without write permission would
    // not stop root.
    WriteFile(folder.Path() / "stick", "a file, no folder");
    for (const ScoringProgram program : {ScoringProgram::Fs, ScoringProgram::AirScore}) {
        SCOPED_TRACE(ScoringProgramName(program));
        const ExportResult result = Run(program, folder.Path() / "stick", false);
        EXPECT_EQ(result.Count(ExportOutcome::Exported), 0u);
        // The same three tracks that are exported when the target can be written.
        EXPECT_EQ(result.Count(ExportOutcome::Refused), 3u);
        for (const ExportLine& line : result.lines) {
            if (line.outcome == ExportOutcome::Refused)
                EXPECT_NE(line.note.find("can't write"), std::string::npos) << line.note;
        }
    }
    EXPECT_EQ(ReadFile(folder.Path() / "stick"), "a file, no folder");
}

TEST_F(Export, AFolderOutsideTheFsdbsFolderIsRefusedWhole) {
    for (const char* task : {"04", "05"}) {
        SCOPED_TRACE(task);
        // A usable target is given here, yet the task's folder in the .fsdb is still checked and
        // refuses the export.
        const ExportResult result = Run(ScoringProgram::Fs, folder.Path() / "to", true, task);
        EXPECT_NE(result.error.find("leads out of the .fsdb's folder"), std::string::npos);
        EXPECT_FALSE(result.AllAccounted());
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "outside"));
    EXPECT_FALSE(fs::exists(folder.Path() / "to"));
    // SetUp made comp, so the folder is there; no file may have been added to it.
    EXPECT_EQ(Tree(folder.Path() / "comp").size(), 0u);
}

TEST_F(Export, EveryCompetitorExportedOrMarkedIsAllAccounted) {
    // Only those who flew with their primary, and the absent one.
    loggers.rows = {{"1001", "007", "David"}, {"1004", "031", "Ann Absent"}};
    const ExportResult result = Run(ScoringProgram::AirScore, folder.Path() / "out");
    EXPECT_TRUE(result.AllAccounted()) << result.SummaryText();
}

TEST(Zip, StoredEntriesAreReadByAnIndependentReader) {
    // 1781518502 is 2026-06-15 10:15:02 UTC. Zip times go in steps of two seconds, so the even
    // second comes back exactly. Time 0 lies in 1970, before the first date a zip can hold, and
    // becomes 1980-01-01. The second entry also covers an empty file and a name with a folder.
    const std::vector<ZipEntry> entries = {{"a.igc", "AXXX\r\nB1\r\n", 1781518502}, {"dir/b.igc", "", 0}};
    const std::string zip = ZipArchive(entries);
    TempFolder folder;
    WriteFile(folder.Path() / "t.zip", zip);
#ifndef _WIN32
    // Python's zipfile checks each entry's CRC-32 as it reads it.
    const std::string command =
        "python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); "
        "assert z.testzip() is None; "
        "assert [(i.filename, i.date_time, i.compress_type) for i in z.infolist()] == "
        "[('a.igc', (2026,6,15,10,15,2), 0), ('dir/b.igc', (1980,1,1,0,0,0), 0)]; "
        "assert z.read('a.igc') == b'AXXX\\r\\nB1\\r\\n'\" " +
        (folder.Path() / "t.zip").string();
    // A failed assert ends python3 with a nonzero status. So does a missing python3, which this
    // test needs on the path.
    EXPECT_EQ(std::system(command.c_str()), 0);
#endif
    // The second argument is the CRC so far, so a sum can be taken in parts: AXXX first and then
    // the rest gives the CRC of the whole.
    EXPECT_EQ(Crc32("AXXX\r\nB1\r\n"), Crc32("\r\nB1\r\n", Crc32("AXXX")));
    // One entry without a name voids the whole archive: the result is an empty string, not a zip
    // that lacks the entry.
    EXPECT_EQ(ZipArchive({{"", "x", 0}}), "");
}

}  // namespace
}  // namespace quorvel::test
