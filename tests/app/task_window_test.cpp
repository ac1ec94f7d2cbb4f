// The task-window page, and the switch between UTC and local time.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "editors/taskwindowsdlg.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

// Each test starts a window and works its task page, mostly on a downloaded flight of five
// segments. Choosing a task number selects the table rows its time window touches, fills the
// page's fields and decides whether Save is enabled. The page in front decides whose selection the
// table shows, so tests bring up the right page before typing or clicking. The expected numbers
// rest on segments of 600, 600, 300, 100 and 60 points, with starts at 12:00:00, 12:20:00 and
// 13:00:00 local for the first three and 14:00:00 for the last.
class TaskWindow : public SelectionWindow {
protected:
    void ShowTaskPage() { window->SelectionControl->setCurrentWidget(Pages().TabTask); }
    // Rows count from 1 here, as segments do, while CellText counts from 0; columns stay 0-based,
    // with the start time in 1 and the finish in 2.
    QString Cell(int row, int column) const { return CellText(*window->SegmentsGrid, row - 1, column); }
};

TEST_F(TaskWindow, WindowsSelectTheWholeSegmentsTheyOverlap) {
    Download();
    ShowTaskPage();
    struct Case {
        const char* task;
        const char* date;
        const char* from;
        const char* to;
        // Text rather than a number, because the field reads "Window?" when the task gives no
        // complete window.
        const char* points;
        const char* events;
        std::vector<int> rows;
        bool save;
    };
    // Reversed times take the short way round. Task 03 crosses midnight and finds nothing, where
    // 01:00 to 23:00 would hold the whole flight; task 04 is read as 12:02 to 12:08 and finds
    // segment 1 alone, where running on to the next day would take all five.
    const Case cases[] = {
        {"01", "2026/07/15", "12:12:00", "12:18:00", "0", "0", {1}, false},
        {"02", "2026/07/15", "12:05:00", "12:25:00", "1200", "3", {1, 2}, true},
        {"03", "2026/07/15", "23:00:00", "01:00:00", "0", "0", {1}, false},
        {"04", "2026/07/15", "12:08:00", "12:02:00", "600", "1", {1}, true},
        {"05", "", "", "", "Window?", "Window?", {1}, false},
        {"06", "", "", "", "Window?", "Window?", {1}, false},
        {"07", "", "", "", "Window?", "Window?", {1}, false},
        {"08", "", "", "", "Window?", "Window?", {1}, false},
        {"09", "2026/07/15", "12:00:00", "", "Window?", "Window?", {1}, false},
        {"10", "2026/07/15", "12:58:00", "13:30:00", "400", "1", {3, 4}, true},
        {"42", "", "", "", "Window?", "Window?", {3, 4}, false},
    };
    // The order of the cases matters, as one window runs them all without a reset. A complete
    // window that meets no segment goes back to row 1, as 03 does after 02, but an incomplete one
    // leaves the rows as they were: 42 still has rows 3 and 4 from task 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        TypeInto(Pages().WindowTask, c.task);
        EXPECT_EQ(Pages().Date->text(), c.date);
        EXPECT_EQ(Pages().TimeFrom->text(), c.from);
        EXPECT_EQ(Pages().TimeTo->text(), c.to);
        EXPECT_EQ(Pages().TimePoints->text(), c.points);
        EXPECT_EQ(Pages().TimeEvents->text(), c.events);
        EXPECT_EQ(SelectedRows(), c.rows);
        EXPECT_EQ(Pages().TimeSave->isEnabled(), c.save);
    }
}

TEST_F(TaskWindow, SavesTheOverlappedSegmentsWholeAndHoldsTheRows) {
    Download();
    ShowTaskPage();
    TypeInto(Pages().WindowTask, "02");
    ASSERT_EQ(SelectedRows(), (std::vector<int>{1, 2}));

    // The operator cannot move the task page's selection.
    ClickRow(4);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2}));
    window->SegmentsGrid->setFocus();
    // The arrow key is a second way to move a table selection, so it is tried apart from the
    // mouse.
    QTest::keyClick(window->SegmentsGrid, Qt::Key_Down);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2}));

    ASSERT_TRUE(Pages().TimeSave->isEnabled());
    QTest::mouseClick(Pages().TimeSave, Qt::LeftButton);
    const std::string name = SavedName();
    ASSERT_EQ(name, "007T02V1_Ada_Lovelace.igc") << window->InfoPanel->text().toStdString();
    // The window runs from 12:05 to 12:25, yet the file must run from 12:00:00 to 12:29:59,
    // because segments are never cut at the window's edges.
    EXPECT_EQ(ReadFile(name), Expected("02", Segment(1).start, Segment(2).finish));

    // A click on the task page hands its rows to the manual page.
    window->SelectionControl->setCurrentWidget(Pages().TabMan);
    EXPECT_EQ(Pages().ManTask->currentText(), "02");
    EXPECT_EQ(Pages().ManPoints->text(), "1200");
    EXPECT_TRUE(Pages().ManSave->isEnabled());
}

TEST_F(TaskWindow, PagesHandTheirTaskNumberOver) {
    Download();
    // The manual page's task is taken when the task list has it...
    TypeInto(Pages().ManTask, "10");
    ShowTaskPage();
    EXPECT_EQ(Pages().WindowTask->currentText(), "10");
    // Segments 3 and 4 together: 300 + 100 points.
    EXPECT_EQ(Pages().TimePoints->text(), "400");
    EXPECT_EQ(SelectedRows(), (std::vector<int>{3, 4}));
    // ...and the manual page's own rows come back with the manual page.
    window->SelectionControl->setCurrentWidget(Pages().TabMan);
    ClickRow(5);
    EXPECT_EQ(Pages().ManTask->currentText(), "10");
    // No task 77 is in the list, though the manual page accepts the number.
    TypeInto(Pages().ManTask, "77");
    // ...else the task page shows none.
    ShowTaskPage();
    EXPECT_EQ(Pages().WindowTask->currentText(), "--");
    EXPECT_EQ(Pages().TimePoints->text(), "Window?");
    EXPECT_EQ(Pages().Date->text(), "");
    EXPECT_FALSE(Pages().TimeSave->isEnabled());
}

TEST_F(TaskWindow, AnIdTypedOnTheManualPageLeavesItsRowsAlone) {
    // The list must be emptied before the new window is built, so that the logger is unlisted and
    // its id has to be typed.
    WriteFile(Folder() + "/loggers.tsv", "");
    window = std::make_unique<TMainForm>(Options(), prompts, &clock);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Download();
    ShowTaskPage();
    TypeInto(Pages().WindowTask, "02");
    window->SelectionControl->setCurrentWidget(Pages().TabMan);
    // These rows differ from the 1 and 2 of task 02, so a task page selection leaking into the
    // table would show up below as 1200 points instead of 100 + 60.
    SelectRows(4, 5);
    TypeInto(Pages().ManTask, "05");
    // The unlisted logger's id, typed: both pages follow it, the table
    // keeps showing what the manual Save writes.
    window->CompetNo->setText("12");
    EXPECT_TRUE(Pages().ManSave->isEnabled());
    EXPECT_TRUE(Pages().TimeSave->isEnabled());
    EXPECT_EQ(SelectedRows(), (std::vector<int>{4, 5}));
    EXPECT_EQ(Pages().ManPoints->text(), "160");
}

TEST_F(TaskWindow, TaskNumbersAreSortedOnceEachAndAVanishedChoiceIsDropped) {
    ShowTaskPage();
    // The task list read again, as its editor's Cancel does.
    const auto readTasks = [this](const std::string& bytes) {
        WriteFile(Folder() + "/tasks.tsv", bytes);
        window->TaskWindowsDlg()->LoadTasks();
    };
    const std::string window02 = "02\t2026/07/15\t12:05:00\t12:25:00\r\n";
    // Out of order, with 01 twice and one row without a number.
    readTasks("03\t\t\t\r\n01\t\t\t\r\n\t\t\t\r\n" + window02 + "01\t\t\t\r\n");
    QStringList items;
    for (int i = 0; i < Pages().WindowTask->count(); ++i) items.append(Pages().WindowTask->itemText(i));
    EXPECT_EQ(items, (QStringList{"", "01", "02", "03"}));
    EXPECT_EQ(Pages().WindowTask->currentText(), "--");

    TypeInto(Pages().WindowTask, "02");
    EXPECT_EQ(Pages().TimeFrom->text(), "12:05:00");
    // Task 02 is still in the file, so the choice and its times survive the reload; the next
    // reload leaves it out.
    readTasks(window02 + "04\t\t\t\r\n");
    EXPECT_EQ(Pages().WindowTask->currentText(), "02");
    EXPECT_EQ(Pages().TimeFrom->text(), "12:05:00");
    readTasks("04\t\t\t\r\n");
    EXPECT_EQ(Pages().WindowTask->currentText(), "--");
    EXPECT_EQ(Pages().TimeFrom->text(), "");
    EXPECT_EQ(Pages().TimePoints->text(), "Window?");
}

TEST_F(TaskWindow, UtcAfterTheDownloadRewritesEveryTimeShown) {
    Download();
    // Made on the manual page before leaving it, so the switch to UTC can be checked on a page
    // that is not in front.
    SelectRows(2, 3);
    ShowTaskPage();
    TypeInto(Pages().WindowTask, "02");
    ASSERT_EQ(Cell(1, 1), "2026/07/15  12:00:00");

    QTest::mouseClick(window->TimeZoneUtc, Qt::LeftButton);
    EXPECT_FALSE(window->Driver().ShowsLocalTime());
    // Local time is two hours ahead of UTC here, so 12:00:00 becomes 10:00:00; no time shown
    // crosses midnight, which is why the dates stay.
    EXPECT_EQ(Cell(1, 1), "2026/07/15  10:00:00");
    EXPECT_EQ(Cell(1, 2), "2026/07/15  10:09:59");
    EXPECT_EQ(Cell(5, 1), "2026/07/15  12:00:00");
    EXPECT_EQ(Cell(5, 2), "2026/07/15  12:00:59");
    EXPECT_EQ(Pages().ManFrom->text(), "2026/07/15  10:20:00");
    EXPECT_EQ(Pages().ManTo->text(), "2026/07/15  11:04:59");
    EXPECT_EQ(Pages().Date->text(), "2026/07/15");
    EXPECT_EQ(Pages().TimeFrom->text(), "10:05:00");
    EXPECT_EQ(Pages().TimeTo->text(), "10:25:00");
    // The window itself is the same stretch of time.
    EXPECT_EQ(Pages().TimePoints->text(), "1200");

    QTest::mouseClick(window->TimeZoneLocal, Qt::LeftButton);
    EXPECT_EQ(Cell(1, 1), "2026/07/15  12:00:00");
    EXPECT_EQ(Pages().TimeFrom->text(), "12:05:00");
    EXPECT_EQ(Pages().ManFrom->text(), "2026/07/15  12:20:00");
}

TEST_F(TaskWindow, UtcDuringTheDownloadOnlyReachesLaterRows) {
    StartDownload();
    // Two whole segments and ten points of the third, so row 3 is still growing when the zone
    // changes.
    FeedTrack(600 + 600 + 10);
    ASSERT_EQ(TableRows(*window->SegmentsGrid), 3);
    QTest::mouseClick(window->TimeZoneUtc, Qt::LeftButton);
    EXPECT_FALSE(window->Driver().ShowsLocalTime());
    EXPECT_EQ(Cell(1, 1), "2026/07/15  12:00:00");
    EXPECT_EQ(Cell(2, 1), "2026/07/15  12:20:00");

    FeedTrack();
    ASSERT_EQ(TableRows(*window->SegmentsGrid), 5);
    EXPECT_EQ(Cell(1, 1), "2026/07/15  12:00:00");
    EXPECT_EQ(Cell(2, 2), "2026/07/15  12:29:59");
    // Segment 3 began before the click but was unfinished, so its start now reads in UTC: 13:00:00
    // local is 11:00:00. Rows 1 and 2 keep local time, leaving both zones in one table.
    EXPECT_EQ(Cell(3, 1), "2026/07/15  11:00:00");
    EXPECT_EQ(Cell(5, 2), "2026/07/15  12:00:59");
    // Selections made from now on use UTC.
    SelectRows(1, 1);
    // The selection's times come out in UTC even though row 1 itself still reads 12:00:00.
    EXPECT_EQ(Pages().ManFrom->text(), "2026/07/15  10:00:00");
}

}  // namespace
}  // namespace quorvel::test
