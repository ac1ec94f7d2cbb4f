// The whole flow by keyboard alone: Tab in and out of the segment table,
// rows chosen with the arrows, the task typed, and Save pressed, on both
// pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "selection_fixture.h"
#include "support/event_loop.h"

namespace quorvel::test {
namespace {

class Keyboard : public SelectionWindow {
protected:
    void SetUp() override {
        SelectionWindow::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static bool Holds(QWidget* target) {
        QWidget* focus = Focus();
        return focus != nullptr && (focus == target || target->isAncestorOf(focus));
    }
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focus(), static_cast<Qt::Key>(key), modifiers);
    }
    // Tab (or Shift+Tab) until the focus is on target; false when a round
    // of the whole window never gets there.
    static bool TabTo(QWidget* target, bool back = false) {
        for (int press = 0; press < 60 && !Holds(target); ++press) {
            Key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return Holds(target);
    }
    // The operator's typing replaces the field's text.
    static void TypeOver(const char* text) {
        Key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Focus(), QString::fromLatin1(text));
    }
    bool WaitSaved() {
        return WaitFor([&] { return !SavedName().empty(); }, std::chrono::milliseconds(5000));
    }
};

TEST_F(Keyboard, TabLeavesTheTableAndArrowsChooseRows) {
    Download();
    QTableView* grid = window->SegmentsGrid;
    ASSERT_TRUE(TabTo(grid));
    Key(Qt::Key_Home);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Pages().ManPoints->text().toStdString(),
              std::to_string(Segment(2).points + Segment(3).points + Segment(4).points));
    // Left and Right keep the range: rows are what the table selects.
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3, 4}));
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3}));

    // Out forwards and back in, then out backwards; the range stays.
    Key(Qt::Key_Tab);
    EXPECT_FALSE(Holds(grid));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Holds(grid));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(Holds(grid));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3}));
}

TEST_F(Keyboard, ButtonsPagesAndTimeZoneHaveTheirLetters) {
    // The captions keep their texts; the marked letter with Alt works them.
    EXPECT_EQ(window->DownloadButton->text(), "&Force download");
    EXPECT_EQ(Pages().ManSave->text(), "&Save");
    EXPECT_EQ(Pages().TimeSave->text(), "&Save");
    EXPECT_EQ(window->SelectionControl->tabText(0), "&Manual Selection");
    EXPECT_EQ(window->SelectionControl->tabText(1), "&Task window");
    EXPECT_EQ(window->TimeZoneUtc->text(), "&UTC");
    EXPECT_TRUE(window->TimeZoneLocal->text().startsWith("&Local ("));
    EXPECT_EQ(window->ButtonSN->text(), "E&dit");
    EXPECT_EQ(Pages().EditTasksButton->text(), "&Edit");

    Key(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(window->SelectionControl->currentWidget(), Pages().TabTask);
    Key(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(window->SelectionControl->currentWidget(), Pages().TabMan);
    Key(Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return !window->Driver().ShowsLocalTime(); }, std::chrono::milliseconds(5000)));
    Key(Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return window->Driver().ShowsLocalTime(); }, std::chrono::milliseconds(5000)));

    // Each page's task box by its label's letter, and the automatic save.
    Key(Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(Holds(Pages().ManTask));
    Key(Qt::Key_T, Qt::AltModifier);
    Key(Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(Holds(Pages().WindowTask));
    EXPECT_EQ(Pages().AutoSave->text(), "Save &automatically");
    const bool autoSave = Pages().AutoSave->isChecked();
    Key(Qt::Key_A, Qt::AltModifier);
    // A button's letter clicks it after its pressed look has shown.
    EXPECT_TRUE(
        WaitFor([&] { return Pages().AutoSave->isChecked() != autoSave; }, std::chrono::milliseconds(5000)));
}

TEST_F(Keyboard, ManualSaveWithoutAMouse) {
    Download();
    ASSERT_TRUE(TabTo(window->SegmentsGrid));
    Key(Qt::Key_Home);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(SelectedRows(), (std::vector<int>{2, 3}));
    ASSERT_TRUE(TabTo(Pages().ManTask, true));
    TypeOver("03");
    ASSERT_TRUE(Pages().ManSave->isEnabled());
    // Save's letter, from wherever the focus is.
    Key(Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(WaitSaved()) << window->InfoPanel->text().toStdString();
    EXPECT_EQ(SavedName(), "007T03V1_Ada_Lovelace.igc");
    EXPECT_EQ(ReadFile(Folder().toStdString() + "/" + SavedName()),
              Expected("03", Segment(2).start, Segment(3).finish));
    // And the button itself, reached with Tab and pressed with Space.
    ASSERT_TRUE(TabTo(Pages().ManSave));
    Key(Qt::Key_Space);
    ASSERT_TRUE(
        WaitFor([&] { return SavedName() == "007T03V2_Ada_Lovelace.igc"; }, std::chrono::milliseconds(5000)))
        << window->InfoPanel->text().toStdString();
}

TEST_F(Keyboard, TaskWindowSaveWithoutAMouse) {
    Download();
    Key(Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(window->SelectionControl->currentWidget(), Pages().TabTask);
    ASSERT_TRUE(TabTo(Pages().WindowTask));
    TypeOver("02");
    ASSERT_EQ(SelectedRows(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(Pages().TimeSave->isEnabled());
    // Reached with Tab and pressed with Return.
    ASSERT_TRUE(TabTo(Pages().TimeSave));
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitSaved()) << window->InfoPanel->text().toStdString();
    EXPECT_EQ(SavedName(), "007T02V1_Ada_Lovelace.igc");
    EXPECT_EQ(ReadFile(Folder().toStdString() + "/" + SavedName()),
              Expected("02", Segment(1).start, Segment(2).finish));
    // Again by its letter.
    Key(Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(
        WaitFor([&] { return SavedName() == "007T02V2_Ada_Lovelace.igc"; }, std::chrono::milliseconds(5000)))
        << window->InfoPanel->text().toStdString();
}

}  // namespace
}  // namespace quorvel::test
