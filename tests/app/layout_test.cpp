// The window as it first shows: names, texts, hints, sizes, edit states.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

#include "app/window/comled.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

// Starts the main window on freshly written lists and checks what it shows before any logger has
// spoken: hints, captions, table headings, sizes and the state of the edit fields. Each test gets
// its own window from SetUp, so one test's resizing or scrolling can't reach another. The tests
// that measure geometry or scrolling show the window themselves; the rest read properties that
// need no visible window.
class LayoutTest : public WindowTest {
protected:
    // The order matters: the base fixture comes first, and the lists must be on disk before Start,
    // because the window reads the task list as it starts.
    void SetUp() override {
        WindowTest::SetUp();
        WriteLists();
        Start(Options());
    }
    // Looks a widget up by object name at any depth below the window. A missing one is recorded as
    // a failure and returned as null, so callers must test the result before using it.
    template <typename Widget>
    Widget* Find(const char* name) {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and can't
        // stand in a function that returns a pointer.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

// The names are part of what is tested: a renamed widget fails here even if its hint is unchanged.
// An empty hint means the widget must have none.
TEST_F(LayoutTest, WidgetsCarryTheirNamesAndHints) {
    const struct {
        const char* name;
        const char* hint;
    } cases[] = {
        {"InfoPanel", ""},
        {"LeftPanel", ""},
        {"CommGroup", ""},
        {"PortName", "Selected COM port"},
        {"ComLed1", "Port is open when led is lit"},
        {"DownloadButton",
         "Download process is fully automatic. You can Force a repetition or Cancel the process"},
        {"TimeZone", "Select time format"},
        {"CompetGroup", ""},
        {"CompetNo", "Competitor Id (tree digits). Editable when logger number not in list."},
        {"ButtonSN", "Edit logger list (Serial Number - Competitor Id - Competitor Names)"},
        {"PilotNames", "Competitor name(s). Editable when logger number not in list."},
        {"LoggerSN", "Logger serial number"},
        {"LoggerType", "Logger type"},
        {"SelectionControl", ""},
        {"DataFolder", "The folder of the lists and the IGC files"},
        {"TabMan", ""},
        {"ManTask", "Task number (two digits)"},
        {"ManFrom", "Time of first track point selected in the track segments table"},
        {"ManTo", "Time of last track point selected in the track segments table"},
        {"ManPoints", "Number of track points selected for download"},
        {"ManEvents", "Number of pilot events selected for download"},
        {"ManSave", "Save current manual selection to IGC file"},
        {"TabTask", ""},
        {"WindowTask", "Task number (select one)"},
        {"EditTasksButton", "Edit task windows (Task no., Date, Start time, End time)"},
        {"Date", "Task date"},
        {"TimeFrom", "Task window start"},
        {"TimeTo", "Task window end"},
        {"TimePoints", "Number of track points selected for download"},
        {"TimeEvents", "Number of pilot events selected for download"},
        {"TimeSave", "Save current track selection to IGC file"},
        {"RightPanel", ""},
        {"SegmentsGrid", ""},  // its hint is kept off the rows
        {"Splitter1", ""},
        {"LogMemo", "Serial dialog window. Minimize it for your comfort."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One missing widget costs one failure; the remaining names are still checked.
        if (QWidget* widget = Find<QWidget>(c.name)) {
            EXPECT_EQ(widget->toolTip(), c.hint);
        }
    }
    // findChild looks only at descendants, so the window's own name needs a check outside the
    // table.
    EXPECT_EQ(window->objectName(), "MainForm");
}

TEST_F(LayoutTest, TextsAtStart) {
    EXPECT_EQ(window->InfoPanel->text(),
              QStringLiteral(" Waiting for port %1").arg(missingPort));  // none here
    EXPECT_EQ(window->CommGroup->title(), "Communication");
    EXPECT_EQ(window->DownloadButton->text(), "&Force download");
    EXPECT_EQ(window->TimeZone->title(), "Time displayed as");
    EXPECT_EQ(window->CompetGroup->title(), "Identification");
    EXPECT_EQ(window->ButtonSN->text(), "E&dit");
    ASSERT_EQ(window->SelectionControl->count(), 2);
    EXPECT_EQ(window->SelectionControl->tabText(0), "&Manual Selection");
    EXPECT_EQ(window->SelectionControl->tabText(1), "&Task window");
    EXPECT_EQ(window->SelectionControl->currentWidget(), Pages().TabMan);
    // "--" is the text of the box and not one of its entries, which run from "01" at index 0 to
    // "99" at index 98.
    EXPECT_EQ(Pages().ManTask->currentText(), "--");
    ASSERT_EQ(Pages().ManTask->count(), 99);
    EXPECT_EQ(Pages().ManTask->itemText(0), "01");
    EXPECT_EQ(Pages().ManTask->itemText(98), "99");
    EXPECT_EQ(Pages().WindowTask->currentText(), "--");
    EXPECT_FALSE(Pages().ManSave->isEnabled());
    EXPECT_FALSE(Pages().TimeSave->isEnabled());
    EXPECT_EQ(Pages().EditTasksButton->text(), "&Edit");
    QStringList labels;
    // The search is recursive, so labels on the tab page that isn't in front are collected too.
    // text() keeps the mnemonic mark, which is why the task label is looked for as "Tas&k".
    for (const QLabel* label : window->findChildren<QLabel*>()) labels << label->text();
    for (const char* text :
         {"Id", "Name", "Serial #", "Type", "Tas&k", "From", "To", "Points", "Events", "Date", "Window"}) {
        // contains on a string list compares whole entries, so "Type" isn't satisfied by a longer
        // label that includes it.
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    }
    // The track preview answers the spare panel's question.
    EXPECT_FALSE(labels.contains(QStringLiteral("What can I use this space for ?")));
}

TEST_F(LayoutTest, SegmentTableHeaderAndSizes) {
    QTableView* grid = window->SegmentsGrid;
    // Fatal on a mismatch, because the loop below indexes both seven-entry arrays by column.
    ASSERT_EQ(grid->model()->columnCount(), 7);
    const char* titles[] = {"Sgm", "Start", "Finish", "Blind", "Recorded", "Points", "Events"};
    const int widths[] = {30, 120, 116, 60, 58, 49, 46};
    for (int column = 0; column < 7; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
        // The designed width, or wider where the face needs it to show
        // the column's texts whole.
        EXPECT_GE(grid->columnWidth(column), widths[column]);
    }
    EXPECT_EQ(TableRows(*grid), 1);  // one empty row under the header
    EXPECT_EQ(CellText(*grid, 0, 0), "");
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 16);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
}

TEST_F(LayoutTest, WindowSizesAndPanels) {
    // Layouts settle when the window is shown; heights and widths read before that would not be
    // the final ones.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->minimumSize(), QSize(716, 559));
    EXPECT_EQ(window->size(), QSize(716, 559));
    // Smaller than the minimum in both directions, so the window has to stay at 716 by 559.
    window->resize(300, 200);
    EXPECT_EQ(window->size(), QSize(716, 559));
    EXPECT_EQ(window->InfoPanel->height(), 33);
    EXPECT_EQ(window->InfoPanel->font().bold(), true);
    EXPECT_EQ(window->InfoPanel->font().pixelSize(), 24);
    EXPECT_EQ(window->LeftPanel->width(), 189);
    EXPECT_EQ(window->CompetNo->width(), 49);
    EXPECT_TRUE(window->LogMemo->isReadOnly());
    EXPECT_EQ(window->LogMemo->toPlainText(), "");
    EXPECT_EQ(window->Splitter1->orientation(), Qt::Vertical);

    // The longest status text does not push the window wider.
    window->ShowInfo(" Logger not connected or logger's serial port inactive");
    // A changed label text posts its layout request; it has to be handled before the hint and size
    // below mean anything.
    QCoreApplication::processEvents();
    EXPECT_LE(window->minimumSizeHint().width(), 716);
    EXPECT_EQ(window->size(), QSize(716, 559));
}

TEST_F(LayoutTest, EveryEditStartsEmptyReadOnlyInButtonFace) {
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    // If both colours were equal, an ordinary white field would pass the colour check below and
    // prove nothing.
    ASSERT_NE(buttonFace, QApplication::palette().color(QPalette::Base));
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // An editable combo box holds a line edit of its own, which findChildren returns as well.
        // The operator types into it, so the read-only rule isn't for it.
        if (qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) continue;  // combo's own
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_TRUE(edit->isReadOnly());
        // The task list, read at start, offers no window for the "--" task.
        if (edit == Pages().TimePoints || edit == Pages().TimeEvents) {
            EXPECT_EQ(edit->text(), "Window?");
        } else if (edit == window->DataFolder) {
            // Settled before the window shows.
            EXPECT_EQ(edit->text(), QDir::toNativeSeparators(QDir::currentPath()));
        } else {
            EXPECT_TRUE(edit->text().isEmpty());
        }
        // Base is the palette role painted behind the text, so a read-only field looks like part
        // of the panel.
        EXPECT_EQ(edit->palette().color(QPalette::Base), buttonFace);
    }
}

// Dragged open from the sliver it starts as, the serial dialogue shows its
// newest lines; scrolled back by the operator, it stays where he put it.
TEST_F(LayoutTest, TheSerialDialogueFollowsItsEndWhenEnlarged) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QPlainTextEdit* memo = window->LogMemo;
    // Far more lines than the memo can show, so that there is something to scroll.
    for (int line = 1; line <= 300; ++line) memo->appendPlainText(QStringLiteral("line %1").arg(line));
    QApplication::processEvents();
    QSplitter* splitter = window->Splitter1;
    // The splitter shares its real height in proportion to these numbers: equal halves here, a
    // quarter and three quarters further down.
    splitter->setSizes({200, 200});
    QApplication::processEvents();
    QScrollBar* bar = memo->verticalScrollBar();
    // Without a scroll range, value and maximum would both be 0 and the next check would pass by
    // itself.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    // Well away from the end, as when the operator reads older lines. The second enlargement is
    // the same action that had to keep the end in view above, so a memo that jumped to its end on
    // every resize would fail here.
    bar->setValue(10);
    splitter->setSizes({100, 300});
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 10);
}

}  // namespace
}  // namespace quorvel::test
