// The day view's model: the competitors of the logger list for a task,
// reconciled from the ledger and the files in the folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileio/fileio.h"
#include "ledger/day.h"
#include "ledger/ledger.h"
#include "support/files.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

constexpr CalTime noon = 1781524800;  // 2026-06-15 12:00:00 UTC

// A small IGC text with a single fix. The argument is the six digits of the fix's time, and the
// rest of the B record is fixed, so two files hold the same fixes exactly when they were made with
// the same time: "110000" and "110500" differ.
std::string Igc(const char* fix) {
    return std::string("AXXXMLR\r\nHFDTE150626\r\nB") + fix + "0000000N00000000EA0000000000\r\nG\r\n";
}

class Day : public ::testing::Test {
protected:
    // Six loggers but five competitors, as 003 carries both 1003 and 1004; the counts in the tests
    // are therefore "of 5" while the table has six rows. Each test starts from this folder and
    // journal and changes it further, so a change here shifts the expected counts and texts of
    // nearly every test below.
    void SetUp() override {
        loggers.rows = {{"1001", "001", "Ann"}, {"1002", "002", "Bob"}, {"1003", "003", "Cy"},
                        {"1004", "003", "Cy"},  {"1005", "004", "Di"},  {"1006", "005", "Ed"}};
        // Ann saved twice, the track cut differently; a save of another task.
        Save("001T03V1_Ann.igc", "110000", {"001", "Ann", "03", "1"},
             "gap of 4 min at 11:06:38 in segment 1");
        // The later fix time gives this version other fixes than version 1, which is what makes
        // versionsDiffer true for Ann.
        Save("001T03V2_Ann.igc", "110500", {"001", "Ann", "03", "2"}, "");
        Save("001T04V1_Ann.igc", "110000", {"001", "Ann", "04", "1"}, "");
        // Bob's save came from a station whose ledger line was lost.
        WriteFile(folder.Path() / "002T03V1_Bob.igc", Igc("120000"));
        // Cy's second logger was downloaded, not saved yet.
        WriteFile(folder.Path() / "MLR-1004-20260615-120000.igc", Igc("120000"));
        // The time recorded here, noon exactly, is what the task window tests measure against.
        ledger.RecordFile(LedgerKind::Copy, "MLR-1004-20260615-120000.igc", {"", "1004", "MLR", "1"}, {}, "",
                          "", noon);
        // Di is absent; Ed was marked absent and the mark taken back, and his
        // save's file is gone.
        ledger.Mark({"004", "Di", "03", ""}, MarkKind::Absent, "Ann Judge", noon + 1);
        ledger.Mark({"005", "Ed", "03", ""}, MarkKind::Absent, "", noon + 2);
        // The task is written "3" here and "03" in the mark it takes back: the two must be matched
        // as numbers, or Ed would stay absent.
        ledger.Mark({"005", "Ed", "3", ""}, MarkKind::TakenBack, "", noon + 3);
        // Recorded first and removed afterwards, so that the ledger names a save the folder no
        // longer holds.
        Save("005T03V1_Ed.igc", "130000", {"005", "Ed", "03", "1"}, "");
        fs::remove(folder.Path() / "005T03V1_Ed.igc");
    }
    // Writes the file before recording it, since the ledger's entry describes a file that is
    // there. The logger is given as 1001 whoever the competitor is, so Ed's save reaches his row,
    // 1006, by his competitor id and not by the logger.
    void Save(const std::string& name, const char* fix, const CompetitorFacts& who,
              const std::string& checks) {
        WriteFile(folder.Path() / name, Igc(fix));
        ledger.RecordFile(LedgerKind::Save, name, {"", "1001", "MLR", "1"}, who, "", checks, noon);
    }
    // Finds a row by logger serial, not by competitor, as one competitor may have two rows. The
    // reference points into the table, so the table must outlive it and not be assigned anew while
    // it is in use. An unknown serial fails the test but still returns the first row, which needs
    // a table that is not empty.
    const DayRow& Row(const std::string& serial, const DayTable& table) {
        for (const DayRow& row : table.rows) {
            if (row.serial == serial) return row;
        }
        ADD_FAILURE() << serial;
        return table.rows.front();
    }

    // The folder is declared before the ledger because members are built in this order and
    // destroyed in reverse: the ledger takes its path from the folder and must be gone before the
    // folder is.
    TempFolder folder;
    Ledger ledger{folder.Path(), "desk-1", programWindow};
    LoggerList loggers;
};

TEST_F(Day, EachCompetitorStandsWhereTheLedgerAndTheFilesSay) {
    const DayTable day = ReadDay(folder.Path(), loggers, "03");
    ASSERT_EQ(day.rows.size(), 6u);
    // Accounted for are Ann and Bob by their saves and Di by her mark. Cy, with a download but no
    // save, counts as missing here although his rows say Downloaded; Ed is the other one.
    EXPECT_EQ(day.CountsText(), "3 of 5 accounted for in task 03: 2 saved, 1 absent; 2 missing");
    EXPECT_FALSE(day.AllAccounted());

    const DayRow& ann = Row("1001", day);
    EXPECT_EQ(ann.state, DayState::Saved);
    ASSERT_EQ(ann.saves.size(), 2u);
    EXPECT_EQ(ann.saves[0].file, "001T03V1_Ann.igc");
    EXPECT_EQ(ann.saves[0].checks, "gap of 4 min at 11:06:38 in segment 1");
    // Of several versions only the newest present one counts here: version 1 stays in the list
    // with its checks, but version 2 stands for Ann.
    EXPECT_FALSE(ann.saves[0].counts);
    EXPECT_TRUE(ann.saves[1].counts);
    EXPECT_EQ(ann.saves[1].version, '2');
    EXPECT_EQ(ann.versionsDiffer, true);

    const DayRow& bob = Row("1002", day);
    EXPECT_EQ(bob.state, DayState::Saved);
    ASSERT_EQ(bob.saves.size(), 1u);
    EXPECT_FALSE(bob.saves[0].recorded);
    EXPECT_TRUE(bob.saves[0].counts);
    // No journal line names Bob's file, so this hash can only come from reading the file itself.
    EXPECT_FALSE(bob.saves[0].fixesSha256.empty());

    // Both of Cy's loggers show, each with its own downloads.
    EXPECT_EQ(Row("1003", day).state, DayState::Downloaded);
    // The state belongs to the competitor and the downloads to the logger: 1003 is Downloaded
    // because of the copy from 1004, yet lists none of its own.
    EXPECT_TRUE(Row("1003", day).downloads.empty());
    ASSERT_EQ(Row("1004", day).downloads.size(), 1u);
    EXPECT_EQ(Row("1004", day).downloads[0].station, "desk-1");

    const DayRow& di = Row("1005", day);
    EXPECT_EQ(di.state, DayState::Absent);
    EXPECT_EQ(di.markNote, "absent by Ann Judge");
    EXPECT_EQ(di.markStation, "desk-1");

    const DayRow& ed = Row("1006", day);
    // The mark taken back leaves no note, and a save whose file is gone is still listed but does
    // not count, so nothing is left to account for Ed.
    EXPECT_EQ(ed.state, DayState::Missing);
    EXPECT_EQ(ed.markNote, "");
    ASSERT_EQ(ed.saves.size(), 1u);
    EXPECT_FALSE(ed.saves[0].present);
    EXPECT_FALSE(ed.saves[0].counts);
}

// Cy and Ed are the two the fixture leaves missing. One mark for Cy settles both of his loggers,
// since a mark names the competitor.
TEST_F(Day, MarkingTheMissingAccountsForAll) {
    ledger.Mark({"003", "Cy", "03", ""}, MarkKind::DidNotFly, "", noon + 10);
    ledger.Mark({"005", "Ed", "03", ""}, MarkKind::Absent, "", noon + 11);
    // Asked for as "3", the task still finds files and marks written "03", and the text repeats it
    // as it was asked for.
    DayTable day = ReadDay(folder.Path(), loggers, "3");
    EXPECT_EQ(day.CountsText(),
              "5 of 5 accounted for in task 3: 2 saved, 2 absent, 1 did not fly; none missing");
    EXPECT_TRUE(day.AllAccounted());
    EXPECT_EQ(Row("1004", day).state, DayState::DidNotFly);
    // Taken back again: missing again.
    ledger.Mark({"003", "Cy", "03", ""}, MarkKind::TakenBack, "", noon + 12);
    day = ReadDay(folder.Path(), loggers, "03");
    // Ed's mark stays, so two are absent with Di; only Cy falls back to missing, which gives 2 + 2
    // = 4 of 5.
    EXPECT_EQ(day.CountsText(), "4 of 5 accounted for in task 03: 2 saved, 2 absent; 1 missing");
}

// The ledger is a record, the files are the truth: without any journal the
// saves still count, and a damaged journal loses only its damaged lines.
TEST_F(Day, WithoutTheLedgerTheSavesStillCount) {
    fs::remove(ledger.JournalPath());
    const DayTable day = ReadDay(folder.Path(), loggers, "03");
    // Di's mark went with the journal, so she joins Cy and Ed among the missing; Ann and Bob
    // remain, as their files are still in the folder.
    EXPECT_EQ(day.CountsText(), "2 of 5 accounted for in task 03: 2 saved; 3 missing");
    EXPECT_EQ(Row("1001", day).versionsDiffer, true);
    EXPECT_EQ(Row("1001", day).saves.size(), 2u);
}

TEST_F(Day, SavesOfTheSameTrackAreRecognised) {
    // Another header and no A or G record, but the B line is byte for byte the one Igc("120000")
    // makes. Only the fixes are compared, so the two versions do not differ.
    WriteFile(folder.Path() / "002T03V2_Bob.igc", "HFDTE150626\r\nB1200000000000N00000000EA0000000000\r\n");
    const DayTable day = ReadDay(folder.Path(), loggers, "03");
    EXPECT_EQ(Row("1002", day).versionsDiffer, false);
    EXPECT_EQ(Row("1002", day).saves.size(), 2u);
}

// A logger the list does not hold is downloaded: it shows, with when, and
// the day is not accounted for until a save for the task is cut from it.
TEST_F(Day, AnUnlistedLoggerShowsUntilItIsSaved) {
    WriteFile(folder.Path() / "MLR-4711-20260615-121000.igc", Igc("121000"));
    // Recorded 600 seconds after noon, which is the 12:10:00 the note shows.
    ledger.RecordFile(LedgerKind::Copy, "MLR-4711-20260615-121000.igc", {"", "4711", "MLR", "1"}, {}, "", "",
                      noon + 600);
    // With these two marks every listed competitor is accounted for, so the unlisted logger alone
    // keeps AllAccounted false.
    ledger.Mark({"003", "Cy", "03", ""}, MarkKind::DidNotFly, "", noon + 10);
    ledger.Mark({"005", "Ed", "03", ""}, MarkKind::Absent, "", noon + 11);
    DayTable day = ReadDay(folder.Path(), loggers, "03");
    ASSERT_EQ(day.unlisted.size(), 1u);
    EXPECT_EQ(day.unlisted[0].serial, "4711");
    EXPECT_EQ(day.rows.size(), 6u);
    EXPECT_FALSE(day.AllAccounted());
    EXPECT_EQ(day.CountsText(),
              "5 of 5 accounted for in task 03: 2 saved, 2 absent, 1 did not fly; none missing; "
              "1 logger not in loggers.tsv not saved");
    EXPECT_EQ(
        day.NoteTexts(),
        std::vector<std::string>{"Logger 4711 is not in loggers.tsv: downloaded 12:10:00 desk-1, not saved"});
    // Before the task window opened it is not the task's.
    EXPECT_TRUE(ReadDay(folder.Path(), loggers, "03", {noon + 601}).unlisted.empty());
    // Saved for another task: still not this one's.
    WriteFile(folder.Path() / "099T04V1_Zed.igc", Igc("121000"));
    // The save is tied to the copy by the logger's serial 4711; competitor 099 is not in the list
    // either.
    ledger.RecordFile(LedgerKind::Save, "099T04V1_Zed.igc", {"", "4711", "MLR", "1"},
                      {"099", "Zed", "04", "1"}, "", "", noon + 700);
    EXPECT_FALSE(ReadDay(folder.Path(), loggers, "03").AllAccounted());
    WriteFile(folder.Path() / "099T03V1_Zed.igc", Igc("121000"));
    ledger.RecordFile(LedgerKind::Save, "099T03V1_Zed.igc", {"", "4711", "MLR", "1"},
                      {"099", "Zed", "03", "1"}, "", "", noon + 800);
    day = ReadDay(folder.Path(), loggers, "03");
    EXPECT_TRUE(day.AllAccounted());
    // Once saved, the logger no longer holds up the day, but its note stays and names the save
    // instead.
    EXPECT_EQ(day.NoteTexts(),
              std::vector<std::string>{"Logger 4711 is not in loggers.tsv: downloaded 12:10:00 "
                                       "desk-1, saved as 099T03V1_Zed.igc"});
}

// A line damaged or edited by hand is not taken, and the day says so.
TEST_F(Day, LinesNotTakenAreCounted) {
    const std::string journal = PathText(ledger.JournalPath().filename());
    std::string bytes = ReadFile(ledger.JournalPath());
    // The start of the second line, just past the first line end.
    const std::size_t second = bytes.find('\n') + 1;
    // Flipping one bit keeps the line's length, so the line has to be refused for its content.
    // Together with the line added below, that makes the two counted in the note.
    bytes[second + 30] ^= 1;  // a byte changed in the second line
    bytes += "hand-written line\r\n";
    WriteFile(ledger.JournalPath(), bytes);
    const DayTable day = ReadDay(folder.Path(), loggers, "03");
    EXPECT_EQ(day.NoteTexts(),
              std::vector<std::string>{"2 lines of " + journal + " not taken (damaged or edited by hand)"});
    EXPECT_EQ(day.rows.size(), 6u);
}

// A save cut from a partial copy counts, but never passes for a whole track.
TEST_F(Day, ASaveOfAPartialCopyIsIncomplete) {
    WriteFile(folder.Path() / "002T03V2_Bob.igc", Igc("120500"));
    // The argument after the competitor is the copy the save was cut from. Its "-partial" name is
    // what marks the save incomplete; Ann's saves, recorded with an empty one, are not.
    ledger.RecordFile(LedgerKind::Save, "002T03V2_Bob.igc", {"", "1002", "MLR", "1"},
                      {"002", "Bob", "03", "2"}, "MLR-1002-20260615-120000-partial.igc", "", noon + 30);
    const DayTable day = ReadDay(folder.Path(), loggers, "03");
    ASSERT_EQ(Row("1002", day).saves.size(), 2u);
    EXPECT_TRUE(Row("1002", day).saves[1].counts);
    EXPECT_TRUE(Row("1002", day).saves[1].incomplete);
    EXPECT_FALSE(Row("1001", day).saves[1].incomplete);
}

TEST_F(Day, DownloadsBeforeTheTaskWindowDoNotCount) {
    DayTable day = ReadDay(folder.Path(), loggers, "03", {noon + 60});
    EXPECT_EQ(Row("1004", day).state, DayState::Missing);
    EXPECT_EQ(day.downloaded, 0u);
    // The window includes its opening second: a copy recorded at noon is left out when it opens at
    // noon + 60 and counted when it opens at noon.
    day = ReadDay(folder.Path(), loggers, "03", {noon});
    EXPECT_EQ(day.downloaded, 1u);
}

TEST(SaveCompetitorFacts, VersionAndPilotFromTheSave) {
    // The header holds the name in single bytes, E9 and FC, and the pilot must come back in UTF-8,
    // as C3 A9 and C3 BC. The version is not in the header: it is the character after "T03V" in
    // the file name, so a name of another form gives an empty version.
    const IgcHeader header{"007", "03", "Jos\xE9 M\xFCller"};
    const NameEncodings eightBit{TextEncoding::EightBit, TextEncoding::Utf8};
    const CompetitorFacts facts =
        SaveCompetitorFacts(header, "007T03VA_Jos\xC3\xA9_M\xC3\xBCller.igc", eightBit);
    EXPECT_EQ(facts.competitorId, "007");
    EXPECT_EQ(facts.task, "03");
    EXPECT_EQ(facts.version, "A");
    EXPECT_EQ(facts.pilot, "Jos\xC3\xA9 M\xC3\xBCller");
    EXPECT_EQ(SaveCompetitorFacts(header, "other.igc", eightBit).version, "");
}

TEST(CopyToReopen, NewestWholeCopyStillThere) {
    auto copy = [](const char* file, bool partial, bool present) {
        DayDownload download;
        download.file = file;
        download.partial = partial;
        download.present = present;
        return download;
    };
    struct Case {
        const char* what;
        std::vector<DayDownload> downloads;
        const char* expected;  // nullptr: nothing to reopen
    };
    // Downloads are listed oldest first, so "b" is the newer. A whole copy goes before a partial
    // one whatever their age, age decides only within a kind, and a copy that is gone is never
    // chosen.
    const std::vector<Case> cases = {
        {"none", {}, nullptr},
        {"one whole", {copy("a", false, true)}, "a"},
        {"the newest whole", {copy("a", false, true), copy("b", false, true)}, "b"},
        {"a newer partial loses", {copy("a", false, true), copy("b", true, true)}, "a"},
        {"a gone copy is skipped", {copy("a", false, true), copy("b", false, false)}, "a"},
        {"partial when nothing whole", {copy("a", true, true), copy("b", true, true)}, "b"},
        {"all gone", {copy("a", false, false), copy("b", true, false)}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DayRow row;
        row.downloads = c.downloads;
        const DayDownload* chosen = CopyToReopen(row);
        if (c.expected == nullptr) {
            EXPECT_EQ(chosen, nullptr);
        } else {
            // Must stop the test on null, as the next line reads through the pointer.
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(chosen->file, c.expected);
        }
    }
}

TEST(SameNumber, IdsAndTasks) {
    // Digits are compared as numbers: leading zeros and a leading space do not matter, and "000"
    // equals "0". Two empty texts are not the same number, so a record without an id matches
    // nobody. Texts with letters must be equal to the letter, case included.
    EXPECT_TRUE(SameNumber("03", "3"));
    EXPECT_TRUE(SameNumber("007", "7"));
    EXPECT_TRUE(SameNumber(" 7", "007"));
    EXPECT_TRUE(SameNumber("0", "000"));
    EXPECT_FALSE(SameNumber("03", "30"));
    EXPECT_FALSE(SameNumber("", ""));
    EXPECT_TRUE(SameNumber("A1", "A1"));
    EXPECT_FALSE(SameNumber("A1", "a1"));
}

}  // namespace
}  // namespace quorvel::test
