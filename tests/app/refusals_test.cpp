// One download, three ways to save it: the task page's Save, the automatic
// save and the downloader's save option (its save function, on the same log
// and lists). Each case must give the same reason in the same words in all
// three; the downloader's own end-to-end rows are in the cli tests.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "cli/cli_save.h"
#include "selection_fixture.h"
#include "support/refusal_cases.h"

namespace quorvel::test {
namespace {

class Refusals : public SelectionWindow, public ::testing::WithParamInterface<RefusalCase> {
protected:
    static const char* TaskNumber(Task task) {
        switch (task) {
        case Task::Overlapping:
            return "02";
        case Task::InGap:
            return "01";
        case Task::NoWindow:
            return "05";
        case Task::None:
            return "--";
        }
        return "--";
    }

    // The downloader's save of the log the window holds, as it runs after a
    // completed download: the competitor as the logger list gives it, the
    // task window of the command line.
    CliSaveOutcome DownloaderSave(const char* task) {
        const TMlrLogData& log = window->Driver().Log();
        const Competitor competitor = ResolveCompetitor(window->Loggers(), log.serialNumber);
        SelectionState selection;
        selection.competitorId = competitor.id;
        selection.pilotNames = competitor.names;
        selection.competitorListed = competitor.source == Competitor::Source::Listed;
        SaveRequest request;
        request.kind = SaveRequest::Kind::TaskWindow;
        request.task = task;
        return RunSave(request, selection, log, window->Tasks(), competitor.encoding, true, clock.now,
                       Folder().toStdString());
    }

    int SavedFiles() const {
        QStringList files = QDir(Folder()).entryList({QStringLiteral("*.igc")}, QDir::Files);
        files.removeIf([](const QString& name) { return name.startsWith(QLatin1String("MLR-")); });
        return static_cast<int>(files.size());
    }
};

TEST_P(Refusals, TheWindowsSaveItsAutomaticSaveAndTheDownloaderAgree) {
    const RefusalCase& c = GetParam();
    const std::string words = RefusalWords(c, serial);
    RestartWithLoggers(LoggerLine(c.entry, serial, "Ada Lovelace"));
    std::vector<SaveRefusal> autoRefusals;
    QObject::connect(&Pages(), &TSelectionPages::AutoSaveRefused,
                     [&](SaveRefusal refusal) { autoRefusals.push_back(refusal); });
    window->SelectionControl->setCurrentWidget(Pages().TabTask);
    TypeInto(Pages().WindowTask, TaskNumber(c.task));
    Pages().AutoSave->setChecked(true);
    Download();

    // The automatic save, at the download's completion.
    const std::string status = window->InfoPanel->text().toStdString();
    if (c.refusal == SaveRefusal::None) {
        EXPECT_TRUE(autoRefusals.empty());
        EXPECT_TRUE(status.ends_with(" saved automatically")) << status;
    } else {
        EXPECT_EQ(autoRefusals, std::vector<SaveRefusal>{c.refusal});
        EXPECT_EQ(status, " Not saved automatically: " + words);
    }

    // The operator's Save on the task page: refused with the same reason,
    // the button then disabled.
    const SaveRefusal byOperator = Pages().Selection().WindowRefusal();
    EXPECT_EQ(byOperator, c.refusal);
    EXPECT_EQ(Pages().TimeSave->isEnabled(), c.refusal == SaveRefusal::None);
    EXPECT_EQ(RefusalText(byOperator, window->LoggerSN->text().toStdString()), words);

    // The downloader's save option on the same download.
    const CliSaveOutcome downloader = DownloaderSave(TaskNumber(c.task));
    EXPECT_EQ(downloader.refusal, c.refusal);
    EXPECT_EQ(downloader.ok, c.refusal == SaveRefusal::None) << downloader.error;
    if (c.refusal != SaveRefusal::None) {
        EXPECT_EQ(downloader.error, words);
    }
    // The downloader finds the automatic save holding the same fixes and
    // makes no second one.
    EXPECT_EQ(SavedFiles(), c.refusal == SaveRefusal::None ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Refusals, ::testing::ValuesIn(refusalCases),
                         [](const auto& info) { return RefusalCaseName(info.param); });

}  // namespace
}  // namespace quorvel::test
