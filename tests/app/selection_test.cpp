// Rows chosen by hand in the segment table, and saving them.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "selection_fixture.h"

namespace quorvel::test {
namespace {

class ManualSelection : public SelectionWindow {};

TEST_F(ManualSelection, RowsTwoToFourSumTheirSegmentsAndSaveFromStartToFinish) {
    Download();
    SelectRows(2, 4);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(window->ManFrom->text(), "2026/07/15  12:20:00");
    EXPECT_EQ(window->ManTo->text(), "2026/07/15  13:24:59");
    EXPECT_EQ(window->ManPoints->text(), "1000");
    EXPECT_EQ(window->ManEvents->text(), "3");
    EXPECT_EQ(window->Selection().man.from, Segment(2).start);
    EXPECT_EQ(window->Selection().man.to, Segment(4).finish);
    // No task chosen yet.
    EXPECT_FALSE(window->ManSave->isEnabled());

    TypeInto(window->ManTask, "05");
    ASSERT_TRUE(window->ManSave->isEnabled());

    // Saving twice: two versions of the same range, neither overwritten.
    QTest::mouseClick(window->ManSave, Qt::LeftButton);
    const std::string first = SavedName();
    EXPECT_EQ(first, "007T05V1_Ada_Lovelace.igc") << window->InfoPanel->text().toStdString();
    EXPECT_EQ(window->Driver().StatusLine(), " " + first + " saved");
    QTest::mouseClick(window->ManSave, Qt::LeftButton);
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
    EXPECT_EQ(window->ManPoints->text(), "600");
    window->SegmentsGrid->setFocus();
    QTest::keyClick(window->SegmentsGrid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2}));
    EXPECT_EQ(window->ManPoints->text(), "1200");
    EXPECT_EQ(window->ManTo->text(), "2026/07/15  12:29:59");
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
        TypeInto(window->ManTask, c.task);
        // The program's own change of the id runs the updates as well.
        window->CompetNo->setText(c.id);
        EXPECT_EQ(window->ManSave->isEnabled(), c.enabled);
        EXPECT_EQ(window->ManPoints->text(), "600");
    }
}

TEST_F(ManualSelection, DuringTheTrackOnlyClosedSegmentsAreSelected) {
    StartDownload();
    FeedTrack(10);
    // The open first segment alone: nothing to select yet.
    ASSERT_EQ(TableRows(*window->SegmentsGrid), 1);
    ClickRow(1);
    EXPECT_EQ(window->ManFrom->text(), "");
    EXPECT_EQ(window->ManPoints->text(), "");
    EXPECT_EQ(window->Selection().man.from, 0);

    // Two closed segments and the open third.
    FeedTrack(600 + 600 + 10);
    ASSERT_EQ(window->Driver().Log().segments.size(), 2u);
    ASSERT_EQ(TableRows(*window->SegmentsGrid), 3);
    ClickRow(3);
    EXPECT_EQ(window->ManFrom->text(), "2026/07/15  12:20:00");
    EXPECT_EQ(window->ManTo->text(), "2026/07/15  12:29:59");
    EXPECT_EQ(window->ManPoints->text(), "600");
    SelectRows(1, 3);
    EXPECT_EQ(window->ManFrom->text(), "2026/07/15  12:00:00");
    EXPECT_EQ(window->ManPoints->text(), "1200");
    EXPECT_EQ(window->ManEvents->text(), "3");

    // The task page selects nothing while the download runs.
    EXPECT_EQ(window->DownloadButton->text(), "&Cancel download");
    window->SelectionControl->setCurrentWidget(window->TabTask);
    const QString counted = window->TimePoints->text();
    TypeInto(window->WindowTask, "02");
    EXPECT_EQ(window->TimeFrom->text(), "12:05:00");
    EXPECT_EQ(window->TimePoints->text(), counted);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(window->TimeSave->isEnabled());
}

TEST_F(ManualSelection, FirstCompletionCopiesTheTaskPagesChoice) {
    // Nothing chosen on the task page: its "--" reaches the manual page
    // when the first download completes.
    TypeInto(window->ManTask, "05");
    Download();
    EXPECT_EQ(window->ManTask->currentText(), "--");
    TypeInto(window->ManTask, "05");
    // Later completions (the logger seen again) keep the operator's choice.
    window->Driver().ShowState();
    EXPECT_EQ(window->ManTask->currentText(), "05");
}

TEST_F(ManualSelection, ANewDownloadForgetsTheSelection) {
    Download();
    TypeInto(window->ManTask, "05");
    SelectRows(1, 2);
    ASSERT_TRUE(window->ManSave->isEnabled());
    window->SelectionControl->setCurrentWidget(window->TabTask);
    TypeInto(window->WindowTask, "02");
    ASSERT_TRUE(window->TimeSave->isEnabled());

    QTest::mouseClick(window->DownloadButton, Qt::LeftButton);
    EXPECT_FALSE(window->ManSave->isEnabled());
    EXPECT_FALSE(window->TimeSave->isEnabled());
    EXPECT_EQ(window->Selection().man.from, 0);
    EXPECT_EQ(window->Selection().man.to, 0);
    for (const QLineEdit* edit : {window->ManFrom, window->ManTo, window->ManPoints, window->ManEvents,
                                  window->TimePoints, window->TimeEvents}) {
        EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
    }
    // The task window comes from the list and stays.
    EXPECT_EQ(window->TimeFrom->text(), "12:05:00");
}

TEST_F(ManualSelection, FailedSaveSaysSoAndBeeps) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps a program's working folder from being removed";
#endif
    Download();
    TypeInto(window->ManTask, "05");
    SelectRows(1, 1);
    ASSERT_TRUE(window->ManSave->isEnabled());
    // The data folder disappears under the program.
    const QString gone = Folder() + "/gone";
    ASSERT_TRUE(QDir().mkdir(gone));
    ASSERT_TRUE(QDir::setCurrent(gone));
    ASSERT_TRUE(QDir().rmdir(gone));

    QTest::mouseClick(window->ManSave, Qt::LeftButton);
    EXPECT_EQ(window->InfoText(), " 007T05V1_Ada_Lovelace.igc couldn't be saved: No such file or directory");
    EXPECT_EQ(window->Driver().StatusLine(),
              " 007T05V1_Ada_Lovelace.igc couldn't be saved: No such file or directory");
    EXPECT_EQ(prompts.beeps, 1);
    // The selection stays for a retry.
    EXPECT_TRUE(window->ManSave->isEnabled());
    ASSERT_TRUE(QDir::setCurrent(Folder()));
    QTest::mouseClick(window->ManSave, Qt::LeftButton);
    EXPECT_EQ(window->InfoPanel->text(), " 007T05V1_Ada_Lovelace.igc saved");
}

}  // namespace
}  // namespace quorvel::test
