// Manual selection of table rows, the Save conditions, the competitor id
// check, saving and the switch of the display zone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fileio/fileio.h"
#include "lists/lists.h"
#include "selection/selection.h"
#include "support/files.h"
#include "support/five_segment_flight.h"
#include "support/igc_write.h"
#include "support/zone_guard.h"
#include "task03.h"

namespace fs = std::filesystem;
using namespace quorvel;
using quorvel::test::FiveSegmentLog;
using quorvel::test::flightStart;
using quorvel::test::ReadFile;
using quorvel::test::WriteIgcAt;
using quorvel::test::ZoneGuard;

namespace {

// A text counts as a number when it is digits, with leading spaces allowed and nothing after them.
// A sign, a leading tab, a trailing space or a value above 2147483647 gives 0, as an empty text
// does. A caller therefore sees the same 0 for unreadable input of every kind, and has to treat 0
// as no number.
TEST(ReadNumber, IntegerTextsAndEverythingElse) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"7", 7},
        {"07", 7},
        {"  7", 7},
        {"+7", 0},
        {"-7", 0},
        {"999", 999},
        {"", 0},
        {" ", 0},
        {"7 ", 0},
        {"7a", 0},
        {"a7", 0},
        {"--", 0},
        {"???", 0},
        {"1.5", 0},
        {"0x7", 0},
        {"\t7", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"99999999999999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(ReadNumber(c.text), c.value);
    }
}

TEST(CompetitorId, LeavingTheFieldFormatsOrRejects) {
    struct Case {
        const char* text;
        const char* shown;
        bool valid;
    } cases[] = {
        {"7", "007", true},    {"007", "007", true},   {" 12", "012", true}, {"999", "999", true},
        {"1", "001", true},    {"1000", "???", false}, {"0", "???", false},  {"", "???", false},
        {"abc", "???", false}, {"???", "???", false},  {"-5", "???", false}, {"+5", "???", false},
        {"7 ", "???", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const CheckedId id = CheckCompetitorId(c.text);
        EXPECT_EQ(id.text, c.shown);
        EXPECT_EQ(id.valid, c.valid);
    }
}

// Every way of saving asks the same question and gets the same answer: the
// first condition that fails, in one order, worded once.
TEST(SavePolicy, OneOrderOfConditionsForEveryWayOfSaving) {
    using enum SaveRefusal;
    using Source = Competitor::Source;
    struct Case {
        SaveWay way;
        Source source;
        const char* id;
        const char* task;
        // Saving by rows must ignore the window: its cases pass with windowSet false and
        // rangeEmpty true.
        bool windowSet;
        bool rangeEmpty;
        std::int64_t points;
        // Only an automatic save is tried here without a copy on disk; it is then refused with
        // AsCompleted although all else is in order.
        bool copyOnDisk;
        SaveRefusal refusal;
    } cases[] = {
        {SaveWay::Rows, Source::Listed, "007", "03", false, true, 10, true, None},
        {SaveWay::Rows, Source::Typed, "1", "1", false, true, 10, true, None},
        {SaveWay::Rows, Source::Listed, "999", "99", false, true, 10, true, None},
        {SaveWay::Rows, Source::Listed, "007", "03", false, true, 0, true, NoPoints},
        {SaveWay::Rows, Source::Listed, "007", "--", false, true, 10, true, BadTask},
        {SaveWay::Rows, Source::Listed, "007", "00", false, true, 10, true, BadTask},
        {SaveWay::Rows, Source::Listed, "007", "100", false, true, 10, true, BadTask},
        {SaveWay::Rows, Source::Listed, "???", "03", false, true, 10, true, BadCompetitor},
        {SaveWay::Rows, Source::Typed, "1000", "03", false, true, 10, true, BadCompetitor},
        {SaveWay::Rows, Source::Unlisted, "???", "03", false, true, 10, true, NotListed},
        {SaveWay::TaskWindow, Source::Listed, "007", "03", true, false, 10, true, None},
        {SaveWay::TaskWindow, Source::Typed, "007", "03", true, false, 10, true, None},
        {SaveWay::TaskWindow, Source::Unlisted, "???", "03", true, false, 10, true, NotListed},
        {SaveWay::TaskWindow, Source::Listed, "007", "--", false, true, 0, true, NoWindow},
        {SaveWay::TaskWindow, Source::Listed, "007", "03", false, true, 0, true, NoWindow},
        {SaveWay::TaskWindow, Source::Listed, "007", "03", true, true, 0, true, NoSegment},
        {SaveWay::Automatic, Source::Listed, "007", "03", true, false, 10, true, None},
        {SaveWay::Automatic, Source::Typed, "007", "03", true, false, 10, true, NotListed},
        {SaveWay::Automatic, Source::Listed, "", "03", true, false, 10, true, BadCompetitor},
        {SaveWay::Automatic, Source::Listed, "007", "03", true, false, 10, false, AsCompleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("way ") + std::to_string(static_cast<int>(c.way)) + " id \"" + c.id +
                     "\" task \"" + c.task + "\" points " + std::to_string(c.points));
        // The way changes the answer for equal data: a typed "007" with task "03" and a set window
        // passes as TaskWindow but is NotListed as Automatic, which accepts a competitor only from
        // the list.
        EXPECT_EQ(
            CheckSave({c.way, c.source, c.id, c.task, c.windowSet, c.rangeEmpty, c.points, c.copyOnDisk}),
            c.refusal);
    }
}

// The logger's number goes into the NotListed text; the other refusals are worded without it.
// AsCompleted has no words, just like None, so an empty text does not prove that a save is
// allowed: test the SaveRefusal value for that.
TEST(SavePolicy, RefusalsInTheWindowsWords) {
    EXPECT_EQ(RefusalText(SaveRefusal::NotListed, "44444"), "logger 44444 not listed");
    EXPECT_EQ(RefusalText(SaveRefusal::BadCompetitor), "no valid competitor id");
    EXPECT_EQ(RefusalText(SaveRefusal::NoWindow), "choose a task window");
    EXPECT_EQ(RefusalText(SaveRefusal::NoSegment), "window selects no segment");
    EXPECT_EQ(RefusalText(SaveRefusal::None), "");
    EXPECT_EQ(RefusalText(SaveRefusal::AsCompleted), "");
}

TEST(SavePolicy, TheListNamesTheCompetitorBeforeAnythingTyped) {
    LoggerList loggers;
    // A row holds the logger's serial number, the competitor id and the pilot names; the lookup
    // goes by the serial number.
    loggers.rows = {{"1234", "007", "Ada Lovelace"}};
    const Competitor listed = ResolveCompetitor(loggers, "1234", std::string("042"), std::string("Typed"));
    EXPECT_EQ(listed.source, Competitor::Source::Listed);
    EXPECT_EQ(listed.id, "007");
    EXPECT_EQ(listed.names, "Ada Lovelace");
    // Logger 5678 is not in the list, so the typed id counts. Names that were not typed become
    // noPilotNames and do not make the competitor unlisted.
    const Competitor typed = ResolveCompetitor(loggers, "5678", std::string("042"), std::nullopt);
    EXPECT_EQ(typed.source, Competitor::Source::Typed);
    EXPECT_EQ(typed.id, "042");
    EXPECT_EQ(typed.names, noPilotNames);
    // With neither a list row nor a typed id the result carries the placeholder noCompetitorId, so
    // the source has to be looked at before the id is used.
    const Competitor unlisted = ResolveCompetitor(loggers, "5678");
    EXPECT_EQ(unlisted.source, Competitor::Source::Unlisted);
    EXPECT_EQ(unlisted.id, noCompetitorId);
}

// Under UTC the expected texts follow directly from flightStart, although the tests ask for local
// time with the last argument of UpdateManual and SetTaskWindow. The state starts with task 03 and
// competitor 007, which the file name 007T03V1.igc below shows.
class ManualSelectionTest : public ::testing::Test {
protected:
    ZoneGuard zone_{"UTC"};
    SelectionState state_ = test::ForTask03();
};

// Rows count from 1 and both ends belong to the selection. It begins with the first point of row 2
// at 1200 s and ends with the last of row 4: 5000 + 99 = 5099 s, or 11:24:59. The points are those
// of the segments, 600 + 300 + 100 = 1000, and the blind gaps between them add none.
TEST_F(ManualSelectionTest, RowsTwoToFourSpanTheirSegmentsAndSumThem) {
    const TMlrLogData log = FiveSegmentLog();
    ASSERT_EQ(log.segments.size(), 5u);
    ASSERT_TRUE(state_.UpdateManual(log, 2, 4, true));
    EXPECT_EQ(state_.man.from, flightStart + 1200);
    EXPECT_EQ(state_.man.to, flightStart + 5099);
    EXPECT_EQ(state_.man.fromText, "2026/07/15  10:20:00");
    EXPECT_EQ(state_.man.toText, "2026/07/15  11:24:59");
    EXPECT_EQ(state_.man.pointsText, "1000");
    EXPECT_EQ(state_.man.eventsText, "3");
    EXPECT_TRUE(state_.man.saveEnabled);
}

// The open segment can still grow, so a selection must not depend on it. The bottom row 3 is
// pulled back to row 2, whose last point is at 1200 + 599 = 1799 s.
TEST_F(ManualSelectionTest, SelectionReachingTheOpenSegmentStopsAtTheLastClosedOne) {
    // Three runs arrived, the third still open: rows 1 and 2 are closed.
    const TMlrLogData log = FiveSegmentLog(false, 3);
    ASSERT_EQ(log.segments.size(), 2u);
    ASSERT_TRUE(state_.UpdateManual(log, 2, 3, true));
    EXPECT_EQ(state_.man.from, flightStart + 1200);
    EXPECT_EQ(state_.man.to, flightStart + 1799);
    EXPECT_EQ(state_.man.pointsText, "600");
    EXPECT_EQ(state_.man.eventsText, "2");

    // The open row alone selects the last closed segment too.
    ASSERT_TRUE(state_.UpdateManual(log, 3, 3, true));
    // Here the top row is pulled back as well, from 3 to 2; otherwise the range would start after
    // its own end.
    EXPECT_EQ(state_.man.from, flightStart + 1200);
}

TEST_F(ManualSelectionTest, NoClosedSegmentChangesNothing) {
    const TMlrLogData full = FiveSegmentLog();
    ASSERT_TRUE(state_.UpdateManual(full, 1, 1, true));
    // A copy, since the call below works on state_.man itself and could otherwise be compared only
    // with its own result.
    const ManualSelection before = state_.man;

    const TMlrLogData open = FiveSegmentLog(false, 1);
    ASSERT_TRUE(open.segments.empty());
    // False means that there was nothing to select, and the earlier selection must survive whole,
    // its Save state included.
    EXPECT_FALSE(state_.UpdateManual(open, 1, 2, true));
    EXPECT_EQ(state_.man.from, before.from);
    EXPECT_EQ(state_.man.to, before.to);
    EXPECT_EQ(state_.man.pointsText, before.pointsText);
    EXPECT_EQ(state_.man.saveEnabled, before.saveEnabled);
}

// UpdateManual returns true when rows were selected, which says nothing about saving. Task and id
// are read during the call, so they are set before it.
TEST_F(ManualSelectionTest, NoTaskOrNoCompetitorKeepsSaveDisabledWhateverTheRows) {
    const TMlrLogData log = FiveSegmentLog();
    for (const auto& [task, id] : {std::pair{"--", "007"}, std::pair{"03", "???"}, std::pair{"--", "???"}}) {
        for (int top = 1; top <= 5; ++top) {
            SCOPED_TRACE(std::string(task) + " " + id + " row " + std::to_string(top));
            state_.manTask = task;
            state_.competitorId = id;
            ASSERT_TRUE(state_.UpdateManual(log, top, 5, true));
            EXPECT_FALSE(state_.man.saveEnabled);
        }
    }
}

TEST_F(ManualSelectionTest, SavingTwiceGivesTwoVersionsOfTheSameRange) {
    TMlrLogData log = FiveSegmentLog();
    // The process id keeps test programs running side by side out of each other's folder. The
    // folder is emptied first because a leftover V1 file would shift the expected version numbers.
    const fs::path dir = fs::temp_directory_path() / ("quorvel-select-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The id enters the file name as it stands, without padding: 7T03V1 here, against 007T03V1 for
    // the default id.
    state_.competitorId = "7";
    ASSERT_TRUE(state_.UpdateManual(log, 2, 4, true));
    // Both saves and the expected text use this one moment, so the bytes can be compared whole.
    const CalTime now = flightStart + 86400;

    // The names are set after the rows were selected and still reach the file, so SaveManual reads
    // them when it saves. The space becomes an underscore in the file name, while the text inside
    // is expected with "Pilot One".
    state_.pilotNames = "Pilot One";
    const IgcSaveResult first = state_.SaveManual(log, now, dir);
    const IgcSaveResult second = state_.SaveManual(log, now, dir);
    EXPECT_TRUE(first.Saved());
    EXPECT_TRUE(second.Saved());
    EXPECT_EQ(first.fileName, "7T03V1_Pilot_One.igc");
    EXPECT_EQ(second.fileName, "7T03V2_Pilot_One.igc");

    // Both hold exactly rows 2 to 4, with the competitor and task written in.
    const TMlrLogData expectedLog = FiveSegmentLog();
    std::ostringstream expected;
    ASSERT_TRUE(WriteIgcAt(expected, expectedLog, {"7", "03", "Pilot One"}, flightStart + 1200,
                           flightStart + 5099, now));
    EXPECT_EQ(ReadFile(dir / "7T03V1_Pilot_One.igc"), expected.str());
    EXPECT_EQ(ReadFile(dir / "7T03V2_Pilot_One.igc"), expected.str());
    fs::remove_all(dir);
}

// The result names the file it tried to write even when the save fails, so that the message can
// mention it. Selection and Save button stay as they were, and the user can try again without
// selecting anew.
TEST_F(ManualSelectionTest, AFailedSaveSaysSoAndKeepsTheSelection) {
    TMlrLogData log = FiveSegmentLog();
    ASSERT_TRUE(state_.UpdateManual(log, 1, 1, true));
    const IgcSaveResult r = state_.SaveManual(log, flightStart, "/nonexistent/quorvel/folder");
    EXPECT_FALSE(r.Saved());
    EXPECT_EQ(r.fileName, "007T03V1.igc");
    EXPECT_EQ(WithCause("not saved", r.error),
              std::string("not saved: ") + quorvel::test::missingFolderCause);
    EXPECT_TRUE(state_.man.saveEnabled);
    EXPECT_EQ(state_.man.from, flightStart);
}

TEST_F(ManualSelectionTest, ResetForgetsTheEarlierLogsTimesAndDisablesBothSaves) {
    const TMlrLogData log = FiveSegmentLog();
    TaskList tasks;
    tasks.rows = {{"03", "2026/07/15", "10:05:00", "10:25:00"}};
    ASSERT_TRUE(state_.UpdateManual(log, 1, 2, true));
    // The window has to be set before UpdateTask looks for segments in it. From 10:05 to 10:25 it
    // meets the first run, which ends at 10:09:59, and the second, which starts at 10:20:00.
    state_.SetTaskWindow(tasks, true);
    ASSERT_EQ(state_.UpdateTask(log, true), SelectionState::TaskUpdate::Selected);
    ASSERT_TRUE(state_.man.saveEnabled);
    ASSERT_TRUE(state_.task.saveEnabled);

    state_.Reset();
    EXPECT_EQ(state_.man.from, 0);
    EXPECT_EQ(state_.man.to, 0);
    EXPECT_EQ(state_.man.fromText, "");
    EXPECT_EQ(state_.man.pointsText, "");
    EXPECT_FALSE(state_.man.saveEnabled);
    EXPECT_FALSE(state_.task.saveEnabled);
    EXPECT_EQ(state_.task.pointsText, "");
    // The window comes from the task list and stays.
    EXPECT_EQ(state_.task.fromText, "10:05:00");

    // The new logger's track has no closed segment yet: still nothing to save.
    const TMlrLogData fresh = FiveSegmentLog(false, 1);
    // Since UpdateManual leaves the state alone when no segment is closed, it is Reset that must
    // have disabled Save; otherwise the earlier log's range could be saved from the new log.
    EXPECT_FALSE(state_.UpdateManual(fresh, 1, 2, true));
    EXPECT_FALSE(state_.man.saveEnabled);
}

// Berlin is two hours ahead of UTC in July, so row 2, at 10:20:00 UTC, shows as 12:20:00. The task
// list's times are read as local too: 12:05:00 there is the moment 10:05:00 UTC. The switch
// changes how these moments are shown, not the moments.
TEST(DisplayZone, SwitchingRewritesTheTimesThatAreSet) {
    ZoneGuard zone("Europe/Berlin");
    const TMlrLogData log = FiveSegmentLog();
    TaskList tasks;
    tasks.rows = {{"03", "2026/07/15", "12:05:00", "12:25:00"}};
    SelectionState state;
    state.manTask = "03";
    state.competitorId = "007";
    ASSERT_TRUE(state.UpdateManual(log, 2, 4, true));
    // SetTaskWindow finds its row in the list by windowTask, so this comes first.
    state.windowTask = "03";
    state.SetTaskWindow(tasks, true);
    EXPECT_EQ(state.man.fromText, "2026/07/15  12:20:00");
    EXPECT_EQ(state.task.fromText, "12:05:00");

    state.ShowZone(false);
    EXPECT_EQ(state.man.fromText, "2026/07/15  10:20:00");
    EXPECT_EQ(state.man.toText, "2026/07/15  11:24:59");
    EXPECT_EQ(state.task.dateText, "2026/07/15");
    EXPECT_EQ(state.task.fromText, "10:05:00");
    EXPECT_EQ(state.task.toText, "10:25:00");

    // Unset times stay empty.
    SelectionState empty;
    empty.ShowZone(false);
    EXPECT_EQ(empty.man.fromText, "");
    EXPECT_EQ(empty.task.dateText, "");
}

// Tasks are matched as text, not as numbers: "5" does not find "05" and becomes "--", which the
// Save check refuses as a bad task. The row without a number is kept as the empty item and sorts
// to the front.
TEST(TaskChoice, NumbersComeSortedOnceEachAndAnUnknownTextBecomesNoTask) {
    TaskList tasks;
    tasks.rows = {{"05", "", "", ""}, {"02", "", "", ""}, {"", "", "", ""}, {"02", "", "", ""}};
    const auto items = TaskNumbers(tasks);
    EXPECT_EQ(items, (std::vector<std::string>{"", "02", "05"}));
    EXPECT_EQ(PickTask(items, "05"), "05");
    EXPECT_EQ(PickTask(items, "07"), "--");
    EXPECT_EQ(PickTask(items, "5"), "--");
}

}  // namespace
