// A download reopened from its copy in the window: "Open download..." shows
// it as the download it was written from, its saves are the live download's
// byte for byte, a logger that arrives replaces it, and a file that is not a
// whole copy is refused with its line.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

#include "selection_fixture.h"
#include "support/line_diff.h"

namespace quorvel::test {
namespace {

// Drives the window only through what an operator can reach, its menu action, tabs, fields, mouse
// and buttons, then reads the result from the status line and the saved file. The helpers assert
// inside void functions, so a failed ASSERT leaves the helper but not the test that called it.
class ReopenWindow : public SelectionWindow {
protected:
    // The status line's whole text, which the line may show shortened.
    QString Status() const { return window->InfoText(); }
    // The name comes from the driver of the present window, so tests take the path right after
    // Download(), before RestartWithLoggers() replaces that window and its driver.
    QString CopyPath() const {
        return Folder() + "/" + QString::fromStdString(window->Driver().CopyFileName());
    }
    // The operator's "Open download..." from the window's menu, the file
    // dialogue answered with path.
    void OpenFromMenu(const QString& path) {
        auto* action = window->findChild<QAction*>(QStringLiteral("OpenDownloadAction"));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(window->actions().contains(action));
        // Queued before the trigger, because the dialogue asks for its answer while trigger()
        // runs.
        prompts.fileAnswers.push_back(path);
        action->trigger();
        // Brings the table up to date at once, so the caller can check it without waiting for the
        // timed refresh.
        window->FlushLog();
    }
    void SaveTask(const char* task) {
        window->SelectionControl->setCurrentWidget(Pages().TabTask);
        TypeInto(Pages().WindowTask, task);
        ASSERT_TRUE(Pages().TimeSave->isEnabled());
        QTest::mouseClick(Pages().TimeSave, Qt::LeftButton);
    }
    // The task typed here goes into the file name, while the selected rows decide what is saved:
    // task 03 runs from 23:00 to 01:00, outside the flight, yet rows 2 to 3 save under it. Rows
    // count from 1.
    void SaveRows(const char* task, int top, int bottom) {
        window->SelectionControl->setCurrentWidget(Pages().TabMan);
        TypeInto(Pages().ManTask, task);
        SelectRows(top, bottom);
        ASSERT_TRUE(Pages().ManSave->isEnabled());
        QTest::mouseClick(Pages().ManSave, Qt::LeftButton);
    }
    // Reads the latest save only, since the name is taken from the status line; call it before
    // anything else changes that line.
    std::string Saved() const {
        const std::string name = SavedName();
        EXPECT_FALSE(name.empty()) << Status().toStdString();
        return ReadFile(Folder().toStdString() + "/" + name);
    }
    static void ExpectSame(const std::string& live, const std::string& reopened) {
        // Two empty texts would compare equal, so the live save must hold something for the match
        // to mean anything.
        EXPECT_FALSE(live.empty());
        if (live != reopened)
            ADD_FAILURE() << "the reopened save differs\n" << UnifiedLineDiff(live, reopened);
    }
};

TEST_F(ReopenWindow, SavesFromTheCopyAreTheLiveDownloadsByteForByte) {
    Download();
    const QString copy = CopyPath();
    const QString copyName = QFileInfo(copy).fileName();
    SaveTask("02");
    const std::string liveTask = Saved();
    SaveRows("03", 2, 3);
    const std::string liveRows = Saved();
    std::vector<QString> liveCells;
    // Copied as text now, because the restart below destroys this window and its table.
    for (int row = 0; row < 5; ++row) liveCells.push_back(CellText(*window->SegmentsGrid, row, 2));

    // Hours later, in another session of the window.
    clock.now += 5 * 3600;
    // The clock has moved five hours by now, so a reopened save that carried the present time
    // would differ from the live one.
    RestartWithLoggers("4711\t007\tAda Lovelace\r\n");
    // A table without a download still shows one row, so 1 here means empty.
    ASSERT_EQ(TableRows(*window->SegmentsGrid), 1);

    OpenFromMenu(copy);
    ASSERT_EQ(prompts.opens.size(), 1u);
    // Compared as directories, not strings, so a different spelling of the same path still
    // matches.
    EXPECT_EQ(QDir(prompts.opens[0].folder), QDir(Folder()));
    EXPECT_TRUE(prompts.opens[0].filter.contains(QStringLiteral("MLR-*.igc")));
    EXPECT_EQ(Status(), " Reopened " + copyName);
    EXPECT_EQ(window->windowTitle(), "Quorvel - reopened " + copyName);
    EXPECT_EQ(window->ReopenedCopyName(), copyName);
    EXPECT_EQ(window->LoggerSN->text(), "4711");
    EXPECT_EQ(window->CompetNo->text(), "007");
    EXPECT_EQ(window->PilotNames->text(), "Ada Lovelace");
    ASSERT_EQ(TableRows(*window->SegmentsGrid), 5);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(CellText(*window->SegmentsGrid, row, 2), liveCells[row]);

    SaveTask("02");
    // V2 because the live save of task 02 is still in the folder as V1; the reopened save gets a
    // new file and leaves the old one alone.
    EXPECT_EQ(SavedName(), "007T02V2_Ada_Lovelace.igc");
    ExpectSame(liveTask, Saved());
    SaveRows("03", 2, 3);
    EXPECT_EQ(SavedName(), "007T03V2_Ada_Lovelace.igc");
    ExpectSame(liveRows, Saved());
    // The copy is still what the window shows, and still named.
    EXPECT_EQ(window->ReopenedCopyName(), copyName);
    EXPECT_EQ(prompts.beeps, 0);
}

TEST_F(ReopenWindow, LoggerThatArrivesReplacesTheCopy) {
    Download();
    const QString copy = CopyPath();
    // Another session of the window: its line has seen no logger yet.
    RestartWithLoggers("4711\t007\tAda Lovelace\r\n");
    OpenFromMenu(copy);
    ASSERT_FALSE(window->ReopenedCopyName().isEmpty());
    SaveTask("02");
    // V1 this time: nothing was saved from the live download in this test.
    ASSERT_EQ(SavedName(), "007T02V1_Ada_Lovelace.igc");

    clock.now += 3600;
    // Stops at the track request, so the checks that follow show the copy is given up once the
    // transfer starts, before any track point arrives.
    StartDownload();
    EXPECT_TRUE(window->ReopenedCopyName().isEmpty());
    EXPECT_EQ(window->windowTitle(), "Quorvel");
    EXPECT_EQ(window->DownloadButton->text(), "&Cancel download");
    FeedTrack();
    ASSERT_EQ(window->Driver().State(), DlState::stDONE);
    // The same flight as the copy's: downloaded, but no second copy.
    EXPECT_TRUE(Status().startsWith(" Logger 4711 again: same track as")) << Status().toStdString();
    EXPECT_EQ(TableRows(*window->SegmentsGrid), 5);
    EXPECT_TRUE(window->Driver().Log().trackComplete);
}

// Unlike the test above, the window is not restarted: its driver has already completed this
// logger's download, so hearing the same serial again must not start another or displace the copy.
TEST_F(ReopenWindow, LoggerAlreadyDownloadedLeavesTheCopyShown) {
    Download();
    const QString copy = CopyPath();
    OpenFromMenu(copy);
    // The logger still on the line identifies itself again and again.
    for (int i = 0; i < 3; ++i) {
        Tick();
        LoggerIdentity id = sim::DefaultIdentity();
        id.serial = serial;
        Feed(sim::IdentSentence(id));
    }
    EXPECT_EQ(window->ReopenedCopyName(), QFileInfo(copy).fileName());
    EXPECT_EQ(Status(), " Reopened " + QFileInfo(copy).fileName());
}

TEST_F(ReopenWindow, FileThatIsNotAWholeCopyIsRefusedWithItsLine) {
    Download();
    const QString copy = CopyPath();
    // Kept in memory, as the cases below write and remove files in the same folder.
    const std::string good = ReadFile(copy.toStdString());
    struct Case {
        const char* name;
        std::string file;   // its name in the data folder
        std::string bytes;  // what it holds
        std::size_t line;   // the line at fault, 0 for the file as a whole
    };
    const auto lineOf = [&good](std::size_t offset) {
        // Line breaks before the offset, plus one: an offset within the first line gives 0 + 1 =
        // 1.
        return static_cast<std::size_t>(std::count(good.begin(), good.begin() + offset, '\n')) + 1;
    };
    // The search finds the line break before a B record in the second half of the file. Two of the
    // 20 characters are that break, so the last line keeps 18 characters of its record.
    const std::size_t cut = good.find("\r\nB", good.size() / 2) + 20;
    std::string badB = good;
    const std::size_t firstB = good.find("\r\nB") + 2;
    // Index 0 is the B and 1 to 6 are the time, so index 7 is the first digit of the latitude.
    // Replacing it keeps the record's length.
    badB[firstB + 7] = 'X';
    const Case cases[] = {
        {"cut line", "MLR-4711-20260716-083000.igc", good.substr(0, cut), lineOf(cut)},
        {"bad B record", "MLR-4711-20260716-083000.igc", badB, lineOf(firstB)},
        {"another program's file", "MLR-4711-20260716-083000.igc",
         "AXXX001 other logger\r\nHFDTE150726\r\nB1200004500000N00700000EA0100001000\r\n", 1},
        {"not a copy's name", "flight.igc", good, 0},
    };
    const std::string before = Status().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = std::filesystem::path(Folder().toStdString()) / c.file;
        WriteFile(path, c.bytes);
        // The reader is asked directly first, so that the window's message can be held against its
        // exact reason.
        const CopyReading reading = ReadDownloadCopy(c.file, c.bytes);
        ASSERT_FALSE(reading);
        EXPECT_EQ(reading.refusal.line, c.line) << reading.refusal.Text();
        prompts.errors.clear();
        prompts.errorsExpected = true;
        OpenFromMenu(QString::fromStdString(path.string()));
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_EQ(prompts.errors[0].toStdString(),
                  "Can't open " + c.file + " as a download: " + reading.refusal.Text());
        EXPECT_TRUE(window->ReopenedCopyName().isEmpty());
        // A refused file leaves the earlier download in place, status and five rows alike, through
        // all four cases.
        EXPECT_EQ(Status().toStdString(), before);
        EXPECT_EQ(TableRows(*window->SegmentsGrid), 5);
        std::filesystem::remove(path);
    }
}

TEST_F(ReopenWindow, TransferUnderWayIsNotGivenUpForACopy) {
    Download();
    const QString copy = CopyPath();
    // A logger already downloaded starts nothing by itself, as the test above shows, so the button
    // has to ask for it again.
    window->DownloadButton->click();
    StartDownload();
    // Feeds whole packets until at least 100 points are in, leaving the transfer unfinished; the
    // later FeedTrack() continues from there to the end marker.
    FeedTrack(100);
    prompts.errorsExpected = true;
    OpenFromMenu(copy);
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].startsWith(QStringLiteral("A download is under way")));
    FeedTrack();
    EXPECT_EQ(window->Driver().State(), DlState::stDONE);
    EXPECT_TRUE(window->ReopenedCopyName().isEmpty());
    EXPECT_TRUE(Status().startsWith(" Logger 4711 again: same track as")) << Status().toStdString();
}

TEST_F(ReopenWindow, CancelledDialogueChangesNothing) {
    Download();
    const QString before = Status();
    auto* action = window->findChild<QAction*>(QStringLiteral("OpenDownloadAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "Open download...");
    EXPECT_EQ(action->shortcut(), QKeySequence(QKeySequence::Open));
    // An empty answer stands for the cancelled dialogue. OpenFromMenu() takes a path, so the
    // action is triggered directly here.
    prompts.fileAnswers.push_back(std::nullopt);
    action->trigger();
    EXPECT_EQ(Status(), before);
    EXPECT_TRUE(window->ReopenedCopyName().isEmpty());
}

}  // namespace
}  // namespace quorvel::test
