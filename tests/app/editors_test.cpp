// The two list editors as the window uses them: opened from its Edit
// buttons, working on the very lists the window looks things up in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

class Editors : public SelectionWindow {
protected:
    static void SetCell(TListEditorDlg* editor, int row, int column, const QString& text) {
        ListTableModel* model = editor->Model();
        ASSERT_TRUE(model->setData(model->index(row, column), text));
    }
    // The cell editor the dialog opened, as the operator types into it.
    static QLineEdit* OpenCellEditor(TListEditorDlg* editor) {
        return editor->Grid()->viewport()->findChild<QLineEdit*>();
    }
    // Opens the task editor and types over the first row's task number.
    TTaskWindowsDlg* TypeFirstTaskNumber(const char* text) {
        QTest::mouseClick(Pages().EditTasksButton, Qt::LeftButton);
        TTaskWindowsDlg* tasks = window->TaskWindowsDlg();
        QLineEdit* cell = OpenCellEditor(tasks);
        if (cell == nullptr) return nullptr;
        cell->selectAll();
        QTest::keyClicks(cell, text);
        QTest::keyClick(cell, Qt::Key_Tab);
        return tasks;
    }
    QStringList TaskItems() const {
        QStringList items;
        for (int i = 0; i < Pages().WindowTask->count(); ++i) items.append(Pages().WindowTask->itemText(i));
        return items;
    }
    void Identify(const std::string& serial) {
        LoggerIdentity id = sim::DefaultIdentity();
        id.serial = serial;
        Tick();
        Feed(sim::IdentSentence(id));
    }
};

TEST_F(Editors, EditButtonsShowTheEditorsWithoutBlockingTheWindow) {
    TTaskWindowsDlg* tasks = window->TaskWindowsDlg();
    TSerialNumbersDlg* loggers = window->SerialNumbersDlg();
    ASSERT_NE(tasks, nullptr);
    ASSERT_NE(loggers, nullptr);
    EXPECT_FALSE(tasks->isVisible());
    EXPECT_FALSE(loggers->isVisible());

    window->SelectionControl->setCurrentWidget(Pages().TabTask);
    QTest::mouseClick(Pages().EditTasksButton, Qt::LeftButton);
    EXPECT_TRUE(tasks->isVisible());
    EXPECT_FALSE(tasks->isModal());
    QTest::mouseClick(window->ButtonSN, Qt::LeftButton);
    EXPECT_TRUE(loggers->isVisible());
    EXPECT_FALSE(loggers->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Closing the window takes the open editors with it.
    window->close();
    EXPECT_FALSE(tasks->isVisible());
    EXPECT_FALSE(loggers->isVisible());

    // Both over the window's own lists, loaded from the data folder.
    EXPECT_EQ(&tasks->Model()->Cell(1, 0), &window->Tasks().rows[1][0]);
    EXPECT_EQ(window->Loggers().rows.at(0)[1], "007");
    EXPECT_EQ(TaskItems(), (QStringList{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}));
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(Editors, MissingListsAreReportedTasksFirst) {
    window.reset();
    QFile::remove(Folder() + "/tasks.tsv");
    QFile::remove(Folder() + "/loggers.tsv");
    prompts.errorsExpected = true;
    window = std::make_unique<TMainForm>(Options(), prompts, &clock);
    EXPECT_EQ(prompts.errors, (QStringList{"Can't read Tasks file", "Can't read Loggers file"}));
    // One blank task row: one empty entry, and no task chosen.
    EXPECT_EQ(TaskItems(), (QStringList{""}));
    EXPECT_EQ(Pages().WindowTask->currentText(), "--");
}

TEST_F(Editors, AnUnsavedLoggerListEditServesTheNextIdentification) {
    QTest::mouseClick(window->ButtonSN, Qt::LeftButton);
    TSerialNumbersDlg* loggers = window->SerialNumbersDlg();
    SetCell(loggers, 0, 0, "4712");
    SetCell(loggers, 0, 1, "012");
    SetCell(loggers, 0, 2, "Grace Hopper");
    // Closed through its frame: neither saved nor thrown away.
    loggers->close();
    EXPECT_FALSE(loggers->isVisible());
    EXPECT_EQ(ReadFile("loggers.tsv"), "4711\t007\tAda Lovelace\r\n");

    Identify("4712");
    EXPECT_EQ(window->LoggerSN->text(), "4712");
    EXPECT_EQ(window->CompetNo->text(), "012");
    EXPECT_EQ(window->PilotNames->text(), "Grace Hopper");
    EXPECT_TRUE(window->CompetNo->isReadOnly());
}

TEST_F(Editors, TaskListEditsReachTheTaskPage) {
    Download();
    window->SelectionControl->setCurrentWidget(Pages().TabTask);
    TypeInto(Pages().WindowTask, "02");
    ASSERT_EQ(Pages().TimePoints->text(), "1200");

    QTest::mouseClick(Pages().EditTasksButton, Qt::LeftButton);
    TTaskWindowsDlg* tasks = window->TaskWindowsDlg();
    // A later start, not yet saved: the window's lookup sees it when the
    // task is chosen again; the list of numbers waits for the save.
    SetCell(tasks, 1, 2, "12:21:00");
    tasks->Model()->AppendRow();
    SetCell(tasks, 10, 0, "00");
    TypeInto(Pages().WindowTask, "02");
    EXPECT_EQ(Pages().TimeFrom->text(), "12:21:00");
    EXPECT_EQ(Pages().TimePoints->text(), "600");
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2}));
    EXPECT_FALSE(TaskItems().contains("00"));

    QTest::mouseClick(tasks->OKBtn, Qt::LeftButton);
    EXPECT_FALSE(tasks->isVisible());
    EXPECT_EQ(TaskItems().front(), "00");
    EXPECT_EQ(Pages().WindowTask->currentText(), "02");
    EXPECT_NE(ReadFile("tasks.tsv").find("02\t2026/07/15\t12:21:00\t12:25:00\r\n"), std::string::npos);
    EXPECT_TRUE(ReadFile("tasks.tsv").ends_with("00\t\t\t\r\n"));
}

// Save writes the edits and closes; Discard closes and leaves the file as
// it was; Cancel keeps the window open with the edits in the grid.
TEST_F(Editors, ClosingTheWindowAsksToSaveDiscardOrKeepEditsLeftInAnEditor) {
    using Answer = Prompts::SaveAnswer;
    for (const Answer answer : {Answer::Cancel, Answer::Discard, Answer::Save}) {
        SCOPED_TRACE(static_cast<int>(answer));
        const std::string before = ReadFile("tasks.tsv");
        TTaskWindowsDlg* tasks = TypeFirstTaskNumber("44");
        ASSERT_NE(tasks, nullptr);
        ASSERT_TRUE(tasks->UnsavedEdits());

        prompts.saveQuestions.clear();
        prompts.saveAnswers = {answer};
        EXPECT_EQ(window->close(), answer != Answer::Cancel);
        EXPECT_EQ(prompts.saveQuestions, QStringList{"Save the changes to the task windows list?"});
        EXPECT_EQ(window->isVisible(), answer == Answer::Cancel);
        const std::string after = ReadFile("tasks.tsv");
        if (answer == Answer::Save) {
            EXPECT_TRUE(after.starts_with("44\t2026/07/15\t12:12:00\t12:18:00\r\n")) << after;
        } else {
            EXPECT_EQ(after, before);
        }
        if (answer == Answer::Cancel) {
            // Still there, still unsaved, still the list the window works on.
            EXPECT_TRUE(tasks->UnsavedEdits());
            EXPECT_EQ(window->Tasks().rows[0][0], "44");
        }
        window->show();
    }
    // Nothing left unsaved: nothing asked.
    prompts.saveQuestions.clear();
    window->close();
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());
}

TEST_F(Editors, DiscardedTaskEditsBringTheFileBack) {
    window->SelectionControl->setCurrentWidget(Pages().TabTask);
    TypeInto(Pages().WindowTask, "01");
    TTaskWindowsDlg* tasks = TypeFirstTaskNumber("44");
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(tasks->tasksModified());
    ASSERT_EQ(window->Tasks().rows[0][0], "44");

    prompts.confirmAnswers = {true};
    QTest::mouseClick(tasks->CancelBtn, Qt::LeftButton);
    EXPECT_EQ(prompts.confirms, (QStringList{"Discard changes?"}));
    EXPECT_FALSE(tasks->isVisible());
    EXPECT_EQ(window->Tasks().rows[0][0], "01");
    EXPECT_EQ(TaskItems().front(), "01");
    // The reload hands the numbers over again; the choice is still listed.
    EXPECT_EQ(Pages().WindowTask->currentText(), "01");
    EXPECT_EQ(Pages().TimeFrom->text(), "12:12:00");
}

}  // namespace
}  // namespace quorvel::test
