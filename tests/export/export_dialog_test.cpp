// The Day view's "Export...": the same export as the downloader's, from the
// day's folder, with its summary shown and its lines in the ledger.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/day/dayview.h"
#include "app/day/exportdlg.h"
#include "day_fixture.h"
#include "desk/deskrecord.h"
#include "download/interfaces.h"
#include "support/event_loop.h"
#include "support/files.h"
#include "support/line_diff.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// Drives the Day view's export window on a temporary day folder: it picks task 03, clicks the
// export buttons and compares the summary, the ledger lines and the zip with golden data. The
// export works on while the test thread runs, so its outcome is read after ExportEnds or once the
// dialogs are gone. Both tests rest on the process's current directory, which SetUp moves into the
// day's folder and TearDown puts back; "." and "tasks.tsv" count from there.
class FixedClock final : public Clock {
public:
    CalTime Now() override { return evening + 120; }
};

// The export runs beside the window's thread; the summary comes when it ends.
bool ExportEnds(const TExportDlg& dialog) {
    // The 20 seconds are a limit, not a pause. Callers assert the result, so a stuck export fails
    // the test before its summary is read.
    return WaitFor([&] { return !dialog.Exporting(); }, std::chrono::seconds(20));
}

std::size_t ExportLines(const fs::path& folder) {
    std::size_t exports = 0;
    for (const LedgerRecord& r : ReadJournals(folder).records)
        exports += r.kind == LedgerKind::Export ? 1 : 0;
    return exports;
}

class ExportDialog : public ::testing::Test {
protected:
    void SetUp() override {
        MakeDay(folder.Path() / "day");
        WriteFile(folder.Path() / "day" / "tasks.tsv", "03\t2026/06/15\t10:00:00\t18:00:00\r\n");
        fs::create_directories(folder.Path() / "comp");
        fs::copy_file(data / "competition.fsdb", folder.Path() / "comp" / "competition.fsdb");
        // Kept before the directory changes, as TearDown goes back to it.
        started = fs::current_path();
        // The window's data folder is its current directory.
        fs::current_path(folder.Path() / "day");
        // No folder is passed here, so these loads must follow the change of directory.
        ASSERT_FALSE(LoadLoggers(loggers));
        ASSERT_FALSE(LoadTasks(tasks));
    }
    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // folder by then.
    void TearDown() override { fs::current_path(started); }

    TempFolder folder;
    fs::path started;
    LoggerList loggers;
    TaskList tasks;
    FixedClock clock;
};

TEST_F(ExportDialog, ExportsTheDayViewsTaskAndShowsTheSummary) {
    DeskRecorder recorder(".", programWindow, "desk2");
    TDayDlg day(loggers, tasks, recorder, clock);
    day.ChooseTask("03");
    day.Refresh();
    ASSERT_TRUE(day.ExportButton->isEnabled());
    day.ExportButton->click();
    // The dialog is a child of the day view and goes with it. findChild gives null when the click
    // has made none.
    auto* dialog = day.findChild<TExportDlg*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export task 03"));

    dialog->FsdbFile->setText(QString::fromStdString((folder.Path() / "comp" / "competition.fsdb").string()));
    dialog->ExportButton->click();
    // The window goes on while the tracks are copied.
    EXPECT_EQ(dialog->Summary->toPlainText(), QStringLiteral("Exporting task 03..."));
    // Has to be checked before ExportEnds: the button is disabled only while the export runs.
    EXPECT_FALSE(dialog->ExportButton->isEnabled());
    ASSERT_TRUE(ExportEnds(*dialog));
    EXPECT_TRUE(dialog->ExportButton->isEnabled());
    // The temporary path differs from run to run, so it is replaced by a mark before the
    // comparison with the golden text.
    const std::string shown = FolderMarked(dialog->Summary->toPlainText().toStdString(), folder.Path());
    EXPECT_TRUE(SameBytes(ReadFile(data / "summary-fs.txt"), shown));

    std::size_t exports = 0;
    for (const LedgerRecord& r : ReadJournals(".").records) {
        if (r.kind == LedgerKind::Export) {
            ++exports;
            EXPECT_EQ(r.program, programWindow);
        }
    }
    // One line for each file written: three primary tracks and two backups.
    EXPECT_EQ(exports, 5u);

    // For AirScore the zip goes where the folder field says.
    dialog->ForAirScore->setChecked(true);
    dialog->ToFolder->setText(QString::fromStdString((folder.Path() / "out").string()));
    dialog->ExportButton->click();
    ASSERT_TRUE(ExportEnds(*dialog));
    EXPECT_EQ(ReadFile(folder.Path() / "out" / "task03-airscore.zip"),
              ReadFile(data / "golden-airscore" / "task03-airscore.zip"));
    EXPECT_EQ(dialog->Result().Count(ExportOutcome::Exported), 3u);

    // A file that is no .fsdb is said, and nothing is exported.
    dialog->FsdbFile->setText(QStringLiteral("tasks.tsv"));
    // tasks.tsv does exist in the current directory, so the refusal is of its contents and not of
    // a missing file.
    dialog->ExportButton->click();
    ASSERT_TRUE(ExportEnds(*dialog));
    EXPECT_TRUE(dialog->Summary->toPlainText().startsWith(QStringLiteral("not an .fsdb file")))
        << dialog->Summary->toPlainText().toStdString();
}

TEST_F(ExportDialog, ClosingTheDayViewDuringAnExportLosesNothingOfIt) {
    // Declared outside the block so that it outlives the dialogs, whose export may still be
    // recording.
    DeskRecorder recorder(".", programWindow, "desk2");
    {
        TDayDlg day(loggers, tasks, recorder, clock);
        day.ChooseTask("03");
        day.Refresh();
        day.ExportButton->click();
        auto* dialog = day.findChild<TExportDlg*>();
        ASSERT_NE(dialog, nullptr);
        dialog->FsdbFile->setText(
            QString::fromStdString((folder.Path() / "comp" / "competition.fsdb").string()));
        dialog->ExportButton->click();
    }
    // Counted with no wait: once the day view is destroyed, all five lines must be in the ledger.
    EXPECT_EQ(ExportLines("."), 5u);
}

}  // namespace
}  // namespace quorvel::test
