// Task windows from the task list: conversion of local dates and times, the
// segments a window selects, and what a bad entry leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lists/lists.h"
#include "selection/selection.h"
#include "support/five_segment_flight.h"
#include "support/igc_write.h"
#include "support/zone_guard.h"
#include "task03.h"

namespace fs = std::filesystem;
using namespace quorvel;
using quorvel::test::FiveSegmentLog;
using quorvel::test::flightStart;
using quorvel::test::WriteIgcAt;
using quorvel::test::ZoneGuard;
using TaskUpdate = SelectionState::TaskUpdate;

namespace {

// Covers the path from a task list's local dates and times to the segments a log yields for them.
// A test fills the list's rows, calls SetTaskWindow to look up the chosen task and convert its
// entry, then calls UpdateTask to lay that window over the log. Both leave their results in the
// state's task member, where the tests read times, display texts, rows, counts and the save flag.
// The LocalTaskTime tests at the end need no log: they check the conversion and its display in a
// zone with summer time.
constexpr CalTime Utc(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    return DaysFromCivil(y, m, d) * 86400 + hh * 3600 + mm * 60 + ss;
}

// Each test gets a fresh fixture, so changes to the list or the selection don't leak between
// tests. zone_ is declared first so that UTC is in force before the other members are built and
// until after they are gone. In UTC the list's local times equal the log's times.
class TaskWindowTest : public ::testing::Test {
protected:
    // The log's segments (UTC): 10:00:00-10:09:59, 10:20:00-10:29:59,
    // 11:00:00-11:04:59, 11:23:20-11:24:59, 12:00:00-12:00:59.
    ZoneGuard zone_{"UTC"};
    TMlrLogData log_ = FiveSegmentLog();
    TaskList tasks_;
    SelectionState state_ = test::ForTask03();

    // Replaces the whole list, then sets the window before updating, because UpdateTask works on
    // the window that SetTaskWindow left. state_ is kept between calls, so in a loop over cases
    // each selection must fully overwrite the one before.
    TaskUpdate Select(const char* date, const char* start, const char* finish) {
        // The row for 01 is valid but lies on the day before the flight; a lookup that took the
        // first row instead of the matching one would select nothing.
        tasks_.rows = {{"01", "2026/07/14", "08:00:00", "09:00:00"}, {"03", date, start, finish}};
        state_.SetTaskWindow(tasks_, true);
        return state_.UpdateTask(log_, true);
    }
};

// A segment counts as selected when it starts no later than the window's finish and ends no
// earlier than its start, both ends included. From 10:09:59 to 11:00:00 therefore takes segment 1
// by its last second and segment 3 by its first: 600 + 600 + 300 = 1500 points.
TEST_F(TaskWindowTest, WindowsSelectWholeOverlappingSegments) {
    struct Case {
        const char* name;
        const char* start;
        const char* finish;
        // Rows count from 1. With nothing selected both stay at 1, so only the zero counts and the
        // disabled save tell that case from a real selection of segment 1.
        int firstRow, lastRow;
        const char* points;
        const char* events;
        bool save;
        // These are the ends of the selected segments, not of the window: 10:05 to 10:25 gives
        // 10:00:00 to 10:29:59, which is flightStart to flightStart + 1799. Both are 0 when
        // nothing is selected.
        CalTime savedFrom, savedTo;
    } cases[] = {
        {"inside the blind gap after segment 1", "10:11:00", "10:18:00", 1, 1, "0", "0", false, 0, 0},
        {"end of segment 1 and start of segment 2", "10:05:00", "10:25:00", 1, 2, "1200", "3", true,
         flightStart, flightStart + 1799},
        {"part of one segment", "11:01:00", "11:02:00", 3, 3, "300", "0", true, flightStart + 3600,
         flightStart + 3899},
        {"from equal to a finish, to equal to a start", "10:09:59", "11:00:00", 1, 3, "1500", "3", true,
         flightStart, flightStart + 3899},
        {"after the last segment", "13:00:00", "14:00:00", 1, 1, "0", "0", false, 0, 0},
        // Past midnight: the finish is taken on the start's date, so the
        // window ends before it begins and no segment reaches across it...
        {"finish before start", "10:30:00", "10:05:00", 1, 1, "0", "0", false, 0, 0},
        // ...unless one segment spans from before the finish to after the start.
        {"finish before start inside one segment", "10:05:00", "10:04:00", 1, 1, "600", "1", true,
         flightStart, flightStart + 599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A window that meets no segment still returns Selected; NoWindow is for an entry that
        // gives no window at all.
        ASSERT_EQ(Select("2026/07/15", c.start, c.finish), TaskUpdate::Selected);
        EXPECT_EQ(state_.task.firstRow, c.firstRow);
        EXPECT_EQ(state_.task.lastRow, c.lastRow);
        EXPECT_EQ(state_.task.pointsText, c.points);
        EXPECT_EQ(state_.task.eventsText, c.events);
        EXPECT_EQ(state_.task.saveEnabled, c.save);
        EXPECT_EQ(state_.task.range.firstTime, c.savedFrom);
        EXPECT_EQ(state_.task.range.lastTime, c.savedTo);
        EXPECT_EQ(state_.task.dateText, "2026/07/15");
        EXPECT_EQ(state_.task.fromText, c.start);
        EXPECT_EQ(state_.task.toText, c.finish);
    }
}

// The cases share one state_, so a start left over from an earlier case would show up in the next
// one that expects none.
TEST_F(TaskWindowTest, BadEntriesLeaveNoWindow) {
    struct Case {
        const char* name;
        const char* date;
        const char* start;
        const char* finish;
        bool startSet;  // a bad finish leaves the start shown
    } cases[] = {
        {"month 13", "2026/13/15", "10:00:00", "11:00:00", false},
        {"month 00", "2026/00/15", "10:00:00", "11:00:00", false},
        {"day 32", "2026/07/32", "10:00:00", "11:00:00", false},
        {"30 February", "2026/02/30", "10:00:00", "11:00:00", false},
        {"hour 25", "2026/07/15", "25:00:00", "26:00:00", false},
        {"minute 60", "2026/07/15", "10:60:00", "11:00:00", false},
        {"second 60", "2026/07/15", "10:00:60", "11:00:00", false},
        {"letters in the date", "2026/ab/15", "10:00:00", "11:00:00", false},
        {"letters in the start", "2026/07/15", "1x:00:00", "11:00:00", false},
        {"untouched date cell", "    /  /  ", "10:00:00", "11:00:00", false},
        {"untouched start cell", "2026/07/15", "  :  :  ", "11:00:00", false},
        {"empty date", "", "10:00:00", "11:00:00", false},
        {"empty finish", "2026/07/15", "10:00:00", "", false},
        {"short date", "2026/7/15", "10:00:00", "11:00:00", false},
        {"before 1970", "1969/12/31", "10:00:00", "11:00:00", false},
        {"hour 25 in the finish", "2026/07/15", "10:00:00", "25:00:00", true},
        {"letters in the finish", "2026/07/15", "10:00:00", "ab:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Select(c.date, c.start, c.finish), TaskUpdate::NoWindow);
        // The prompt replaces the counts, which keeps "0" free for a valid window without points.
        EXPECT_EQ(state_.task.pointsText, "Window?");
        EXPECT_EQ(state_.task.eventsText, "Window?");
        EXPECT_FALSE(state_.task.saveEnabled);
        EXPECT_EQ(state_.task.to, 0);
        EXPECT_EQ(state_.task.toText, "");
        // A time of 0 stands for "not set". An empty finish differs from a malformed one here:
        // with "" the start is dropped too, while with "25:00:00" the start and its texts stay.
        EXPECT_EQ(state_.task.from != 0, c.startSet);
        EXPECT_EQ(state_.task.dateText.empty(), !c.startSet);
        EXPECT_EQ(state_.task.fromText.empty(), !c.startSet);
    }
}

TEST_F(TaskWindowTest, MissingTaskOrNoTaskLeavesNoWindow) {
    tasks_.rows = {{"03", "2026/07/15", "10:00:00", "11:00:00"}};
    // Task numbers are matched as exact text, so neither "3" nor "03 " finds the row "03".
    for (const char* task : {"04", "3", "03 ", "--", ""}) {
        SCOPED_TRACE(std::string("task \"") + task + "\"");
        state_.windowTask = task;
        state_.SetTaskWindow(tasks_, true);
        EXPECT_EQ(state_.UpdateTask(log_, true), TaskUpdate::NoWindow);
        EXPECT_EQ(state_.task.dateText, "");
        EXPECT_FALSE(state_.task.saveEnabled);
    }
}

// One blank in place of a leading zero is read as that zero, and the text shown afterwards is
// padded again. A field left wholly blank is refused, as the bad entries above show.
TEST_F(TaskWindowTest, ALeadingBlankInAFieldIsAccepted) {
    ASSERT_EQ(Select("2026/07/15", " 9:59:00", "10:01:00"), TaskUpdate::Selected);
    // flightStart is 10:00:00, so 09:59:00 lies 60 seconds before it.
    EXPECT_EQ(state_.task.from, flightStart - 60);
    EXPECT_EQ(state_.task.fromText, "09:59:00");
}

TEST_F(TaskWindowTest, ValidWindowStillNeedsTaskAndCompetitorForSave) {
    // The list has a row for 00 as well, so that its window is found and only the rule for saving
    // can refuse it.
    tasks_.rows = {{"03", "2026/07/15", "10:05:00", "10:25:00"},
                   {"00", "2026/07/15", "10:05:00", "10:25:00"}};
    struct Case {
        const char* task;
        const char* id;
        bool save;
    } cases[] = {{"03", "007", true}, {"03", "???", false}, {"00", "007", false}, {"03", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " " + c.id);
        state_.windowTask = c.task;
        state_.competitorId = c.id;
        state_.SetTaskWindow(tasks_, true);
        // The selection itself doesn't depend on the competitor or on the task being one that can
        // be saved: each case finds the same two segments with 1200 points.
        ASSERT_EQ(state_.UpdateTask(log_, true), TaskUpdate::Selected);
        EXPECT_EQ(state_.task.pointsText, "1200");
        EXPECT_EQ(state_.task.saveEnabled, c.save);
    }
}

TEST_F(TaskWindowTest, NothingChangesUntilTheDownloadIsComplete) {
    ASSERT_EQ(Select("2026/07/15", "10:05:00", "10:25:00"), TaskUpdate::Selected);
    // A copy, since a reference would follow the very changes this test looks for.
    const TaskSelection before = state_.task;
    tasks_.rows = {{"03", "2026/07/15", "11:01:00", "11:02:00"}};
    state_.SetTaskWindow(tasks_, true);
    // The list now asks for 11:01 to 11:02, which on a complete log would give 300 points in row
    // 3. With false the earlier counts and rows must stay.
    EXPECT_EQ(state_.UpdateTask(log_, false), TaskUpdate::Unchanged);
    EXPECT_EQ(state_.task.pointsText, before.pointsText);
    EXPECT_EQ(state_.task.firstRow, before.firstRow);
    EXPECT_EQ(state_.task.lastRow, before.lastRow);
}

TEST_F(TaskWindowTest, SaveWritesTheWholeSegmentsUnderTheTaskNumber) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("quorvel-task-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(Select("2026/07/15", "10:05:00", "10:25:00"), TaskUpdate::Selected);
    // Set after the selection was made: the file name must carry the competitor as it stands when
    // saving.
    state_.competitorId = "012";
    // A fixed time one day after the flight, passed again to WriteIgcAt below, keeps the two texts
    // comparable on whatever day the test runs.
    const IgcSaveResult r = state_.SaveTask(log_, flightStart + 86400, dir);
    ASSERT_TRUE(r.Saved()) << r.error.message();
    EXPECT_EQ(r.fileName, "012T03V1.igc");

    // Built anew, so that nothing SaveTask might do to log_ can reach the expected text.
    const TMlrLogData expectedLog = FiveSegmentLog();
    std::ostringstream expected;
    ASSERT_TRUE(WriteIgcAt(expected, expectedLog, {"012", "03", ""}, flightStart, flightStart + 1799,
                           flightStart + 86400));
    std::ostringstream actual;
    {
        // Closed before the folder goes: Windows removes no open file.
        std::ifstream in(dir / "012T03V1.igc", std::ios::binary);
        // Binary mode above keeps the line ends as stored. If the file can't be opened, actual
        // stays empty and the comparison fails.
        actual << in.rdbuf();
    }
    EXPECT_EQ(actual.str(), expected.str());
    fs::remove_all(dir);
}

// Task times are local; the zone's own rules for each date decide the
// offset, so a winter and a summer task are each converted right.
TEST(LocalTaskTime, SummerTimeFollowsTheDate) {
    ZoneGuard zone("Europe/Berlin");
    struct Case {
        const char* date;
        const char* time;
        // Empty for a local time that doesn't exist. Around the change on 29 March, 01:59:59 is
        // still one hour ahead and 03:00:00 already two, so in UTC they are 00:59:59 and 01:00:00,
        // a single second apart.
        std::optional<CalTime> utc;
    } cases[] = {
        {"2026/01/15", "12:00:00", Utc(2026, 1, 15, 11, 0, 0)},
        {"2026/07/15", "12:00:00", Utc(2026, 7, 15, 10, 0, 0)},
        {"2026/03/29", "01:59:59", Utc(2026, 3, 29, 0, 59, 59)},
        {"2026/03/29", "03:00:00", Utc(2026, 3, 29, 1, 0, 0)},
        {"2026/03/29", "02:30:00", std::nullopt},  // skipped when the clocks go forward
        {"2026/10/25", "12:00:00", Utc(2026, 10, 25, 11, 0, 0)},
        {"2040/07/15", "12:00:00", Utc(2040, 7, 15, 10, 0, 0)},  // past 2038
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time);
        EXPECT_EQ(LocalTaskTime(c.date, c.time), c.utc);
    }
}

TEST(LocalTaskTime, TheWindowIsShownInTheDisplayZone) {
    ZoneGuard zone("Europe/Berlin");
    TaskList tasks;
    tasks.rows = {{"05", "2026/07/15", "01:00:00", "01:30:00"}};
    SelectionState state;
    state.windowTask = "05";
    // SetTaskWindow alone fills the times and texts, without a log or UpdateTask. The flag picks
    // only the zone for display; the list's entry is read as local time even with false, so 01:00
    // in Berlin becomes 23:00 UTC.
    state.SetTaskWindow(tasks, false);
    EXPECT_EQ(state.task.from, Utc(2026, 7, 14, 23, 0, 0));
    // In UTC the window falls on the day before the list's date.
    EXPECT_EQ(state.task.dateText, "2026/07/14");
    EXPECT_EQ(state.task.fromText, "23:00:00");
    EXPECT_EQ(state.task.toText, "23:30:00");
    state.SetTaskWindow(tasks, true);
    EXPECT_EQ(state.task.dateText, "2026/07/15");
    EXPECT_EQ(state.task.fromText, "01:00:00");
}

}  // namespace
