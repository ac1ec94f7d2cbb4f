// The cells: masks, what a cell holds, what it refuses, and the list seeing
// every keystroke before anything is saved.
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <memory>

#include "editor_fixture.h"
#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"

namespace quorvel::test {
namespace {

class Cells : public EditorFixture {};

TEST_F(Cells, EachColumnHasItsMask) {
    TaskList tasks;
    LoggerList loggers;
    ReadTaskList(tasks, Folder(), prompts);
    TTaskWindowsDlg taskDialog(tasks, Folder(), nullptr, &prompts);
    ReadLoggerList(loggers, Folder(), prompts);
    TSerialNumbersDlg loggerDialog(loggers, Folder(), &prompts);
    EXPECT_EQ(taskDialog.TaskWindowsGridGetEditMask(0), QStringLiteral("99"));
    EXPECT_EQ(taskDialog.TaskWindowsGridGetEditMask(1), QStringLiteral("9999/99/99"));
    EXPECT_EQ(taskDialog.TaskWindowsGridGetEditMask(2), QStringLiteral("09:99:99"));
    EXPECT_EQ(taskDialog.TaskWindowsGridGetEditMask(3), QStringLiteral("09:99:99"));
    EXPECT_EQ(loggerDialog.SerialNumGridGetEditMask(0), QString());
    EXPECT_EQ(loggerDialog.SerialNumGridGetEditMask(1), QStringLiteral("999;?"));
    EXPECT_EQ(loggerDialog.SerialNumGridGetEditMask(2), QString());
}

// Complete entries are taken and the cell may be left: what it holds keeps
// the mask's literals; the id only its digits. The masks check the shape
// only, not the values.
TEST_F(Cells, CompleteMaskedEntriesAreTaken) {
    struct Case {
        bool tasks;
        int column;
        const char* typed;
        const char* held;
    };
    const Case cases[] = {
        {true, 0, "42", "42"},
        {true, 1, "20241399", "2024/13/99"},
        {true, 1, "2024x05a01", "2024/05/01"},
        {true, 2, " 93000", " 9:30:00"},
        {true, 3, "235959", "23:59:59"},
        {false, 1, "007", "007"},
        {false, 1, "12345", "123"},
    };
    Write(tasksFileName, "");
    Write(loggersFileName, "");
    TaskList tasks;
    LoggerList loggers;
    ReadTaskList(tasks, Folder(), prompts);
    TTaskWindowsDlg taskDialog(tasks, Folder(), nullptr, &prompts);
    ReadLoggerList(loggers, Folder(), prompts);
    TSerialNumbersDlg loggerDialog(loggers, Folder(), &prompts);
    Open(taskDialog);
    Open(loggerDialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.column));
        ListGrid& grid = c.tasks ? *taskDialog.TaskWindowsGrid : *loggerDialog.SerialNumGrid;
        Type(grid, 0, c.column, QString::fromLatin1(c.typed));
        QTest::keyClick(CurrentEditor(grid), Qt::Key_Tab);
        QApplication::processEvents();
        // Left: for another cell, or from the last one for the buttons.
        EXPECT_TRUE(grid.currentIndex() != grid.model()->index(0, c.column) ||
                    CurrentEditor(grid) == nullptr);
        const std::string& cell = c.tasks ? tasks.rows[0][static_cast<std::size_t>(c.column)]
                                          : loggers.rows[0][static_cast<std::size_t>(c.column)];
        EXPECT_EQ(cell, c.held);
    }
    EXPECT_EQ(prompts.errors, QStringList{});
}

// A half typed masked entry may not be left, whichever way the operator
// tries: the cursor and the open editor stay, he is told why, and nothing
// is saved. Emptied again, the cell may be left.
class IncompleteEntry : public EditorFixture {
protected:
    enum class Leave { Click, Tab, Backtab, Return, Down, Up, Ok, Close };
    static constexpr Leave leaves[] = {Leave::Click, Leave::Tab, Leave::Backtab, Leave::Return,
                                       Leave::Down,  Leave::Up,  Leave::Ok,      Leave::Close};
    static const char* Name(Leave leave) {
        static constexpr const char* names[] = {"click", "Tab", "Backtab", "Return",
                                                "Down",  "Up",  "OK",      "close"};
        return names[static_cast<int>(leave)];
    }

    // Tries to leave the cell (row 1, column) of the last row.
    static void TryToLeave(TListEditorDlg& dialog, int column, Leave leave) {
        ListGrid& grid = *dialog.Grid();
        QLineEdit* editor = CurrentEditor(grid);
        ASSERT_NE(editor, nullptr);
        const QModelIndex other = grid.model()->index(0, column == 0 ? 1 : 0);
        switch (leave) {
        case Leave::Click:
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(other).center());
            break;
        case Leave::Tab:
            QTest::keyClick(editor, Qt::Key_Tab);
            break;
        case Leave::Backtab:
            QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Leave::Return:
            QTest::keyClick(editor, Qt::Key_Return);
            break;
        case Leave::Down:
            QTest::keyClick(editor, Qt::Key_Down);
            break;
        case Leave::Up:
            QTest::keyClick(editor, Qt::Key_Up);
            break;
        case Leave::Ok:
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
            break;
        case Leave::Close:
            dialog.close();
            break;
        }
        QApplication::processEvents();
    }
};

TEST_F(IncompleteEntry, IsRefusedWithAComplaintUntilCompletedOrCleared) {
    struct Case {
        bool tasks;
        int column;
        const char* typed;
        const char* held;   // what the list sees while he types
        const char* blank;  // what the cell holds once he empties it
        const char* complaint;
    };
    const Case cases[] = {
        {true, 0, "7", "7 ", "  ", "Task # takes two digits, for example 03. Complete it or clear the cell."},
        {true, 1, "2024", "2024/  /  ", "    /  /  ",
         "The date takes every digit: yyyy/mm/dd. Complete it or clear the cell."},
        {true, 1, "2024x0a5", "2024/05/  ", "    /  /  ",
         "The date takes every digit: yyyy/mm/dd. Complete it or clear the cell."},
        {true, 2, "99", "99:  :  ", "  :  :  ",
         "Start takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell."},
        {true, 3, "1015", "10:15:  ", "  :  :  ",
         "Finish takes hours, minutes and seconds: hh:mm:ss. Complete it or clear the cell."},
        {false, 1, "7", "7", "",
         "Comp # takes three digits, for example 007. Complete it or clear the cell."},
        {false, 1, "a1", "1", "",
         "Comp # takes three digits, for example 007. Complete it or clear the cell."},
    };
    const std::string taskFile = "01\t2024/05/01\t10:00:00\t12:00:00\r\n\t\t\t\r\n";
    const std::string loggerFile = "A100\t001\tAnn\r\n\t\t\r\n";
    Write(tasksFileName, taskFile);
    Write(loggersFileName, loggerFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.column));
        TaskList tasks;
        LoggerList loggers;
        std::unique_ptr<TListEditorDlg> opened;
        if (c.tasks) {
            ReadTaskList(tasks, Folder(), prompts);
            opened = std::make_unique<TTaskWindowsDlg>(tasks, Folder(), nullptr, &prompts);
        } else {
            ReadLoggerList(loggers, Folder(), prompts);
            opened = std::make_unique<TSerialNumbersDlg>(loggers, Folder(), &prompts);
        }
        TListEditorDlg& dialog = *opened;
        ListGrid& grid = *dialog.Grid();
        const auto held = [&] {
            return c.tasks ? tasks.rows[1][static_cast<std::size_t>(c.column)]
                           : loggers.rows[1][static_cast<std::size_t>(c.column)];
        };
        Open(dialog);
        const QModelIndex cell = grid.model()->index(1, c.column);
        Type(grid, 1, c.column, QString::fromLatin1(c.typed));
        ASSERT_EQ(held(), c.held);

        for (const Leave leave : leaves) {
            SCOPED_TRACE(Name(leave));
            prompts.errors.clear();
            TryToLeave(dialog, c.column, leave);
            EXPECT_EQ(prompts.errors, QStringList{QString::fromLatin1(c.complaint)});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(grid.currentIndex(), cell);
            QLineEdit* editor = CurrentEditor(grid);
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(editor->hasFocus());
            EXPECT_EQ(grid.model()->rowCount(), 2);
            EXPECT_EQ(held(), c.held);
            EXPECT_EQ(grid.selectionModel()->selectedIndexes(), QModelIndexList{cell});
        }
        EXPECT_TRUE(test::SameBytes(c.tasks ? taskFile : loggerFile,
                                    Read(c.tasks ? tasksFileName : loggersFileName)));

        // Emptied, the cell is left like any other.
        prompts.errors.clear();
        QLineEdit* editor = CurrentEditor(grid);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        EXPECT_EQ(held(), c.blank);
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(prompts.errors.isEmpty());
        EXPECT_TRUE(grid.currentIndex() != cell || CurrentEditor(grid) == nullptr);
    }
}

// Only the operator's typing changes a cell: passing through one, masked or
// not, keeps the file's text even where it does not fit the mask.
TEST_F(Cells, VisitingACellLeavesItAsItWas) {
    Write(loggersFileName, "A100\tA12\tAnn\r\nB200\t\t\r\n");
    Write(tasksFileName, "1\t2024-05-01\t\t\r\n");
    LoggerList loggers;
    TaskList tasks;
    ReadLoggerList(loggers, Folder(), prompts);
    TSerialNumbersDlg loggerDialog(loggers, Folder(), &prompts);
    ReadTaskList(tasks, Folder(), prompts);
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
TEST_F(Cells, LookupsSeeEditsBeforeTheyAreSaved) {
    Write(loggersFileName, "A100\t001\tAnn\r\n");
    Write(tasksFileName, "01\t2024/05/01\t10:00:00\t12:00:00\r\n");
    LoggerList loggers;
    TaskList tasks;
    ReadLoggerList(loggers, Folder(), prompts);
    TSerialNumbersDlg loggerDialog(loggers, Folder(), &prompts);
    ReadTaskList(tasks, Folder(), prompts);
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
TEST_F(Cells, TabsAndLineBreaksNeverReachACell) {
    LoggerList loggers;
    ReadLoggerList(loggers, Folder(), prompts);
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

// Names are kept byte for byte: a row the operator does not touch goes back
// to the file exactly as read, and what he types is stored in the file's
// own encoding (8-bit text stays 8-bit, UTF-8 stays UTF-8, and a new or
// plain ASCII list takes UTF-8).
TEST_F(Cells, ListsKeepTheirBytesAndTheirEncoding) {
    const struct {
        const char* name;
        std::string file;
        const char16_t* shown;  // the first row's name as the grid shows it
        const char* typed;      // "J\u00FCrgen", stored
    } cases[] = {
        {"8-bit", "A100\t007\tM\xFCller \x80\x81\r\nB200\t008\tBob\r\n", u"M\u00FCller \u20AC\u0081",
         "J\xFCrgen"},
        {"UTF-8", "A100\t007\tM\xC3\xBCller \xE2\x82\xAC\r\nB200\t008\tBob\r\n", u"M\u00FCller \u20AC",
         "J\xC3\xBCrgen"},
        {"ASCII", "A100\t007\tMueller\r\nB200\t008\tBob\r\n", u"Mueller", "J\xC3\xBCrgen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(loggersFileName, c.file);
        LoggerList loggers;
        ReadLoggerList(loggers, Folder(), prompts);
        TSerialNumbersDlg dialog(loggers, Folder(), &prompts);
        Open(dialog);
        ListGrid& grid = *dialog.SerialNumGrid;
        EXPECT_EQ(grid.model()->index(0, 2).data().toString(), QString::fromUtf16(c.shown));

        // The untouched row's name is visited, the other row's typed over:
        // a character the file cannot hold is kept out of the cell.
        ASSERT_NE(Enter(grid, 0, 2), nullptr);
        Type(grid, 1, 2, QString::fromUtf16(u"J\u00FCrgen\u0141"));
        const bool eightBit = loggers.encoding == TextEncoding::EightBit;
        EXPECT_EQ(grid.model()->index(1, 2).data().toString(),
                  QString::fromUtf16(eightBit ? u"J\u00FCrgen" : u"J\u00FCrgen\u0141"));
        Type(grid, 1, 2, QString::fromUtf16(u"J\u00FCrgen"));
        dialog.OKBtn->click();

        std::string expected = c.file;
        expected.replace(expected.find("Bob"), 3, c.typed);
        EXPECT_TRUE(test::SameBytes(expected, Read(loggersFileName)));
    }
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST(CellTextCleaner, BlanksTabsAndLineBreaks) {
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    const Case cases[] = {
        {u"plain", u"plain"}, {u"a\tb", u"a b"}, {u"a\r\nb", u"a b"},
        {u"a\n\nb", u"a  b"}, {u"\r", u" "},     {u"a\u2028b\u2029", u"a b "},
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
}  // namespace quorvel::test
