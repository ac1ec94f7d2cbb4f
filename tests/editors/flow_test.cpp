// Loading, saving and closing: what OK, Cancel, Escape, the window frame and
// Help do to the list and its file.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <memory>

#include "editor_fixture.h"
#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"

namespace quorvel::test {
namespace {

// The second row has an empty middle cell, so its two adjacent tabs must still split into three
// cells. Tests of cancelled and failed saves compare the file with these same bytes afterwards.
constexpr const char* loggerFile = "A100\t001\tAnn\r\nB200\t\tBob and Eve\r\n";
constexpr const char* taskFile =
    "01\t2024/05/01\t10:00:00\t12:00:00\r\n02\t2024/05/02\t11:00:00\t13:30:00\r\n";

// A test writes its file first and calls Make() after that, since the reading happens there;
// calling Make() without a file is how the missing file is tested.
class LoggerEditor : public EditorFixture {
protected:
    // The list read from the folder and handed to its editor, as the window does.
    void Make() {
        // Reading comes before the dialog is built and reports to the same prompts, so a read
        // error is in prompts.errors before any button is pressed.
        ReadLoggerList(loggers, Folder(), prompts);
        dialog = std::make_unique<TSerialNumbersDlg>(loggers, Folder(), &prompts);
    }
    ListGrid& Grid() { return *dialog->SerialNumGrid; }

    LoggerList loggers;
    // Declared after the list it edits in place, so it is destroyed before that list.
    std::unique_ptr<TSerialNumbersDlg> dialog;
};

class TaskEditor : public EditorFixture {
protected:
    void Make() {
        ReadTaskList(tasks, Folder(), prompts);
        // The callback reads the column at the moment it is called. Each entry of notified is
        // therefore a snapshot of the distinct task numbers then, and the number of entries is the
        // number of notifications.
        dialog = std::make_unique<TTaskWindowsDlg>(
            tasks, Folder(), [this] { notified.append(TaskColumn(tasks)); }, &prompts);
    }
    ListGrid& Grid() { return *dialog->TaskWindowsGrid; }

    TaskList tasks;
    QList<QStringList> notified;
    // Comes last because its callback uses both tasks and notified, which must outlive it.
    std::unique_ptr<TTaskWindowsDlg> dialog;
};

TEST_F(LoggerEditor, ShowsTheListAsReadAndStaysHidden) {
    Write(loggersFileName, loggerFile);
    Make();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.errors.isEmpty());
    ASSERT_EQ(loggers.rows.size(), 2u);
    EXPECT_EQ(loggers.rows[1], (LoggerList::Row{"B200", "", "Bob and Eve"}));
    EXPECT_EQ(Grid().model()->rowCount(), 2);
    EXPECT_EQ(Grid().model()->index(1, 2).data().toString(), QStringLiteral("Bob and Eve"));
}

TEST_F(LoggerEditor, AMissingFileIsReportedAndLeavesOneBlankRow) {
    // Two stale rows, so that the single blank row expected below shows the old content was
    // replaced and not added to.
    loggers.rows = {{"old", "1", "x"}, {"older", "2", "y"}};
    Make();
    EXPECT_EQ(prompts.errors, QStringList{QStringLiteral("Can't read Loggers file")});
    EXPECT_EQ(loggers.rows, (std::vector<LoggerList::Row>{LoggerList::Row{}}));
    EXPECT_EQ(Grid().model()->rowCount(), 1);
}

TEST_F(TaskEditor, AMissingFileIsReportedAndLeavesOneBlankRow) {
    tasks.rows = {{"01", "", "", ""}, {"02", "", "", ""}};
    Make();
    EXPECT_EQ(prompts.errors, QStringList{QStringLiteral("Can't read Tasks file")});
    EXPECT_EQ(tasks.rows, (std::vector<TaskList::Row>{TaskList::Row{}}));
    EXPECT_EQ(Grid().model()->rowCount(), 1);
}

// The editor only shows the list it is given: the window that read it
// offers its task numbers itself.
TEST_F(TaskEditor, ShowsTheListAsReadAndSaysNothingUntilItChanges) {
    Write(tasksFileName, taskFile);
    Make();
    // Neither reading the list nor building the dialog runs the callback.
    EXPECT_TRUE(notified.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Grid().model()->rowCount(), 2);
    EXPECT_EQ(Grid().model()->index(1, 0).data().toString(), QStringLiteral("02"));
    // An explicit load does notify, exactly once, although the file is the same as when Make()
    // read it.
    dialog->LoadTasks();
    EXPECT_EQ(notified, (QList<QStringList>{{QStringLiteral("01"), QStringLiteral("02")}}));
}

// OK writes every row, edited, appended and blank ones, exactly.
TEST_F(LoggerEditor, OkWritesTheEditedListByteForByte) {
    Write(loggersFileName, loggerFile);
    Make();
    Open(*dialog);
    Type(Grid(), 1, 1, QStringLiteral("070"));
    Type(Grid(), 0, 2, QStringLiteral("Ann Lee"));
    // Down on row 1, the last, appends row 2. The second Down, pressed in that blank row, appends
    // row 3, so row 2 stays blank in the middle of the list and has to be written as a line of its
    // own.
    QTest::keyClick(Enter(Grid(), 1, 0), Qt::Key_Down);
    QTest::keyClick(CurrentEditor(Grid()), Qt::Key_Down);
    Type(Grid(), 3, 0, QStringLiteral("C300"));
    Type(Grid(), 3, 1, QStringLiteral("012"));
    ASSERT_EQ(loggers.rows.size(), 4u);

    dialog->OKBtn->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_TRUE(
        test::SameBytes("A100\t001\tAnn Lee\r\n"
                        "B200\t070\tBob and Eve\r\n"
                        "\t\t\r\n"
                        "C300\t012\t\r\n",
                        Read(loggersFileName)));
}

TEST_F(LoggerEditor, AnEmptyFileSavesAsOneLineOfTwoTabs) {
    // The empty file becomes one blank row of three cells, which is saved as two separators and a
    // line end: four bytes where there were none.
    Write(loggersFileName, "");
    Make();
    Open(*dialog);
    dialog->OKBtn->click();
    EXPECT_TRUE(test::SameBytes("\t\t\r\n", Read(loggersFileName)));
}

TEST_F(TaskEditor, OkWritesTheTypedMaskedCellsAndSendsTheTaskNumbers) {
    Write(tasksFileName, taskFile);
    Make();
    Open(*dialog);
    notified.clear();
    QTest::keyClick(Enter(Grid(), 1, 0), Qt::Key_Down);
    Type(Grid(), 2, 0, QStringLiteral("03"));
    // Only digits are typed; the cell's mask supplies the separators, so 20240503 is stored as
    // 2024/05/03 and 093000 as 09:30:00.
    Type(Grid(), 2, 1, QStringLiteral("20240503"));
    Type(Grid(), 2, 2, QStringLiteral("093000"));
    Type(Grid(), 2, 3, QStringLiteral("101500"));
    Enter(Grid(), 2, 0);  // a visited cell the operator does not change stays as typed

    dialog->OKBtn->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(test::SameBytes(std::string(taskFile) + "03\t2024/05/03\t09:30:00\t10:15:00\r\n",
                                Read(tasksFileName)));
    // A single entry: appending the row and typing its cells notified nobody, and OK sent the
    // numbers once.
    EXPECT_EQ(notified,
              (QList<QStringList>{{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}}));
}

TEST_F(TaskEditor, AnEmptyFileSavesAsOneLineOfThreeTabs) {
    Write(tasksFileName, "");
    Make();
    notified.clear();
    // The dialog was never shown; the button's click() saves and notifies all the same.
    dialog->OKBtn->click();
    EXPECT_TRUE(test::SameBytes("\t\t\t\r\n", Read(tasksFileName)));
    // The blank row contributes one empty number, so the snapshot is a list holding an empty
    // string and not an empty list.
    EXPECT_EQ(notified, (QList<QStringList>{QStringList{QString()}}));
}

#ifndef _WIN32  // a file size limit is POSIX's way to fill the disk
// Makes every file write fail as on a full disk while it lives; a file size
// limit binds root too, where a read-only folder would not.
class FullDisk {
public:
    FullDisk() {
        // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit
        // fails with an error instead, and the save can report it.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &handler_);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit none = old_;
        // Only the soft limit drops to 0. The hard limit stays as it was, so the destructor can
        // raise the soft one again without privileges.
        none.rlim_cur = 0;
        // Kept for Ok(), because a fatal gtest assertion cannot be used in a constructor; the test
        // asserts it before it relies on the limit.
        ok_ = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
    }
    // The limit goes back before the signal handler does. In the other order, a write in between
    // could raise SIGXFSZ with its former action.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::sigaction(SIGXFSZ, &handler_, nullptr);
    }
    bool Ok() const { return ok_; }

private:
    struct sigaction handler_ {};
    rlimit old_{};
    bool ok_ = false;
};

// A full disk, or a folder where the list would go, makes the save fail
// even for root.
TEST_F(LoggerEditor, AFailedSaveIsReportedClosesAndKeepsTheEdits) {
    // The two passes fail for different reasons, and so with different system messages: the size
    // limit gives "File too large", a directory under the list's name gives "Is a directory".
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "folder in the list's place");
        std::filesystem::remove_all(File(loggersFileName));
        Write(loggersFileName, loggerFile);
        // The list and the collected errors are members that last through both passes, so they are
        // reset here; Make() then replaces the dialog.
        loggers = {};
        prompts.errors.clear();
        Make();
        Open(*dialog);
        Type(Grid(), 0, 2, QStringLiteral("Changed"));
        if (fullDisk) {
            // The limit holds for the whole process, test output redirected to a file included, so
            // it lives only for the click and is lifted at the end of this block.
            FullDisk disk;
            ASSERT_TRUE(disk.Ok());
            dialog->OKBtn->click();
        } else {
            // The file has to go first, since a directory cannot be created over it.
            std::filesystem::remove_all(File(loggersFileName));
            std::filesystem::create_directory(File(loggersFileName));
            dialog->OKBtn->click();
        }
        // The message names the cause after the fixed text.
        EXPECT_EQ(prompts.errors,
                  QStringList{fullDisk ? QStringLiteral("Can't write Loggers file: File too large")
                                       : QStringLiteral("Can't write Loggers file: Is a directory")});
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(loggers.rows[0][2], "Changed");
        // The lookup by serial number already gives the edited name, although nothing reached the
        // disk.
        EXPECT_EQ(loggers.FindCompetitorNames("A100"), std::optional<std::string>("Changed"));
        // Only this pass still has a file to compare. Its old bytes must be complete: a failed
        // save may not leave it cut short.
        if (fullDisk) {
            EXPECT_TRUE(test::SameBytes(loggerFile, Read(loggersFileName)));
        }
    }
}

TEST_F(TaskEditor, AFailedSaveIsReportedAndTheTaskNumbersFollowTheGrid) {
    Write(tasksFileName, taskFile);
    Make();
    Open(*dialog);
    Type(Grid(), 1, 0, QStringLiteral("09"));
    notified.clear();

    {
        FullDisk disk;
        ASSERT_TRUE(disk.Ok());
        dialog->OKBtn->click();
    }
    EXPECT_EQ(prompts.errors, QStringList{QStringLiteral("Can't write tasks file: File too large")});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(test::SameBytes(taskFile, Read(tasksFileName)));
    // The numbers come from the list in memory, so 09 is sent although the file still says 02.
    EXPECT_EQ(notified, (QList<QStringList>{{QStringLiteral("01"), QStringLiteral("09")}}));
}
#endif

TEST_F(LoggerEditor, CancelWithoutEditsClosesWithoutAQuestion) {
    Write(loggersFileName, loggerFile);
    Make();
    Open(*dialog);
    Enter(Grid(), 1, 1);  // entering cells is no edit
    Enter(Grid(), 0, 2);
    // Opening a cell editor and leaving it again must not count as a change, or Cancel would ask
    // about nothing.
    EXPECT_FALSE(dialog->loggersModified());
    dialog->CancelBtn->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.questions.isEmpty());
}

TEST_F(LoggerEditor, CancelAnsweredCancelKeepsTheDialogAndTheEdit) {
    Write(loggersFileName, loggerFile);
    Make();
    Open(*dialog);
    Type(Grid(), 0, 0, QStringLiteral("Z9"));
    EXPECT_TRUE(dialog->loggersModified());
    // One queued answer allows one question; a further one would find the queue empty and fail the
    // test.
    prompts.answers = {false};

    dialog->CancelBtn->click();
    EXPECT_EQ(prompts.questions, QStringList{QStringLiteral("Discard changes?")});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(loggers.rows[0][0], "Z9");
    EXPECT_EQ(Grid().model()->index(0, 0).data().toString(), QStringLiteral("Z9"));
}

TEST_F(LoggerEditor, CancelAnsweredOkRestoresTheFileAndCloses) {
    Write(loggersFileName, loggerFile);
    Make();
    Open(*dialog);
    Type(Grid(), 0, 0, QStringLiteral("Z9"));
    // Adds a third row, so that the restore has to undo a changed row count as well as a changed
    // cell.
    QTest::keyClick(Enter(Grid(), 1, 0), Qt::Key_Down);
    prompts.answers = {true};

    dialog->CancelBtn->click();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(loggers.rows.size(), 2u);
    EXPECT_EQ(loggers.rows[0][0], "A100");
    EXPECT_EQ(Grid().model()->rowCount(), 2);
    EXPECT_EQ(Grid().model()->index(0, 0).data().toString(), QStringLiteral("A100"));
    EXPECT_TRUE(test::SameBytes(loggerFile, Read(loggersFileName)));

    // Shown again, the dialog starts unmodified: Cancel asks nothing.
    Open(*dialog);
    Enter(Grid(), 0, 0);
    dialog->CancelBtn->click();
    // Still the one question from the first Cancel.
    EXPECT_EQ(prompts.questions.size(), 1);
}

TEST_F(TaskEditor, CancelAnsweredOkBringsBackTheFilesTaskNumbers) {
    Write(tasksFileName, taskFile);
    Make();
    Open(*dialog);
    QTest::keyClick(Enter(Grid(), 1, 0), Qt::Key_Down);
    Type(Grid(), 2, 0, QStringLiteral("05"));
    notified.clear();
    prompts.answers = {true};

    dialog->CancelBtn->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(tasks.rows.size(), 2u);
    // Discarding loads the file again and notifies once, so whoever received 05 earlier gets the
    // file's numbers back.
    EXPECT_EQ(notified, (QList<QStringList>{{QStringLiteral("01"), QStringLiteral("02")}}));
    EXPECT_FALSE(tasks.FindTaskDate("05").has_value());
}

TEST_F(TaskEditor, EscapeInTheCellEditorIsCancel) {
    Write(tasksFileName, taskFile);
    Make();
    Open(*dialog);
    // Replaces all of 10:00:00 with two digits. The mask keeps its colons and fills the other
    // places with blanks, giving an incomplete time.
    Type(Grid(), 0, 2, QStringLiteral("08"));
    prompts.answers = {false};
    QTest::keyClick(CurrentEditor(Grid()), Qt::Key_Escape);
    EXPECT_EQ(prompts.questions, QStringList{QStringLiteral("Discard changes?")});
    EXPECT_TRUE(dialog->isVisible());
    // The incomplete entry is in the list while its editor is still open: typing goes straight
    // into the row.
    EXPECT_EQ(tasks.rows[0][2], "08:  :  ");

    // The refused Escape must have left the cell editor open, as the next key press goes to it.
    prompts.answers = {true};
    QTest::keyClick(CurrentEditor(Grid()), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(tasks.rows[0][2], "10:00:00");
}

TEST_F(LoggerEditor, EscapeWithTheEditorClosedIsCancel) {
    Write(loggersFileName, loggerFile);
    Make();
    Open(*dialog);
    QLineEdit* editor = Enter(Grid(), 0, 0);
    ASSERT_NE(editor, nullptr);
    // Return closes the cell editor and leaves the focus to the grid, so the Escape below is sent
    // to the grid itself.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor closes a moment later
    ASSERT_EQ(CurrentEditor(Grid()), nullptr);
    QTest::keyClick(&Grid(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.questions.isEmpty());
}

// The window frame's close neither saves nor throws away: the edit stays in
// the list, unsaved, and showing the dialog again starts a fresh count.
TEST_F(LoggerEditor, ClosingThroughTheFrameKeepsTheEditUnsaved) {
    Write(loggersFileName, loggerFile);
    Make();
    Open(*dialog);
    Type(Grid(), 1, 2, QStringLiteral("Carol"));
    ASSERT_TRUE(dialog->loggersModified());

    EXPECT_TRUE(dialog->close());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.questions.isEmpty());
    // The lookup sees the edit in memory, while the file compared next still has the old name.
    EXPECT_EQ(loggers.FindCompetitorNames("B200"), std::optional<std::string>("Carol"));
    EXPECT_TRUE(test::SameBytes(loggerFile, Read(loggersFileName)));

    Open(*dialog);
    // Showing the dialog resets the modified state, so Carol now counts as the starting content.
    // Cancel below therefore asks nothing, even though list and file differ.
    EXPECT_FALSE(dialog->loggersModified());
    EXPECT_EQ(Grid().model()->index(1, 2).data().toString(), QStringLiteral("Carol"));
    dialog->CancelBtn->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.questions.isEmpty());
}

TEST_F(TaskEditor, HelpDescribesTheListAndItsFile) {
    Write(tasksFileName, taskFile);
    Make();
    Open(*dialog);
    dialog->HelpBtn->click();
    ASSERT_EQ(prompts.helpTexts.size(), 1);
    EXPECT_EQ(prompts.helpTitles[0], QStringLiteral("Task Windows - USE LOCAL TIME !!!"));
    EXPECT_TRUE(prompts.helpTexts[0].contains(QStringLiteral("tasks.tsv")));
    // Help only informs; the dialog stays open behind it.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(LoggerEditor, HelpDescribesTheListAndItsFile) {
    // No file is written and the dialog is not shown: the help text depends on neither.
    Make();
    dialog->HelpBtn->click();
    ASSERT_EQ(prompts.helpTexts.size(), 1);
    EXPECT_EQ(prompts.helpTitles[0], QStringLiteral("Serial Numbers"));
    EXPECT_TRUE(prompts.helpTexts[0].contains(QStringLiteral("loggers.tsv")));
}

}  // namespace
}  // namespace quorvel::test
