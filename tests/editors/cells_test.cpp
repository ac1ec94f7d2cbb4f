// The cells: masks, what a cell holds, what it refuses, and the list seeing
// every keystroke before anything is saved.
#include <QClipboard>
#include <algorithm>
#include <QGuiApplication>

#include "editor_fixture.h"
#include "lists/serialnumbersdlg.h"
#include "lists/taskwindowsdlg.h"

namespace quorvel::testing {
namespace {

class Cells : public EditorFixture {};

TEST_F(Cells, EachColumnHasItsMask)
{
    TaskList tasks;
    LoggerList loggers;
    TTaskWindowsDlg taskDialog(tasks, Folder(), nullptr, &prompts);
    TSerialNumbersDlg loggerDialog(loggers, Folder(), &prompts);
    EXPECT_EQ(taskDialog.TaskWindowsGridGetEditMask(0), QStringLiteral("99"));
    EXPECT_EQ(taskDialog.TaskWindowsGridGetEditMask(1), QStringLiteral("9999/99/99"));
    EXPECT_EQ(taskDialog.TaskWindowsGridGetEditMask(2), QStringLiteral("09:99:99"));
    EXPECT_EQ(taskDialog.TaskWindowsGridGetEditMask(3), QStringLiteral("09:99:99"));
    EXPECT_EQ(loggerDialog.SerialNumGridGetEditMask(0), QString());
    EXPECT_EQ(loggerDialog.SerialNumGridGetEditMask(1), QStringLiteral("999;?"));
    EXPECT_EQ(loggerDialog.SerialNumGridGetEditMask(2), QString());
}

// What the masked cells hold after typing: blanks where nothing was typed,
// literals always; the id only its digits. The masks check the shape only.
TEST_F(Cells, MaskedCellsHoldTheTypedShape)
{
    struct Case {
        bool tasks;
        int column;
        const char* typed;
        const char* held;
    };
    const Case cases[] = {
        {true, 0, "7", "7 "},
        {true, 0, "42", "42"},
        {true, 1, "2024", "2024/  /  "},
        {true, 1, "20241399", "2024/13/99"},
        {true, 1, "2024x0a5", "2024/05/  "},
        {true, 2, "99", "99:  :  "},
        {true, 3, "235959", "23:59:59"},
        {false, 1, "7", "7"},
        {false, 1, "007", "007"},
        {false, 1, "12345", "123"},
        {false, 1, "a1", "1"},
    };
    TaskList tasks;
    LoggerList loggers;
    TTaskWindowsDlg taskDialog(tasks, Folder(), nullptr, &prompts);
    TSerialNumbersDlg loggerDialog(loggers, Folder(), &prompts);
    Open(taskDialog);
    Open(loggerDialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.column));
        ListGrid& grid = c.tasks ? *taskDialog.TaskWindowsGrid : *loggerDialog.SerialNumGrid;
        Type(grid, 0, c.column, QString::fromLatin1(c.typed));
        const std::string& cell = c.tasks ? tasks.rows[0][static_cast<std::size_t>(c.column)]
                                          : loggers.rows[0][static_cast<std::size_t>(c.column)];
        EXPECT_EQ(cell, c.held);
    }
}

// Only the operator's typing changes a cell: passing through one, masked or
// not, keeps the file's text even where it does not fit the mask.
TEST_F(Cells, VisitingACellLeavesItAsItWas)
{
    Write(loggersFileName, "A100\tA12\tAnn\r\nB200\t\t\r\n");
    Write(tasksFileName, "1\t2024-05-01\t\t\r\n");
    LoggerList loggers;
    TaskList tasks;
    TSerialNumbersDlg loggerDialog(loggers, Folder(), &prompts);
    TTaskWindowsDlg taskDialog(tasks, Folder(), nullptr, &prompts);
    Open(loggerDialog);
    Open(taskDialog);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            ASSERT_NE(Enter(*loggerDialog.SerialNumGrid, row, column), nullptr);
        }
    }
    for (int column = 0; column < 4; ++column) {
        ASSERT_NE(Enter(*taskDialog.TaskWindowsGrid, 0, column), nullptr);
    }
    Enter(*taskDialog.TaskWindowsGrid, 0, 0);
    Enter(*loggerDialog.SerialNumGrid, 0, 0);
    EXPECT_EQ(loggers.rows, (std::vector<LoggerList::Row>{{"A100", "A12", "Ann"}, {"B200", "", ""}}));
    EXPECT_EQ(tasks.rows, (std::vector<TaskList::Row>{{"1", "2024-05-01", "", ""}}));
    EXPECT_FALSE(loggerDialog.loggersModified());
    EXPECT_FALSE(taskDialog.tasksModified());

    loggerDialog.OKBtn->click();
    EXPECT_TRUE(test::SameBytes("A100\tA12\tAnn\r\nB200\t\t\r\n", Read(loggersFileName)));
}

// The program's lookups read the list the grid edits, keystroke by
// keystroke, with nothing saved.
TEST_F(Cells, LookupsSeeEditsBeforeTheyAreSaved)
{
    Write(loggersFileName, "A100\t001\tAnn\r\n");
    Write(tasksFileName, "01\t2024/05/01\t10:00:00\t12:00:00\r\n");
    LoggerList loggers;
    TaskList tasks;
    TSerialNumbersDlg loggerDialog(loggers, Folder(), &prompts);
    TTaskWindowsDlg taskDialog(tasks, Folder(), nullptr, &prompts);
    Open(loggerDialog);
    Open(taskDialog);

    QLineEdit* editor = Enter(*loggerDialog.SerialNumGrid, 0, 0);
    ASSERT_NE(editor, nullptr);
    editor->end(false);
    QTest::keyClicks(editor, QStringLiteral("X"));
    EXPECT_FALSE(loggers.FindCompetitorId("A100").has_value());
    EXPECT_EQ(loggers.FindCompetitorId("A100X"), std::optional<std::string>("001"));
    QTest::keyClick(editor, Qt::Key_Down);
    Type(*loggerDialog.SerialNumGrid, 1, 0, QStringLiteral("C7"));
    EXPECT_EQ(loggers.FindCompetitorId("C7"), std::optional<std::string>(""));
    EXPECT_EQ(loggers.FindCompetitorNames("C7"), std::optional<std::string>(""));

    Type(*taskDialog.TaskWindowsGrid, 0, 2, QStringLiteral("0915"));
    EXPECT_EQ(tasks.FindTaskStart("01"), std::optional<std::string>("09:15:  "));

    EXPECT_TRUE(test::SameBytes("A100\t001\tAnn\r\n", Read(loggersFileName)));
    EXPECT_TRUE(test::SameBytes("01\t2024/05/01\t10:00:00\t12:00:00\r\n", Read(tasksFileName)));
}

// A tab or a line break in a cell would split the field or the row in the
// file: the free-text cells turn them into blanks, however they arrive.
TEST_F(Cells, TabsAndLineBreaksNeverReachACell)
{
    LoggerList loggers;
    TSerialNumbersDlg dialog(loggers, Folder(), &prompts);
    Open(dialog);
    ListGrid& grid = *dialog.SerialNumGrid;

    QLineEdit* editor = Enter(grid, 0, 2);
    ASSERT_NE(editor, nullptr);
    editor->insert(QStringLiteral("Ann\tLee\r\nBob\nEve\rX"));
    EXPECT_EQ(loggers.rows[0][2], "Ann Lee Bob Eve X");

    editor = Enter(grid, 0, 0);
    ASSERT_NE(editor, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("S1\tS2\n"));
    ASSERT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("S1\tS2\n"));
    editor->paste();
    EXPECT_EQ(loggers.rows[0][0], "S1 S2 ");

    // Typed, Tab moves to the next cell and Return ends the edit; neither
    // lands in the text.
    editor = Enter(grid, 0, 2);
    ASSERT_NE(editor, nullptr);
    editor->end(false);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    editor = Enter(grid, 0, 0);
    ASSERT_NE(editor, nullptr);
    editor->end(false);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(0, 1));
    EXPECT_EQ(loggers.rows[0][2], "Ann Lee Bob Eve X");

    dialog.OKBtn->click();
    const std::string saved = Read(loggersFileName);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\t'), 2);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 1);
}

TEST(CellTextCleaner, BlanksTabsAndLineBreaks)
{
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    const Case cases[] = {
        {u"plain", u"plain"},
        {u"a\tb", u"a b"},
        {u"a\r\nb", u"a b"},
        {u"a\n\nb", u"a  b"},
        {u"\r", u" "},
        {u"a\u2028b\u2029", u"a b "},
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(CellTextCleaner::Clean(in), QString::fromUtf16(c.out));
        QString edited = in;
        int pos = static_cast<int>(in.size());
        CellTextCleaner cleaner;
        EXPECT_EQ(cleaner.validate(edited, pos), QValidator::Acceptable);
        EXPECT_EQ(edited, QString::fromUtf16(c.out));
        EXPECT_EQ(pos, static_cast<int>(edited.size()));
    }
}

}  // namespace
}  // namespace quorvel::testing
