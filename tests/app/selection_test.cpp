// Rows chosen by hand in the segment table, and saving them.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "app/day/windowday.h"
#include "desk/deskrecord.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

class ManualSelection : public SelectionWindow {};

TEST_F(ManualSelection, RowsTwoToFourSumTheirSegmentsAndSaveFromStartToFinish) {
    Download();
    SelectRows(2, 4);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Pages().ManFrom->text(), "2026/07/15  12:20:00");
    EXPECT_EQ(Pages().ManTo->text(), "2026/07/15  13:24:59");
    EXPECT_EQ(Pages().ManPoints->text(), "1000");
    EXPECT_EQ(Pages().ManEvents->text(), "3");
    EXPECT_EQ(window->Selection().man.from, Segment(2).start);
    EXPECT_EQ(window->Selection().man.to, Segment(4).finish);
    // No task chosen yet.
    EXPECT_FALSE(Pages().ManSave->isEnabled());

    TypeInto(Pages().ManTask, "05");
    ASSERT_TRUE(Pages().ManSave->isEnabled());

    // Saving twice: two versions of the same range, neither overwritten.
    QTest::mouseClick(Pages().ManSave, Qt::LeftButton);
    const std::string first = SavedName();
    EXPECT_EQ(first, "007T05V1_Ada_Lovelace.igc") << window->InfoPanel->text().toStdString();
    EXPECT_EQ(window->Driver().StatusLine(), " " + first + " saved");
    QTest::mouseClick(Pages().ManSave, Qt::LeftButton);
    const std::string second = SavedName();
    EXPECT_EQ(second, "007T05V2_Ada_Lovelace.igc") << window->InfoPanel->text().toStdString();
    EXPECT_EQ(prompts.beeps, 0);

    const std::string expected = Expected("05", Segment(2).start, Segment(4).finish);
    EXPECT_EQ(ReadFile(first), expected);
    EXPECT_EQ(ReadFile(second), expected);
}

TEST_F(ManualSelection, KeyboardMovesUpdateTheFieldsAtOnce) {
    Download();
    ClickRow(1);
    EXPECT_EQ(Pages().ManPoints->text(), "600");
    window->SegmentsGrid->setFocus();
    QTest::keyClick(window->SegmentsGrid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Pages().ManPoints->text(), "1200");
    EXPECT_EQ(Pages().ManTo->text(), "2026/07/15  12:29:59");
}

TEST_F(ManualSelection, SaveNeedsATaskAndACompetitorId) {
    Download();
    SelectRows(1, 1);
    struct Case {
        const char* task;
        const char* id;
        bool enabled;
    };
    const Case cases[] = {
        {"--", "007", false},  {"05", "???", false}, {"00", "007", false}, {"05", "", false},
        {"05", "1000", false}, {"99", "999", true},  {"05", "007", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " / " + c.id);
        TypeInto(Pages().ManTask, c.task);
        // The program's own change of the id runs the updates as well.
        window->CompetNo->setText(c.id);
        EXPECT_EQ(Pages().ManSave->isEnabled(), c.enabled);
        EXPECT_EQ(Pages().ManPoints->text(), "600");
    }
}

TEST_F(ManualSelection, DuringTheTrackOnlyClosedSegmentsAreSelected) {
    StartDownload();
    FeedTrack(10);
    // The open first segment alone: nothing to select yet.
    ASSERT_EQ(TableRows(*window->SegmentsGrid), 1);
    ClickRow(1);
    EXPECT_EQ(Pages().ManFrom->text(), "");
    EXPECT_EQ(Pages().ManPoints->text(), "");
    EXPECT_EQ(window->Selection().man.from, 0);

    // Two closed segments and the open third.
    FeedTrack(600 + 600 + 10);
    ASSERT_EQ(window->Driver().Log().segments.size(), 2u);
    ASSERT_EQ(TableRows(*window->SegmentsGrid), 3);
    ClickRow(3);
    EXPECT_EQ(Pages().ManFrom->text(), "2026/07/15  12:20:00");
    EXPECT_EQ(Pages().ManTo->text(), "2026/07/15  12:29:59");
    EXPECT_EQ(Pages().ManPoints->text(), "600");
    SelectRows(1, 3);
    EXPECT_EQ(Pages().ManFrom->text(), "2026/07/15  12:00:00");
    EXPECT_EQ(Pages().ManPoints->text(), "1200");
    EXPECT_EQ(Pages().ManEvents->text(), "3");

    // The task page selects nothing while the download runs.
    EXPECT_EQ(window->DownloadButton->text(), "&Cancel download");
    window->SelectionControl->setCurrentWidget(Pages().TabTask);
    const QString counted = Pages().TimePoints->text();
    TypeInto(Pages().WindowTask, "02");
    EXPECT_EQ(Pages().TimeFrom->text(), "12:05:00");
    EXPECT_EQ(Pages().TimePoints->text(), counted);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Pages().TimeSave->isEnabled());
}

TEST_F(ManualSelection, FirstCompletionCopiesTheTaskPagesChoice) {
    // Nothing chosen on the task page: its "--" reaches the manual page
    // when the first download completes.
    TypeInto(Pages().ManTask, "05");
    Download();
    EXPECT_EQ(Pages().ManTask->currentText(), "--");
    TypeInto(Pages().ManTask, "05");
    // Later completions (the logger seen again) keep the operator's choice.
    Tick();
    LoggerIdentity id = sim::DefaultIdentity();
    id.serial = serial;
    Feed(sim::IdentSentence(id));
    ASSERT_EQ(window->Driver().State(), DlState::stDONE);
    EXPECT_EQ(Pages().ManTask->currentText(), "05");
}

TEST_F(ManualSelection, ANewDownloadForgetsTheSelection) {
    Download();
    TypeInto(Pages().ManTask, "05");
    SelectRows(1, 2);
    ASSERT_TRUE(Pages().ManSave->isEnabled());
    window->SelectionControl->setCurrentWidget(Pages().TabTask);
    TypeInto(Pages().WindowTask, "02");
    ASSERT_TRUE(Pages().TimeSave->isEnabled());

    // Force download keeps it until a logger answers: the retry may find
    // none, and the download shown can still be saved.
    QTest::mouseClick(window->DownloadButton, Qt::LeftButton);
    EXPECT_TRUE(Pages().ManSave->isEnabled());
    EXPECT_TRUE(Pages().TimeSave->isEnabled());
    Tick();
    LoggerIdentity id = sim::DefaultIdentity();
    id.serial = serial;
    Feed(sim::IdentSentence(id));
    ASSERT_EQ(window->Driver().State(), DlState::stIDENT);
    EXPECT_FALSE(Pages().ManSave->isEnabled());
    EXPECT_FALSE(Pages().TimeSave->isEnabled());
    EXPECT_EQ(window->Selection().man.from, 0);
    EXPECT_EQ(window->Selection().man.to, 0);
    for (const QLineEdit* edit : {Pages().ManFrom, Pages().ManTo, Pages().ManPoints, Pages().ManEvents}) {
        EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
    }
    // The task window counts what it holds of the new download: nothing yet.
    EXPECT_EQ(Pages().TimePoints->text(), "0");
    EXPECT_EQ(Pages().TimeEvents->text(), "0");
    // The task window comes from the list and stays.
    EXPECT_EQ(Pages().TimeFrom->text(), "12:05:00");
}

TEST_F(ManualSelection, FailedSaveSaysSoAndBeeps) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps a program's working folder from being removed";
#endif
    Download();
    TypeInto(Pages().ManTask, "05");
    SelectRows(1, 1);
    ASSERT_TRUE(Pages().ManSave->isEnabled());
    // The data folder disappears under the program, once the ledger's own
    // thread has written the download's line where the folder was.
    window->Day()->Recorder().Book().Flush();
    const QString gone = Folder() + "/gone";
    ASSERT_TRUE(QDir().mkdir(gone));
    ASSERT_TRUE(QDir::setCurrent(gone));
    ASSERT_TRUE(QDir().rmdir(gone));

    QTest::mouseClick(Pages().ManSave, Qt::LeftButton);
    EXPECT_EQ(window->InfoText(), " 007T05V1_Ada_Lovelace.igc couldn't be saved: No such file or directory");
    EXPECT_EQ(window->Driver().StatusLine(),
              " 007T05V1_Ada_Lovelace.igc couldn't be saved: No such file or directory");
    EXPECT_EQ(prompts.beeps, 1);
    // The selection stays for a retry.
    EXPECT_TRUE(Pages().ManSave->isEnabled());
    ASSERT_TRUE(QDir::setCurrent(Folder()));
    QTest::mouseClick(Pages().ManSave, Qt::LeftButton);
    EXPECT_EQ(window->InfoPanel->text(), " 007T05V1_Ada_Lovelace.igc saved");
}

}  // namespace
}  // namespace quorvel::test
