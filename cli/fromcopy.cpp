/*
 * Saves a flight from a download copy by running it through the same driver, view, session and
 * recorder as a live download, with a port, timers and a clock that do nothing. The copy is read
 * first, and a refusal ends the run before any of these is built. ShowReopened then hands the copy
 * to the driver, Reopened lets the session judge it, and SaveAsAsked does the save. Each step
 * relies on the state the one before left in the shared driver and session, so their order must
 * stay.
 */
#include "cli/fromcopy.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>
#include <utility>

#include "app/day/statuswords.h"
#include "cli/cli_desk.h"
#include "cli/cli_save.h"
#include "cli/cli_view.h"
#include "cli/cli_words.h"
#include "cli/console.h"
#include "cli/ledgercache.h"
#include "desk/cablesession.h"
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
                      const TaskList& tasks, const StartListing& listing) {
    CopySave result;
    // Set before the copy is read, so the caller has the name even when the copy is refused.
    result.copyName = PathText(path.filename());
    CopyReading reading = ReadDownloadCopyFile(path);
    if (!reading) {
        WriteText(stderr, QCoreApplication::translate("quorvel-download", "Can't open %1 as a download: %2\n")
                              .arg(QString::fromStdString(result.copyName), CopyRefusalWords(reading.refusal))
                              .toStdString());
        result.exitCode = exitSave;
        return result;
    }

    // The locals from here to session are declared in order of dependence. Destruction runs
    // backwards, so the session goes before the driver and recorder it was given, and the driver
    // before its port, timers, clock and view.
    NoPort port;
    NoTimers timers;
    NoClock clock;
    CliView view(nullptr, nullptr, false);
    DownloadDriver driver(port, timers, clock, view, DriverOptions{".", !opt.utc});
    // Cut from the copy, not from a logger on a port: the copy is the
    // save's source, and the ledger's time is when it was written.
    DeskRecorder recorder(".", programDownloader);
    // Done before the session can save anything, so that the ledger starts from the last run's
    // index and the journals already listed.
    KeepAcrossRuns(recorder.Book(), listing);
    CableSession session(recorder, driver);
    view.resolveCompetitor = [&](std::string_view serial) {
        return ResolveCompetitor(loggers, serial, opt.save.competitor, opt.save.names);
    };
    // The resolver and the attachment are in place before ShowReopened, so a call the driver makes
    // to the view while showing the copy finds them. That call moves the copy out of reading,
    // which must not be used for it afterwards.
    view.Attach(&driver, &session);
    (void)driver.ShowReopened(std::move(*reading.copy), result.copyName);
    std::fputs(view.Report().c_str(), stdout);
    // One set of facts serves both Reopened and SaveAsAsked, so the verdict and the save work with
    // the same lists, task and moment.
    const SessionFacts facts{loggers,           tasks, {}, opt.save.task, {AutoSave::Way::Request, opt.save},
                             std::time(nullptr)};
    // The verdict a download of this track printed, checked now.
    (void)session.Reopened(facts);
    if (session.Verdict())
        std::fputs(VerdictText(*session.Verdict(), session.VerdictWhat(), driver.ShowsLocalTime()).c_str(),
                   stdout);

    // A reference into the driver's log, taken only after the copy has been shown; it is used
    // again in the message at the end.
    const std::string& serial = driver.Log().serialNumber;
    // An entry in the logger list wins over a competitor or names given on the command line. The
    // operator is told, because those options were typed and had no effect.
    if (session.Selection().competitorListed && (opt.save.competitor || opt.save.names))
        WriteText(stderr, QCoreApplication::translate("quorvel-download",
                                                      "note: logger %1 is in loggers.tsv; its entry is used")
                                  .arg(QString::fromStdString(serial))
                                  .toStdString() +
                              "\n");
    const SessionReport report = session.SaveAsAsked(facts);
    result.saved = report.saved;
    if (report.saved && report.status)
        WriteText(stdout, Said(*report.status, StatusWords(driver.Board())) + "\n");
    // Ledger trouble is only reported: the track may well be saved, and the exit code stays 0
    // unless the save itself has an error.
    if (!report.ledgerTrouble.empty())
        WriteText(stderr, Said(report.ledgerTrouble, LedgerWriteWords(report.ledgerWrite)) + "\n");
    // Pushes the report and status out ahead of the error below when both streams share a
    // terminal.
    std::fflush(stdout);
    if (!report.saveError.empty()) {
        WriteText(
            stderr,
            QCoreApplication::translate("quorvel-download", "Nothing saved for logger %1: %2")
                    .arg(QString::fromStdString(serial),
                         QString::fromStdString(Said(report.saveError, SaveFaultWords(report.saveFault))))
                    .toStdString() +
                "\n");
        result.exitCode = exitSave;
    }
    return result;
}

}  // namespace quorvel::cli
