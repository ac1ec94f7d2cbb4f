// The day read again and again by what changed says what reading the whole
// folder says, whatever the stations and the operator did in between.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fileio/fileio.h"
#include "ledger/append.h"
#include "ledger/dayreader.h"
#include "ledger/ledger.h"
#include "support/files.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

constexpr CalTime noon = 1781524800;  // 2026-06-15 12:00:00 UTC

// One fix at the given time. Two of these joined, as in a step below, make a file with two fixes
// and so with another hash than before.
std::string Igc(const std::string& fix) {
    return "AXXXMLR\r\nHFDTE150626\r\nB" + fix + "0000000N00000000EA0000000000\r\nG\r\n";
}

// Everything a table says, as text to compare.
std::string Said(const DayTable& table) {
    // Two readings are compared as this text, so a field left out here could differ unnoticed; a
    // new field of the table that matters has to be added.
    std::string text = table.CountsText() + "\n";
    for (const std::string& note : table.NoteTexts()) text += note + "\n";
    for (const DayRow& row : table.rows) {
        // versionsDiffer has three answers: "yes", "no", and "?" when it holds no value. The outer
        // test asks whether there is a value, the inner one reads it.
        text += row.serial + " " + row.competitorId + " " + std::string(DayStateText(row.state)) +
                " mark=" + row.markNote + "@" + row.markTimeUtc +
                " differ=" + (row.versionsDiffer ? (*row.versionsDiffer ? "yes" : "no") : "?") + "\n";
        for (const DaySave& s : row.saves)
            text += "  save " + s.file + " " + s.version + (s.present ? " present" : " gone") +
                    (s.recorded ? " recorded" : "") + (s.counts ? " counts" : "") + " " + s.timeUtc + " " +
                    s.station + " " + s.fixesSha256 + "\n";
        for (const DayDownload& d : row.downloads)
            text += "  copy " + d.file + (d.present ? " present" : " gone") + " " + d.timeUtc + "\n";
    }
    return text;
}

// settled: the folder's time set well back after each step, as a folder not
// changed for a while has it (a listing then is taken again only when the
// folder's entries changed).
class DayReaderSteps : public ::testing::TestWithParam<bool> {};

TEST_P(DayReaderSteps, ReadByWhatChangedSaysWhatTheWholeFolderSays) {
    TempFolder folder;
    const fs::path& f = folder.Path();
    LoggerList loggers;
    loggers.rows = {{"1001", "001", "Ann"}, {"1002", "002", "Bob"}, {"1003", "003", "Cy"}};
    Ledger ledger(f, "desk-1", programWindow);
    const fs::path other = f / JournalFileName("desk-2", programDownloader);
    // Writes a line straight into the other station's journal, past the ledger under test. Station
    // and program are set to those in the journal's name, whatever the record passed in says.
    const auto otherRecords = [&](const LedgerRecord& r) {
        LedgerRecord line = r;
        line.station = "desk-2";
        line.program = programDownloader;
        std::size_t written = 0;
        ASSERT_FALSE(AppendLines(other, {FormatJournalLine(line)}, written));
    };
    const auto save = [&](const std::string& name, const std::string& fix, const CompetitorFacts& who,
                          CalTime t) {
        WriteFile(f / name, Igc(fix));
        ASSERT_TRUE(
            ledger.RecordFile(LedgerKind::Save, name, {"", "1001", "MLR", "1"}, who, "", "", t).Complete());
    };
    // The pattern for the other station's marks: later steps copy it and change only time, note or
    // competitor. The steps hold it by reference, so it must stay unchanged and outlive them.
    LedgerRecord mark;
    mark.timeUtc = IsoUtc(noon + 5);
    mark.kind = LedgerKind::Mark;
    mark.competitorId = "002";
    mark.task = "03";
    mark.note = "absent by Ann";
    // Records that are in no journal yet. The steps change this list, and both ways of reading are
    // given it anew each time.
    std::vector<LedgerRecord> held;
    // The steps build on one another, and their order matters: each finds the folder as the one
    // before left it. For instance, Cy's save is written without a line, cut again, and only much
    // later recorded.
    std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"an empty folder", [] {}},
        {"saves and a copy",
         [&] {
             save("001T03V1_Ann.igc", "110000", {"001", "Ann", "03", "1"}, noon + 10);
             save("001T03V2_Ann.igc", "110500", {"001", "Ann", "03", "2"}, noon + 11);
             WriteFile(f / "MLR-1003-20260615-120000.igc", Igc("120000"));
             ASSERT_TRUE(ledger
                             .RecordFile(LedgerKind::Copy, "MLR-1003-20260615-120000.igc",
                                         {"", "1003", "MLR", "1"}, {}, "", "", noon + 12)
                             .Complete());
         }},
        {"another station's older mark", [&] { otherRecords(mark); }},
        {"a save without its ledger line", [&] { WriteFile(f / "003T03V1_Cy.igc", Igc("130000")); }},
        {"that save cut again", [&] { WriteFile(f / "003T03V1_Cy.igc", Igc("130000") + Igc("131000")); }},
        {"a recorded save gone", [&] { fs::remove(f / "001T03V2_Ann.igc"); }},
        {"the other journal replaced by a shorter one", [&] { WriteFile(other, ""); }},
        {"an unlisted logger's copy and its save",
         [&] {
             WriteFile(f / "MLR-4711-20260615-120100.igc", Igc("121000"));
             ASSERT_TRUE(ledger
                             .RecordFile(LedgerKind::Copy, "MLR-4711-20260615-120100.igc",
                                         {"", "4711", "MLR", "1"}, {}, "", "", noon + 30)
                             .Complete());
             WriteFile(f / "009T03V1_Dee.igc", Igc("121000"));
             ASSERT_TRUE(ledger
                             .RecordFile(LedgerKind::Save, "009T03V1_Dee.igc", {"", "4711", "MLR", "1"},
                                         {"009", "Dee", "03", "1"}, "", "", noon + 31)
                             .Complete());
         }},
        {"another station's mark after the others",
         [&] {
             LedgerRecord late = mark;
             // Later than everything recorded so far, the last being noon + 31.
             late.timeUtc = IsoUtc(noon + 40);
             late.note = "did not fly by Bob";
             otherRecords(late);
         }},
        {"another station's mark before the others",
         [&] {
             LedgerRecord early = mark;
             // Appended last but stamped before every other record in the folder, the first of
             // which is at noon + 10. A reader that simply adds new lines to the end of what it
             // holds would put it in the wrong place.
             early.timeUtc = IsoUtc(noon + 1);
             early.competitorId = "003";
             otherRecords(early);
         }},
        {"a save's ledger line comes after its file",
         [&] {
             LedgerRecord line;
             line.timeUtc = IsoUtc(noon + 50);
             line.kind = LedgerKind::Save;
             // The file has been in the folder for several steps and does not change now; only its
             // journal line is new, and the save must turn from unrecorded to recorded.
             line.file = "003T03V1_Cy.igc";
             line.competitorId = "003";
             line.task = "03";
             line.loggerSerial = "1003";
             otherRecords(line);
         }},
        {"records held for the journal",
         [&] {
             LedgerRecord taken = mark;
             // Stamped before the mark at noon + 40 for the same competitor, 002, so a held record
             // too has to take its place by time.
             taken.timeUtc = IsoUtc(noon + 20);
             taken.note = "did not fly";
             taken.station = "desk-1";
             held = {taken};
         }},
    };
    steps.push_back({"the held records written, a copy gone", [&] {
                         // The reader must not remember held records from the call before: once
                         // the list is empty, they may no longer show.
                         held.clear();
                         fs::remove(f / "MLR-4711-20260615-120100.igc");
                     }});
    const bool settled = GetParam();
#ifdef _WIN32
    // The C library on Windows cannot set a folder's time (it opens files
    // only): the settled folder is tried where the system lets it be made.
    if (settled) GTEST_SKIP() << "a folder's time cannot be set here";
#endif
    // The time last given to the folder.
    fs::file_time_type given{};
    int changes = 0;
    // One reader lives through all the steps, so whatever it keeps from one reading is put to the
    // test by the next; made anew in the loop, it would have nothing to carry over.
    DayReader reader(f);
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        // A step that did not touch the folder's own time leaves it equal to given, and it is then
        // left alone, so the reader meets an unchanged folder time as well.
        if (settled && fs::last_write_time(f) != given) {
            given =
                fs::file_time_type::clock::now() - std::chrono::hours(1) + std::chrono::seconds(++changes);
            fs::last_write_time(f, given);
        }
        // The same task in both spellings, then one without any save, all asked of the same
        // reader: what it keeps for one task must not leak into the answer for another.
        for (const char* task : {"03", "3", "04"}) {
            SCOPED_TRACE(task);
            // The yardstick is read afresh from the folder and keeps nothing between calls; both
            // get the same list, task and held records.
            const std::string whole = Said(ReadDay(f, loggers, task, {}, held));
            EXPECT_EQ(Said(reader.Read(loggers, task, {}, held)), whole);
        }
    }
}

// Each way of treating the folder's time runs as a test of its own, with a folder and a reader of
// its own.
INSTANTIATE_TEST_SUITE_P(Folder, DayReaderSteps, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Settled" : "JustChanged"; });

}  // namespace
}  // namespace quorvel::test
