// The task page's automatic save: a completed download of a listed logger is
// saved through the chosen task window with no click; anything missing makes
// the window wait for the operator and say what it is.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "selection_fixture.h"

namespace quorvel::test {
namespace {

class AutoSave : public SelectionWindow {
protected:
    void ChooseTask(const char* task) {
        window->SelectionControl->setCurrentWidget(Pages().TabTask);
        TypeInto(Pages().WindowTask, task);
    }
    QString Status() const { return window->InfoPanel->text(); }
    QStringList IgcFiles() const {
        QStringList files = QDir(Folder()).entryList({QStringLiteral("*.igc")}, QDir::Files);
        files.removeIf([](const QString& name) { return name.startsWith(QLatin1String("MLR-")); });
        return files;
    }
};

TEST_F(AutoSave, IsOffAtStartAndLeavesTheSaveToTheOperator) {
    EXPECT_FALSE(Pages().AutoSave->isChecked());
    ChooseTask("02");
    Download();
    EXPECT_EQ(Status(), " Download complete. You may save track...");
    EXPECT_TRUE(Pages().TimeSave->isEnabled());
    EXPECT_TRUE(IgcFiles().isEmpty());
    EXPECT_EQ(prompts.beeps, 0);
}

// Saved as the Save button would: the same file name, the same bytes.
TEST_F(AutoSave, SavesTheTaskWindowOfAListedLoggerOnCompletion) {
    ChooseTask("02");
    Pages().AutoSave->setChecked(true);
    Download();
    const std::string name = "007T02V1_Ada_Lovelace.igc";
    EXPECT_EQ(Status().toStdString(), " " + name + " saved automatically");
    EXPECT_EQ(IgcFiles(), QStringList{QString::fromStdString(name)});
    EXPECT_EQ(ReadFile(Folder().toStdString() + "/" + name),
              Expected("02", Segment(1).start, Segment(2).finish));
    EXPECT_EQ(prompts.beeps, 0);

    // The logger heard again is the same download: nothing more is written.
    Tick();
    LoggerIdentity id = sim::DefaultIdentity();
    id.serial = serial;
    Feed(sim::IdentSentence(id));
    Tick();
    EXPECT_EQ(IgcFiles().size(), 1);

    // The choice holds for the session: the next download is saved too,
    // from the manual page as well, under the next free version.
    window->SelectionControl->setCurrentWidget(Pages().TabMan);
    FlyAgain();
    QTest::mouseClick(window->DownloadButton, Qt::LeftButton);
    Download();
    EXPECT_EQ(Status(), " 007T02V2_Ada_Lovelace.igc saved automatically");
    EXPECT_EQ(IgcFiles().size(), 2);
}

// The folder decides what is saved already, not the window's memory: the same
// flight downloaded again (forced here; a logger back on its cable, or moved
// to another) makes no second copy and no second save, and the status line
// says so instead of showing the earlier save as if it were this one.
TEST_F(AutoSave, TheSameTrackAgainIsNotSavedTwice) {
    ChooseTask("02");
    Pages().AutoSave->setChecked(true);
    Download();
    ASSERT_EQ(IgcFiles(), QStringList{"007T02V1_Ada_Lovelace.igc"});
    const QStringList copies = QDir(Folder()).entryList({"MLR-*"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);

    clock.now += 60;
    QTest::mouseClick(window->DownloadButton, Qt::LeftButton);
    Download();
    // Whole, as on hover: the panel may elide the file name.
    EXPECT_EQ(window->InfoText().toStdString(),
              " Logger 4711 again: same track as " + copies.front().toStdString() + ", nothing new");
    EXPECT_EQ(IgcFiles(), QStringList{"007T02V1_Ada_Lovelace.igc"});
    EXPECT_EQ(QDir(Folder()).entryList({"MLR-*"}, QDir::Files), copies);
    EXPECT_EQ(prompts.beeps, 0);

    // The save is gone from the folder (moved away by the operator): the
    // same track is saved again, as the folder no longer holds it.
    ASSERT_TRUE(QFile::remove(Folder() + "/007T02V1_Ada_Lovelace.igc"));
    QTest::mouseClick(window->DownloadButton, Qt::LeftButton);
    Download();
    EXPECT_EQ(Status().toStdString(), " 007T02V1_Ada_Lovelace.igc saved automatically");
}

TEST_F(AutoSave, WaitsWithABeepAndSaysWhatIsMissing) {
    struct Case {
        const char* name;
        std::string loggers;
        const char* task;
        const char* status;
        // One for the refusal; a window that holds no fix is also the track
        // checks' finding that needs action.
        int beeps = 1;
    };
    const Case cases[] = {
        {"unlisted logger", "4712\t008\tGrace Hopper\r\n", "02",
         " Not saved automatically: logger 4711 not listed"},
        {"listed without an id", "4711\t\tAda Lovelace\r\n", "02",
         " Not saved automatically: no valid competitor id"},
        {"no task chosen", "4711\t007\tAda Lovelace\r\n", "--",
         " Not saved automatically: choose a task window"},
        {"task without a valid window", "4711\t007\tAda Lovelace\r\n", "05",
         " Not saved automatically: choose a task window"},
        {"window in a blind gap", "4711\t007\tAda Lovelace\r\n", "01",
         " Not saved automatically: window selects no segment", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWithLoggers(c.loggers);
        ChooseTask(c.task);
        Pages().AutoSave->setChecked(true);
        prompts.beeps = 0;
        Download();
        EXPECT_EQ(Status().toStdString(), c.status);
        EXPECT_EQ(prompts.beeps, c.beeps);
        EXPECT_TRUE(IgcFiles().isEmpty());
    }
}

// The reason given goes with what it was about: a window that selects no
// segment is said so, and a good one brings the download's own status back
// with Save left to the operator.
TEST_F(AutoSave, TheReasonFollowsTheTaskWindowTheOperatorPicksAfterwards) {
    ChooseTask("--");
    Pages().AutoSave->setChecked(true);
    Download();
    ASSERT_EQ(Status(), " Not saved automatically: choose a task window");
    TypeInto(Pages().WindowTask, "01");
    EXPECT_EQ(Status(), " Not saved automatically: window selects no segment");
    TypeInto(Pages().WindowTask, "02");
    EXPECT_EQ(Status(), " Download complete. You may save track...");
    EXPECT_TRUE(Pages().TimeSave->isEnabled());
    EXPECT_TRUE(IgcFiles().isEmpty());
    // Nothing else changes the status any more: a later choice leaves it.
    TypeInto(Pages().WindowTask, "--");
    EXPECT_EQ(Status(), " Download complete. You may save track...");
}

// A cancelled download is not a completed one: it is never saved by itself.
TEST_F(AutoSave, LeavesACancelledDownloadToTheOperator) {
    ChooseTask("02");
    Pages().AutoSave->setChecked(true);
    StartDownload();
    FeedTrack(1300);
    QTest::mouseClick(window->DownloadButton, Qt::LeftButton);
    Tick();
    EXPECT_TRUE(IgcFiles().isEmpty());
    EXPECT_EQ(prompts.beeps, 0);
}

}  // namespace
}  // namespace quorvel::test
