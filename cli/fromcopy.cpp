#include "cli/fromcopy.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>
#include <utility>

#include "cli/cli_desk.h"
#include "cli/cli_save.h"
#include "cli/cli_view.h"
#include "cli/console.h"
#include "desk/deskrecord.h"
#include "download/driver.h"
#include "fileio/fileio.h"
#include "flightlog/igcread.h"
#include "lists/lists.h"

namespace quorvel::cli {

namespace {

// The driver shows the copy as a download; it sends nothing and waits for
// nothing, so its line and its timers go nowhere.
class NoPort final : public Port {
public:
    bool SetBaudRate(int) override { return false; }
    bool Write(std::string_view) override { return false; }
};

class NoTimers final : public Timers {
public:
    void StartTimeout(std::chrono::milliseconds) override {}
    void StopTimeout() override {}
    void StartModeSwitch(std::chrono::milliseconds) override {}
    void StopModeSwitch() override {}
};

class NoClock final : public Clock {
public:
    // A copy's saves take its own transfer time.
    CalTime Now() override { return 0; }
};

}  // namespace

CopySave SaveFromCopy(const Options& opt, const std::filesystem::path& path, const LoggerList& loggers,
                      const TaskList& tasks) {
    CopySave result;
    result.copyName = PathText(path.filename());
    CopyReading reading = ReadDownloadCopyFile(path);
    if (!reading) {
        WriteText(stderr, QCoreApplication::translate("quorvel-download", "Can't open %1 as a download: %2\n")
                              .arg(QString::fromStdString(result.copyName),
                                   QString::fromStdString(reading.refusal.Text()))
                              .toStdString());
        result.exitCode = exitSave;
        return result;
    }
    const CalTime transferTime = reading.copy->header.transferTime;

    NoPort port;
    NoTimers timers;
    NoClock clock;
    CliView view(nullptr, nullptr, false);
    DownloadDriver driver(port, timers, clock, view, DriverOptions{".", !opt.utc});
    view.resolveCompetitor = [&](std::string_view serial) {
        return ResolveCompetitor(loggers, serial, opt.save.competitor, opt.save.names);
    };
    view.Attach(&driver);
    (void)driver.ShowReopened(std::move(*reading.copy), result.copyName);
    std::fputs(view.Report().c_str(), stdout);
    // The verdict a download of this track printed, checked now.
    const std::optional<CheckWindow> window = TaskCheckWindow(tasks, opt.save.task);
    std::fputs(
        VerdictText(CheckTrack(driver.Log(), window, std::time(nullptr)),
                    window ? QCoreApplication::translate("quorvel-download", "task %1")
                                 .arg(QString::fromStdString(opt.save.task))
                                 .toStdString()
                           : QCoreApplication::translate("quorvel-download", "newest flight").toStdString(),
                    driver.ShowsLocalTime())
            .c_str(),
        stdout);

    const std::string& serial = driver.Log().serialNumber;
    SelectionState& selection = view.Selection();
    if (selection.competitorListed && (opt.save.competitor || opt.save.names))
        WriteText(stderr, QCoreApplication::translate("quorvel-download",
                                                      "note: logger %1 is in loggers.tsv; its entry is used")
                                  .arg(QString::fromStdString(serial))
                                  .toStdString() +
                              "\n");
    const CliSaveOutcome out = RunSave(opt.save, selection, driver.Log(), tasks, view.CompetitorEncoding(),
                                       driver.ShowsLocalTime(), transferTime, ".");
    result.saved = out.saved;
    if (out.saved) {
        const std::string status = driver.SaveDone(*out.saved, DownloadDriver::SaveKind::ByOperator, false);
        std::printf("%s\n", status.c_str());
    }
    if (out.ok) {
        // Cut from the copy, not from a logger on a port: the copy is the
        // save's source, and the ledger's time is when it was written.
        DeskRecorder recorder(".", programDownloader);
        const SaveWho who{selection.competitorId,
                          selection.pilotNames,
                          {opt.save.task},
                          {view.CompetitorEncoding(), tasks.encoding}};
        const std::string trouble = LedgerWriteText(recorder.Save(
            driver.Log(), out.saved->fileName, who, tasks, {}, result.copyName, std::time(nullptr)));
        if (!trouble.empty()) std::fprintf(stderr, "%s\n", trouble.c_str());
    }
    std::fflush(stdout);
    if (!out.ok) {
        WriteText(stderr, QCoreApplication::translate("quorvel-download", "Nothing saved for logger %1: %2")
                                  .arg(QString::fromStdString(serial), QString::fromStdString(out.errorShown))
                                  .toStdString() +
                              "\n");
        result.exitCode = exitSave;
    }
    return result;
}

}  // namespace quorvel::cli
