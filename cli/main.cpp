// quorvel-download: the headless downloader. Runs the same download driver
// as the window over one or several serial ports, one driver per port in one
// event loop, and reports each completed download.
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/day/statuswords.h"
#include "cli/cli_desk.h"
#include "cli/cli_words.h"
#include "cli/console.h"
#include "cli/fromcopy.h"
#include "cli/ledgercache.h"
#include "cli/options.h"
#include "cli/portrun.h"
#include "cli/stop_request.h"
#include "fileio/fileio.h"
#include "fileio/folders.h"
#include "flightlog/filenames.h"
#include "i18n/language.h"
#include "lists/lists.h"
#include "platform/commandline.h"
#include "platform/systemclock.h"
#include "quorvel/version.h"

using namespace quorvel::cli;

namespace {

// What the core and the system say, as their bytes come.
QString Text(const std::string& text) { return QString::fromLocal8Bit(text.c_str()); }

// A name from the command line: its bytes as ArgumentBytes gave them.
QString Name(const std::string& bytes) {
#ifdef _WIN32
    return QString::fromStdString(bytes);
#else
    return QString::fromLocal8Bit(bytes.c_str());
#endif
}

// A line for the operator on standard error, in their language.
void Complain(const QString& text) { quorvel::WriteText(stderr, text.toStdString()); }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Read first, so that the command line's own errors are in that language.
    quorvel::StartLanguage(app, quorvel::LanguageOption(quorvel::CommandLineArguments(argc, argv)));
    Options opt;
    if (std::string error; !ParseOptions(quorvel::ByteArguments(argc, argv), opt, error)) {
        if (!error.empty()) quorvel::WriteText(stderr, "quorvel-download: " + error + "\n");
        quorvel::WriteText(stderr, UsageText());
        return exitUsage;
    }
    if (opt.help) {
        quorvel::WriteText(stdout, UsageText());
        return 0;
    }
    if (opt.version) {
        std::printf("quorvel-download %s\n", quorvel::programVersion);
        return 0;
    }

    // Named from where the program started, before the data folder is entered.
    std::filesystem::path copy;
    if (opt.fromCopy) {
        std::error_code ec;
        copy = std::filesystem::absolute(quorvel::Utf8Path(*opt.fromCopy), ec);
    }
    // The folder as typed, whatever characters it holds; a refusal in the
    // system's own words. The day is read where it was written: a mistyped
    // folder or a stick not inserted is no empty day. A download needs a
    // folder that takes its files, known before any logger is served.
    const std::filesystem::path data = quorvel::Utf8Path(opt.data);
    std::error_code refused = opt.day ? quorvel::EnterExistingFolder(data) : quorvel::EnterFolder(data);
    if (!refused && !opt.day) refused = quorvel::FolderWritable(".");
    if (refused) {
        Complain(QCoreApplication::translate("quorvel-download", "Can't use data folder %1: %2\n")
                     .arg(Name(opt.data), Text(quorvel::CauseText(refused))));
        return exitUsage;
    }
    // What a station killed while writing left behind; a live writer's
    // file, here or on another station, is too young to go. The folder is
    // listed once for the run: again only when such a file is there.
    const quorvel::StartListing listing = quorvel::ListAtStart(".");
    if (listing.temporaries || !listing.journals) quorvel::RemoveStaleTemporaries(".");

    quorvel::LoggerList loggers;
    if (const std::error_code unread = quorvel::LoadLoggers(loggers))
        Complain(QCoreApplication::translate("quorvel-download", "warning: Can't read Loggers file\n"));
    quorvel::TaskList tasks;
    if (const std::error_code unread = quorvel::LoadTasks(tasks))
        Complain(QCoreApplication::translate("quorvel-download", "warning: Can't read Tasks file\n"));
    if (opt.day) {
        quorvel::SystemClock clock;
        return RunDay(opt.dayTask, loggers, tasks, clock.Now(), stdout, stderr);
    }
    if (opt.exportTask)
        return RunExport(*opt.exportTask, loggers, tasks, quorvel::SystemClock().Now(), stdout, stderr);
    // Refuse at once what could never be saved, rather than after a download.
    if (const quorvel::SaveRequestFault fault = quorvel::CheckSaveRequestFault(opt.save, tasks)) {
        Complain(QCoreApplication::translate("quorvel-download", "Nothing can be saved: %1\n")
                     .arg(SaveRequestFaultWords(fault)));
        return exitSave;
    }
    if (opt.fromCopy) return SaveFromCopy(opt, copy, loggers, tasks, listing).exitCode;

    std::FILE* logFile = nullptr;
    if (opt.log) {
        if (const std::error_code ec = quorvel::OpenForWriting(quorvel::Utf8Path(*opt.log), logFile)) {
            Complain(QCoreApplication::translate("quorvel-download", "Can't write log file %1: %2\n")
                         .arg(Name(*opt.log), Text(quorvel::CauseText(ec))));
            return exitUsage;
        }
    }

    quorvel::SystemClock clock;
    quorvel::DeskRecorder recorder(".", quorvel::programDownloader);
    quorvel::KeepAcrossRuns(recorder.Book(), listing);
    Desk desk{opt, loggers, tasks, clock, logFile, opt.ports.size() > 1, recorder};
    // A journal or export that could not be written is tried again until it
    // can be: a spreadsheet may hold the export for hours.
    QTimer catchUp;
    QObject::connect(&catchUp, &QTimer::timeout, [&recorder] {
        if (recorder.Owed()) (void)recorder.CatchUp();
    });
    catchUp.start(5000);
    std::vector<std::unique_ptr<PortRun>> runs;
    auto allEnded = [&] {
        return std::all_of(runs.begin(), runs.end(), [](const auto& r) { return r->Ended(); });
    };
    for (const std::string& name : opt.ports) {
        runs.push_back(std::make_unique<PortRun>(desk, name, [&] {
            if (allEnded()) QCoreApplication::exit(0);
        }));
    }
    // A port that cannot be opened is reported; the others are served.
    bool anyOpen = false;
    for (auto& run : runs) anyOpen = run->Start() || anyOpen;

    if (anyOpen) {
        quorvel::OnStopRequest([&] {
            for (auto& run : runs) run->Stop();
        });
        app.exec();
    }
    // The first port, in the command line's order, that ended otherwise than
    // done gives the process's exit code.
    int exitCode = 0;
    for (const auto& run : runs) {
        if (run->Code() != 0) {
            exitCode = run->Code();
            break;
        }
    }
    runs.clear();
    // The last chance for what the ledger still holds: said when it fails,
    // for the lines are lost with the process.
    if (recorder.Owed()) {
        const quorvel::LedgerWrite write = recorder.CatchUp();
        if (const std::string trouble =
                Said(quorvel::LedgerWriteText(write), quorvel::LedgerWriteWords(write));
            !trouble.empty())
            quorvel::WriteText(stderr, trouble + "\n");
    }
    if (logFile) std::fclose(logFile);
    return exitCode;
}
