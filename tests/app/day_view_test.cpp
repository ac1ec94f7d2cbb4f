// The day in the window: the verdict of each completed download beside the
// competitor panel, in the dialogue and in the ledger, and the Day view that
// lists who is missing for a task until the operator has marked the absent.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>

#include "app/day/dayview.h"
#include "app/day/verdictpanel.h"
#include "app/day/windowday.h"
#include "desk/daytask.h"
#include "fileio/fileio.h"
#include "ledger/ledger.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

class DayWindow : public SelectionWindow {
protected:
    // The journals once the window's ledger has written what it was handed.
    std::vector<LedgerRecord> Records() const {
        window->Day()->Recorder().Book().Flush();
        return ReadJournals(Folder().toStdString()).records;
    }
    QString Dialogue() const { return window->LogMemo->toPlainText(); }
};

TEST_F(DayWindow, ACleanTrackShowsTheClearMarkAndItsCopyIsRecorded) {
    const int beeps = prompts.beeps;
    Download();
    const TVerdictPanel& panel = *window->Verdict;
    EXPECT_TRUE(panel.VerdictMark->text().startsWith(QStringLiteral("\u2714 No finding")))
        << panel.VerdictMark->text().toStdString();
    EXPECT_EQ(panel.VerdictList->count(), 0);
    EXPECT_EQ(prompts.beeps, beeps);
    EXPECT_TRUE(Dialogue().contains(QStringLiteral("Track check (newest flight): no finding")));
    const std::vector<LedgerRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, LedgerKind::Copy);
    EXPECT_EQ(records[0].program, "quorvel");
    EXPECT_EQ(records[0].loggerSerial, serial);
    EXPECT_EQ(records[0].file, window->Driver().CopyFileName());
    EXPECT_EQ(records[0].checks, "");
    EXPECT_FALSE(records[0].sha256.empty());
}

// A track dated after the desk's clock: a finding that needs action, marked,
// listed, said in the dialogue, beeped and put in the copy's checks; a save
// after it is recorded with its competitor, task and source.
TEST_F(DayWindow, ATrackFromTheFutureNeedsActionAndItsSaveIsRecorded) {
    clock.now = flightStart - 2 * 86400;
    const int beeps = prompts.beeps;
    Download();
    const TVerdictPanel& panel = *window->Verdict;
    EXPECT_TRUE(panel.VerdictMark->text().startsWith(QStringLiteral("\u2716 1 to act on")))
        << panel.VerdictMark->text().toStdString();
    ASSERT_EQ(panel.VerdictList->count(), 1);
    const std::optional<TrackVerdict>& verdict = window->Day()->Verdict();
    ASSERT_TRUE(verdict && verdict->NeedsAction());
    EXPECT_EQ(verdict->findings.front().kind, FindingKind::FutureDate);
    EXPECT_EQ(prompts.beeps, beeps + 1);
    const QString text = QString::fromStdString(verdict->Texts(true).front());
    EXPECT_TRUE(panel.VerdictList->item(0)->text().endsWith(text));
    EXPECT_TRUE(Dialogue().contains(QStringLiteral("Track check (newest flight): ") + text));

    TypeInto(Pages().ManTask, "05");
    SelectRows(2, 3);
    window->SelectionControl->ManSave->click();
    std::vector<LedgerRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].checks, verdict->LedgerText());
    const LedgerRecord& save = records[1];
    EXPECT_EQ(save.kind, LedgerKind::Save);
    EXPECT_EQ(save.competitorId, "007");
    EXPECT_EQ(save.pilot, "Ada Lovelace");
    EXPECT_EQ(save.version, "1");
    EXPECT_EQ(save.source, window->Driver().CopyFileName());
    EXPECT_EQ(save.task, "05");
    EXPECT_EQ(save.file, "007T05V1_Ada_Lovelace.igc");
}

// A task chosen before the download: its window is what the pilot brings,
// checked on completion and recorded with the copy; another task chosen
// after it is checked again.
TEST_F(DayWindow, TheChosenTaskWindowIsChecked) {
    window->SelectionControl->setCurrentWidget(Pages().TabTask);
    TypeInto(Pages().WindowTask, "01");  // in the blind gap after segment 1
    Download();
    const std::optional<TrackVerdict>& verdict = window->Day()->Verdict();
    ASSERT_TRUE(verdict && verdict->window);
    ASSERT_EQ(verdict->findings.size(), 1u);
    EXPECT_EQ(verdict->findings.front().kind, FindingKind::NoFixInWindow);
    EXPECT_EQ(window->Verdict->title(), QStringLiteral("Track check: task 01"));
    const std::vector<LedgerRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].checks, verdict->LedgerText());

    TypeInto(Pages().WindowTask, "02");  // end of segment 1, start of 2
    EXPECT_EQ(window->Verdict->title(), QStringLiteral("Track check: task 02"));
    EXPECT_FALSE(window->Day()->Verdict()->NeedsAction());
}

int RowOf(const QTableView& grid, const char* id) {
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        if (grid.model()->index(row, static_cast<int>(DayColumn::Id)).data().toString() == QLatin1String(id))
            return row;
    }
    return -1;
}

// Three competitors of task 10, one saved without any ledger line: the view
// lists two missing until they are marked absent and "did not fly", and a
// mark taken back makes one missing again.
TEST_F(DayWindow, TheDayViewReachesAllAccountedForOnceTheAbsentAreMarked) {
    RestartWithLoggers("4711\t007\tAda Lovelace\r\n1002\t002\tBob\r\n1003\t003\tCid\r\n");
    WriteFile(Folder() + "/007T10V1_Ada_Lovelace.igc", "AXXX\r\n");
    window->Verdict->DayButton->click();
    TDayDlg* day = window->Day()->DayDlg();
    ASSERT_NE(day, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(day));
    day->ChooseTask("10");
    day->Refresh();
    EXPECT_EQ(day->DayCounts->text().toStdString(), "1 of 3 accounted for in task 10: 1 saved; 2 missing");
    EXPECT_FALSE(day->AbsentButton->isEnabled());

    const struct {
        const char* id;
        QPushButton* button;
        std::string counts;
    } steps[] = {
        {"002", day->AbsentButton, "2 of 3 accounted for in task 10: 1 saved, 1 absent; 1 missing"},
        {"003", day->DidNotFlyButton,
         "3 of 3 accounted for in task 10: 1 saved, 1 absent, 1 did not fly; none missing"},
        {"002", day->TakeBackButton, "2 of 3 accounted for in task 10: 1 saved, 1 did not fly; 1 missing"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.counts);
        const int row = RowOf(*day->DayGrid, step.id);
        ASSERT_GE(row, 0);
        day->DayGrid->selectRow(row);
        ASSERT_TRUE(step.button->isEnabled());
        step.button->click();
        EXPECT_EQ(day->DayCounts->text().toStdString(), step.counts);
    }
    // Each mark is a ledger line with the station and the time.
    std::size_t marks = 0;
    for (const LedgerRecord& r : Records()) {
        if (r.kind != LedgerKind::Mark) continue;
        ++marks;
        EXPECT_EQ(r.station, window->Day()->Recorder().Station());
        EXPECT_EQ(r.task, "10");
        EXPECT_FALSE(r.timeUtc.empty());
    }
    EXPECT_EQ(marks, 3u);
}

// The operator finds a competitor downloaded but not saved, in a later
// session of the window: the day line reopens the copy, its track is
// checked again, and the save made from it names the copy as its source.
TEST_F(DayWindow, ADownloadedCompetitorIsReopenedFromItsDayLine) {
    Download();
    const std::string copy = window->Driver().CopyFileName();
    clock.now += 3600;
    RestartWithLoggers("4711\t007\tAda Lovelace\r\n1002\t002\tBob\r\n");
    ASSERT_EQ(window->ReopenedCopyName(), QString());

    window->Verdict->DayButton->click();
    TDayDlg* day = window->Day()->DayDlg();
    ASSERT_NE(day, nullptr);
    day->ChooseTask("02");
    day->Refresh();
    day->DayGrid->selectRow(RowOf(*day->DayGrid, "002"));
    EXPECT_FALSE(day->OpenButton->isEnabled());  // Bob brought nothing yet
    day->DayGrid->selectRow(RowOf(*day->DayGrid, "007"));
    ASSERT_TRUE(day->OpenButton->isEnabled());
    EXPECT_TRUE(day->OpenButton->toolTip().contains(QString::fromStdString(copy)));
    day->OpenButton->click();
    window->FlushLog();

    EXPECT_EQ(window->ReopenedCopyName(), QString::fromStdString(copy));
    EXPECT_EQ(window->CompetNo->text(), "007");
    ASSERT_EQ(TableRows(*window->SegmentsGrid), 5);
    ASSERT_TRUE(window->Day()->Verdict().has_value());
    EXPECT_TRUE(window->Verdict->VerdictMark->text().startsWith(QStringLiteral("\u2714 No finding")));
    EXPECT_TRUE(Dialogue().contains(QStringLiteral("Track check (newest flight): no finding")));

    window->SelectionControl->setCurrentWidget(Pages().TabTask);
    TypeInto(Pages().WindowTask, "02");
    ASSERT_TRUE(Pages().TimeSave->isEnabled());
    QTest::mouseClick(Pages().TimeSave, Qt::LeftButton);
    const std::vector<LedgerRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);  // reopening records nothing of its own
    EXPECT_EQ(records[1].kind, LedgerKind::Save);
    EXPECT_EQ(records[1].source, copy);
    EXPECT_EQ(records[1].port, "");
    day->Refresh();
    EXPECT_EQ(day->Table().saved, 1u);
}

}  // namespace
// The pilot who still needs a hand is in sight: a logger the list does not
// hold, downloaded and not saved; and a journal line not taken is counted.
TEST_F(DayWindow, TheDayViewNamesAnUnlistedLoggerAndLinesNotTaken) {
    RestartWithLoggers("1002\t002\tBob\r\n");
    Download();
    window->Verdict->DayButton->click();
    TDayDlg* day = window->Day()->DayDlg();
    ASSERT_NE(day, nullptr);
    day->ChooseTask("02");
    day->Refresh();
    EXPECT_TRUE(day->DayCounts->text().endsWith("; 1 logger not in loggers.tsv not saved"))
        << day->DayCounts->text().toStdString();
    EXPECT_TRUE(day->DayNotes->isVisibleTo(day));
    const QString notes = day->DayNotes->text();
    EXPECT_TRUE(notes.startsWith(
        QString::fromStdString("Logger " + std::string(serial) + " is not in loggers.tsv: downloaded ")))
        << notes.toStdString();
    EXPECT_TRUE(notes.endsWith(", not saved")) << notes.toStdString();

    // Edited by hand once the ledger's own thread has written what it holds.
    window->Day()->Recorder().Book().Flush();
    const std::filesystem::path journal = window->Day()->Recorder().Book().JournalPath();
    std::string bytes = ReadFile(journal);
    bytes += "2026-06-15T10:15:02Z,edited by hand\r\n";
    WriteFile(journal, bytes);
    day->Refresh();
    EXPECT_TRUE(day->DayNotes->text().endsWith(QString::fromStdString(
        "\n1 line of " + PathText(journal.filename()) + " not taken (damaged or edited by hand)")))
        << day->DayNotes->text().toStdString();
}

}  // namespace quorvel::test
