// Down and Up at the end of the list, pressed in the open cell editor or in
// the grid itself, in both editors.
#include <memory>

#include "editor_fixture.h"
#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"

namespace quorvel::test {
namespace {

enum class Editor { Tasks, Loggers };
enum class KeyTarget { CellEditor, Grid };

struct KeyCase {
    Editor editor;
    KeyTarget target;
};

std::string Name(const ::testing::TestParamInfo<KeyCase>& info) {
    return std::string(info.param.editor == Editor::Tasks ? "Tasks" : "Loggers") +
           (info.param.target == KeyTarget::CellEditor ? "InEditor" : "InGrid");
}

class LastRowKeys : public EditorFixture, public ::testing::WithParamInterface<KeyCase> {
protected:
    // Opens the editor over a list of two rows.
    void SetUp() override {
        if (GetParam().editor == Editor::Tasks) {
            Write(tasksFileName,
                  "01\t2024/05/01\t10:00:00\t12:00:00\r\n02\t2024/05/02\t10:00:00\t12:00:00\r\n");
            ReadTaskList(tasks_, Folder(), prompts);
            dialog_ = std::make_unique<TTaskWindowsDlg>(tasks_, Folder(), nullptr, &prompts);
        } else {
            Write(loggersFileName, "A100\t001\tAnn\r\nB200\t002\tBob\r\n");
            ReadLoggerList(loggers_, Folder(), prompts);
            dialog_ = std::make_unique<TSerialNumbersDlg>(loggers_, Folder(), &prompts);
        }
        Open(*dialog_);
    }

    std::size_t Rows() const {
        return GetParam().editor == Editor::Tasks ? tasks_.rows.size() : loggers_.rows.size();
    }

    // Presses key with the cursor on (row, column): into the cell editor
    // that follows the cursor, or into the grid once that editor is closed.
    void Press(int row, int column, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QLineEdit* editor = Enter(Grid(), row, column);
        ASSERT_NE(editor, nullptr);
        if (GetParam().target == KeyTarget::CellEditor) {
            QTest::keyClick(editor, key, modifiers);
        } else {
            // Focus on the grid itself closes the editor (Return would not in
            // a masked cell that is not complete).
            Grid().setFocus();
            QApplication::processEvents();
            ASSERT_EQ(CurrentEditor(Grid()), nullptr) << "the cell editor is still open";
            QTest::keyClick(&Grid(), key, modifiers);
        }
        QApplication::processEvents();
    }

    ListGrid& Grid() { return *dialog_->Grid(); }
    QModelIndex Cursor() { return Grid().currentIndex(); }

    TaskList tasks_;
    LoggerList loggers_;
    std::unique_ptr<TListEditorDlg> dialog_;
};

TEST_P(LastRowKeys, DownOnTheLastRowAppendsOneEmptyRowAndMovesIntoItsFirstCell) {
    Press(1, 1, Qt::Key_Down);
    ASSERT_EQ(Rows(), 3u);
    EXPECT_EQ(Grid().model()->rowCount(), 3);
    EXPECT_EQ(Cursor().row(), 2);
    EXPECT_EQ(Cursor().column(), 0);
    if (GetParam().editor == Editor::Tasks) {
        EXPECT_EQ(tasks_.rows[2], (TaskList::Row{}));
    } else {
        EXPECT_EQ(loggers_.rows[2], (LoggerList::Row{}));
    }

    // Modifiers are not looked at: Shift+Down appends as well.
    Press(2, 0, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Rows(), 4u);
    EXPECT_EQ(Cursor().row(), 3);
}

TEST_P(LastRowKeys, DownAboveTheLastRowOnlyMoves) {
    Press(0, 2, Qt::Key_Down);
    EXPECT_EQ(Rows(), 2u);
    EXPECT_EQ(Cursor().row(), 1);
    EXPECT_EQ(Cursor().column(), 2);
}

TEST_P(LastRowKeys, UpOnABlankLastRowRemovesItAndStaysInTheColumn) {
    Press(1, 2, Qt::Key_Down);
    ASSERT_EQ(Rows(), 3u);
    Press(2, 2, Qt::Key_Up);
    EXPECT_EQ(Rows(), 2u);
    EXPECT_EQ(Grid().model()->rowCount(), 2);
    EXPECT_EQ(Cursor().row(), 1);
    EXPECT_EQ(Cursor().column(), 2);
}

TEST_P(LastRowKeys, UpOnALastRowWithTextOnlyMoves) {
    Press(1, 0, Qt::Key_Down);
    Type(Grid(), 2, 0, QStringLiteral("07"));
    Press(2, 0, Qt::Key_Up);
    EXPECT_EQ(Rows(), 3u);
    EXPECT_EQ(Cursor().row(), 1);
}

TEST_P(LastRowKeys, UpAboveTheLastRowNeverRemovesABlankLastRow) {
    Press(1, 0, Qt::Key_Down);
    Press(1, 0, Qt::Key_Up);
    EXPECT_EQ(Rows(), 3u);
    EXPECT_EQ(Cursor().row(), 0);
}

TEST_P(LastRowKeys, TheOnlyDataRowIsNeverRemoved) {
    // An empty file is a list of one blank row.
    Write(GetParam().editor == Editor::Tasks ? tasksFileName : loggersFileName, "");
    if (GetParam().editor == Editor::Tasks) {
        static_cast<TTaskWindowsDlg&>(*dialog_).LoadTasks();
    } else {
        static_cast<TSerialNumbersDlg&>(*dialog_).LoadLoggers();
    }
    ASSERT_EQ(Rows(), 1u);
    Press(0, 1, Qt::Key_Up);
    EXPECT_EQ(Rows(), 1u);
    EXPECT_EQ(Cursor().row(), 0);
}

INSTANTIATE_TEST_SUITE_P(, LastRowKeys,
                         ::testing::Values(KeyCase{Editor::Tasks, KeyTarget::CellEditor},
                                           KeyCase{Editor::Tasks, KeyTarget::Grid},
                                           KeyCase{Editor::Loggers, KeyTarget::CellEditor},
                                           KeyCase{Editor::Loggers, KeyTarget::Grid}),
                         Name);

// What counts as a blank last row differs: the task editor's masked cells
// hold their literals when a digit was typed and erased again.
TEST(BlankRows, TaskRowsWithTheMasksUntouchedTextsAreBlank) {
    struct Case {
        TaskList::Row row;
        bool blank;
    };
    const Case cases[] = {
        {{"", "", "", ""}, true},
        {{"  ", "    /  /  ", "  :  :  ", "  :  :  "}, true},
        {{" ", "", "  :  :  ", ""}, true},
        {{"1 ", "", "", ""}, false},
        {{"", "2024/  /  ", "", ""}, false},
        {{"", "    /  / ", "", ""}, false},  // not the untouched text exactly
        {{"", "", "  :  :  ", " 9:  :  "}, false},
        {{"", "", "   ", ""}, false},
    };
    TaskList tasks;
    FakeListPrompts prompts;
    ReadTaskList(tasks, "/nonexistent-quorvel-folder", prompts);
    TTaskWindowsDlg dialog(tasks, "/nonexistent-quorvel-folder", nullptr, &prompts);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.row));
        tasks.rows = {TaskList::Row{"01", "", "", ""}, c.row};
        EXPECT_EQ(dialog.IsRowBlank(1), c.blank);
    }
}

TEST(BlankRows, LoggerRowsAreBlankWhenEveryCellTrimsToNothing) {
    struct Case {
        LoggerList::Row row;
        bool blank;
    };
    const Case cases[] = {
        {{"", "", ""}, true},   {{"  ", " ", "   "}, true}, {{"", "", " x "}, false},
        {{"", "0", ""}, false}, {{"?", "", ""}, false},
    };
    LoggerList loggers;
    FakeListPrompts prompts;
    ReadLoggerList(loggers, "/nonexistent-quorvel-folder", prompts);
    TSerialNumbersDlg dialog(loggers, "/nonexistent-quorvel-folder", &prompts);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.row));
        loggers.rows = {LoggerList::Row{"A", "", ""}, c.row};
        EXPECT_EQ(dialog.IsRowBlank(1), c.blank);
    }
}

class TaskKeys : public EditorFixture {};

// Typing a digit and taking it back leaves the mask's literals in the
// cells, and that row still goes with Up.
TEST_F(TaskKeys, ARowOfErasedMaskedCellsIsRemovedByUp) {
    Write(tasksFileName, "01\t2024/05/01\t10:00:00\t12:00:00\r\n");
    TaskList tasks;
    ReadTaskList(tasks, Folder(), prompts);
    TTaskWindowsDlg dialog(tasks, Folder(), nullptr, &prompts);
    Open(dialog);
    ListGrid& grid = *dialog.TaskWindowsGrid;
    QLineEdit* editor = Enter(grid, 0, 3);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Down);
    ASSERT_EQ(tasks.rows.size(), 2u);
    for (int column = 0; column < 4; ++column) {
        editor = Enter(grid, 1, column);
        ASSERT_NE(editor, nullptr);
        editor->home(false);
        QTest::keyClicks(editor, QStringLiteral("1"));
        QTest::keyClick(editor, Qt::Key_Backspace);
    }
    EXPECT_EQ(tasks.rows[1], (TaskList::Row{"  ", "    /  /  ", "  :  :  ", "  :  :  "}));
    QTest::keyClick(CurrentEditor(grid), Qt::Key_Up);
    EXPECT_EQ(tasks.rows.size(), 1u);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(grid.currentIndex().column(), 3);
}

}  // namespace
}  // namespace quorvel::test
