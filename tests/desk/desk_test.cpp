// What a desk records of the files it writes and how it shows the day: the
// save's competitor and task from its name, its checks for the task's
// window, the task of the day, and the day's table as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../flightlog/sample_flight.h"
#include "desk/daytask.h"
#include "desk/deskrecord.h"
#include "lists/lists.h"
#include "support/files.h"
#include "support/igc_write.h"
#include "support/zone_guard.h"

namespace quorvel::test {
namespace {

// Each row is task id, date, opening time and closing time, all as text. A row with the last three
// empty is a task without a window.
TaskList Tasks(std::vector<std::array<std::string, 4>> rows) {
    TaskList tasks;
    tasks.rows = std::move(rows);
    return tasks;
}

TEST(DayTask, TheTaskOfTheDayIsTheOneOpenedLast) {
    // The rows carry no time zone, so the zone is pinned: the expected times then hold on a
    // machine set to another one.
    const ZoneGuard utc("UTC");
    const TaskList tasks = Tasks({{"01", "2026/03/14", "10:00:00", "18:00:00"},
                                  {"02", "2026/03/15", "10:00:00", "18:00:00"},
                                  {"03", "", "", ""}});
    // Closing times play no part in these cases. At 20:00 on the 14th task 01 has been closed for
    // two hours, but 02 opens only at 10:00 on the 15th, so 01 stays. Before the first opening the
    // earliest task is taken.
    const struct {
        const char* what;
        CalTime now;
        const char* task;
    } cases[] = {
        {"before any window", On14(8, 0, 0), "01"},
        {"inside the first", On14(12, 0, 0), "01"},
        {"after the first closed", On14(20, 0, 0), "01"},
        {"inside the second", On15(11, 0, 0), "02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DefaultDayTask(tasks, c.now), c.task);
    }
    // A task without a window has no opening to compare, so a list of nothing else gives no task
    // of the day.
    EXPECT_EQ(DefaultDayTask(Tasks({{"03", "", "", ""}}), On15(11, 0, 0)), "");
    // Downloads are counted from the task's opening, 10:00 on the 15th for 02. Without a window
    // the limit is 0.
    EXPECT_EQ(DayOptionsFor(tasks, "02").downloadsSince, On15(10, 0, 0));
    EXPECT_EQ(DayOptionsFor(tasks, "03").downloadsSince, 0);
}

// A save's line names the task its file carries, not the other page's, with
// the checks of that task's window; a partial copy's line has the verdict it
// was given.
TEST(DeskRecorder, ASaveIsRecordedForTheTaskItsNameCarries) {
    const ZoneGuard utc("UTC");
    TempFolder folder;
    const TMlrLogData log = SampleFlight();
    const TaskList tasks = Tasks({{"02", "2026/03/14", "23:58:00", "23:59:59"}});
    // The range lies inside the task's window of 23:58:00 to 23:59:59. The file is really written,
    // because the recorder needs it on disk for the hash expected below.
    const IgcSaveResult save = SaveRangeAt(log, {"007", "02", "Ann"}, On14(23, 58, 50), On14(23, 59, 58),
                                           transferTime, folder.Path());
    ASSERT_TRUE(save.Saved());
    DeskRecorder recorder(folder.Path(), programWindow, "desk-1");
    // Two different tasks are handed over, and only 02 matches the saved file's name. A record
    // that showed 05 would have taken the wrong one.
    const SaveWho who{"007", "Ann", {"05", "02"}, {}};
    EXPECT_TRUE(
        recorder.Save(log, save.fileName, who, tasks, "COM3", "MLR-copy.igc", transferTime).Complete());
    const TrackVerdict partialVerdict = CheckTrack(log, std::nullopt, transferTime);
    // No file of this name was made in the folder. The write must still be complete: failing to
    // read the copy goes into the record's note and does not stop the record.
    EXPECT_TRUE(
        recorder.Copy(log, "MLR-part.igc", true, "COM3", partialVerdict, transferTime + 1).Complete());

    // Reads the records back from the folder, in the order of the two calls. The size is asserted
    // because the indexes below rely on it.
    const JournalsRead read = ReadJournals(folder.Path());
    ASSERT_EQ(read.records.size(), 2u);
    const LedgerRecord& s = read.records[0];
    EXPECT_EQ(s.kind, LedgerKind::Save);
    EXPECT_EQ(s.station, "desk-1");
    EXPECT_EQ(s.program, "quorvel");
    EXPECT_EQ(s.port, "COM3");
    EXPECT_EQ(s.loggerSerial, "012345");
    EXPECT_EQ(s.competitorId, "007");
    EXPECT_EQ(s.pilot, "Ann");
    EXPECT_EQ(s.task, "02");
    EXPECT_EQ(s.version, "1");
    EXPECT_EQ(s.source, "MLR-copy.igc");
    EXPECT_EQ(s.checks, VerdictFor(log, tasks, "02", transferTime).LedgerText());
    // Without this, the comparison above would also pass with both texts empty.
    EXPECT_FALSE(s.checks.empty());
    EXPECT_FALSE(s.sha256.empty());
    const LedgerRecord& p = read.records[1];
    EXPECT_EQ(p.kind, LedgerKind::Partial);
    EXPECT_EQ(p.checks, partialVerdict.LedgerText());
    // The file is gone: recorded all the same, with the cause.
    EXPECT_NE(p.note.find("not read back"), std::string::npos) << p.note;
}

TEST(DeskRecorder, WhatIsNotWrittenYetIsSaid) {
    // A write with no error and nothing pending has nothing to tell the operator.
    EXPECT_EQ(LedgerWriteText({}), "");
    LedgerWrite held;
    held.journal = std::make_error_code(std::errc::no_space_on_device);
    held.pending = 2;
    const std::string text = LedgerWriteText(held);
    EXPECT_NE(text.find("2 lines are kept"), std::string::npos) << text;
    // Here only the export failed, so the text must name the table that could not be replaced.
    LedgerWrite locked;
    locked.exported = std::make_error_code(std::errc::permission_denied);
    EXPECT_NE(LedgerWriteText(locked).find("downloads.csv can't be replaced now"), std::string::npos);
}

// Fills in what the table tests share, station desk-1 and task 03. Serial, hash, checks, note and
// source stay empty until a test sets them.
LedgerRecord Record(LedgerKind kind, const char* time, const char* id, const char* file) {
    LedgerRecord r;
    r.kind = kind;
    r.timeUtc = time;
    r.station = "desk-1";
    r.competitorId = id;
    r.task = "03";
    r.file = file;
    return r;
}

TEST(DayTableText, CountsFirstThenARowPerLogger) {
    LoggerList loggers;
    loggers.rows = {{"1001", "001", "Ann"}, {"1002", "002", "Bob"}, {"1003", "003", "Cid"}};
    // The copy names no competitor. Its serial 1001 leads through the logger list to Ann, whose
    // row then shows 10:00:00 as the download time.
    LedgerRecord copy = Record(LedgerKind::Copy, "2026-03-15T10:00:00Z", "", "MLR-1001.igc");
    copy.loggerSerial = "1001";
    // Two saves for one competitor and task: the later one counts and gives the row its findings.
    // The hashes aa and bb differ, so the row says that the fixes do too.
    LedgerRecord v1 = Record(LedgerKind::Save, "2026-03-15T10:01:00Z", "001", "001T03V1_Ann.igc");
    v1.fixesSha256 = "aa";
    LedgerRecord v2 = Record(LedgerKind::Save, "2026-03-15T10:02:00Z", "001", "001T03V2_Ann.igc");
    v2.fixesSha256 = "bb";
    v2.checks = "gap of 4 min at 12:31:05 in segment 2";
    // A mark accounts for a logger without any file: one saved and one absent make 2 of 3, and
    // Cid, with no record at all, is the one missing.
    LedgerRecord mark = Record(LedgerKind::Mark, "2026-03-15T12:00:00Z", "002", "");
    mark.note = "absent by Ann";
    const std::vector<DayFile> files{
        {"MLR-1001.igc", ""}, {"001T03V1_Ann.igc", ""}, {"001T03V2_Ann.igc", ""}};
    const DayTable table = BuildDay(loggers, "03", {copy, v1, v2, mark}, files);
    // Empty cells keep their tabs, so each row has eight columns; Cid's ends in four tabs.
    EXPECT_EQ(DayTableText(table),
              "2 of 3 accounted for in task 03: 1 saved, 1 absent; 1 missing\n"
              "Id\tPilot\tLogger\tState\tDownloaded (UTC)\tSaved\tFindings\tMark\n"
              "001\tAnn\t1001\tsaved\t10:00:00 desk-1\t001T03V2_Ann.igc (version 2 of 2 counts; their fixes "
              "differ)\tgap of 4 min at 12:31:05 in segment 2\t\n"
              "002\tBob\t1002\tabsent\t\t\t\tabsent by Ann (12:00:00 desk-1)\n"
              "003\tCid\t1003\tmissing\t\t\t\t\n");
}

// After the rows: the incomplete save that counts says so, and the logger
// the list does not hold is named with its download.
TEST(DayTableText, AnIncompleteSaveAndAnUnlistedLoggerSaySo) {
    LoggerList loggers;
    loggers.rows = {{"1001", "001", "Ann"}};
    // The record is an ordinary save and counts as saved; the partial file named as its source is
    // what makes the row say incomplete. No copy is recorded for logger 1001, so its download cell
    // stays empty.
    LedgerRecord save = Record(LedgerKind::Save, "2026-03-15T10:01:00Z", "001", "001T03V1_Ann.igc");
    save.source = "MLR-1001-20260315-100000-partial.igc";
    // Serial 4711 is in no row of the list, so it leaves the 1 of 1 unchanged and is counted
    // separately at the end of the first line.
    LedgerRecord stranger = Record(LedgerKind::Partial, "2026-03-15T10:05:00Z", "", "MLR-4711-partial.igc");
    stranger.loggerSerial = "4711";
    const std::vector<DayFile> files{{"001T03V1_Ann.igc", ""}, {"MLR-4711-partial.igc", ""}};
    const DayTable table = BuildDay(loggers, "03", {save, stranger}, files);
    EXPECT_EQ(
        DayTableText(table),
        "1 of 1 accounted for in task 03: 1 saved; none missing; 1 logger not in loggers.tsv not saved\n"
        "Id\tPilot\tLogger\tState\tDownloaded (UTC)\tSaved\tFindings\tMark\n"
        "001\tAnn\t1001\tsaved\t\t001T03V1_Ann.igc (incomplete)\t\t\n"
        "Logger 4711 is not in loggers.tsv: downloaded 10:05:00 desk-1, partial, not saved\n");
}

}  // namespace
}  // namespace quorvel::test
