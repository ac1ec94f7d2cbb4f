// The day read again and again by what changed says what reading the whole
// folder says, whatever the stations and the operator did in between.
#include <gtest/gtest.h>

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

std::string Igc(const std::string& fix) {
    return "AXXXMLR\r\nHFDTE150626\r\nB" + fix + "0000000N00000000EA0000000000\r\nG\r\n";
}

// Everything a table says, as text to compare.
std::string Said(const DayTable& table) {
    std::string text = table.CountsText() + "\n";
    for (const DayRow& row : table.rows) {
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

TEST(DayReader, ReadByWhatChangedSaysWhatTheWholeFolderSays) {
    TempFolder folder;
    const fs::path& f = folder.Path();
    LoggerList loggers;
    loggers.rows = {{"1001", "001", "Ann"}, {"1002", "002", "Bob"}, {"1003", "003", "Cy"}};
    Ledger ledger(f, "desk-1", programWindow);
    const fs::path other = f / JournalFileName("desk-2", programDownloader);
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
    LedgerRecord mark;
    mark.timeUtc = IsoUtc(noon + 5);
    mark.kind = LedgerKind::Mark;
    mark.competitorId = "002";
    mark.task = "03";
    mark.note = "absent by Ann";
    std::vector<LedgerRecord> held;
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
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
        {"records held for the journal",
         [&] {
             LedgerRecord taken = mark;
             taken.timeUtc = IsoUtc(noon + 20);
             taken.note = "did not fly";
             taken.station = "desk-1";
             held = {taken};
         }},
    };
    DayReader reader(f);
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        for (const char* task : {"03", "3", "04"}) {
            SCOPED_TRACE(task);
            const std::string whole = Said(ReadDay(f, loggers, task, {}, held));
            EXPECT_EQ(Said(reader.Read(loggers, task, {}, held)), whole);
        }
    }
}

}  // namespace
}  // namespace quorvel::test
