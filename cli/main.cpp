// quorvel-download: the headless downloader. Runs the same download driver
// as the window over a serial port and reports each completed download.
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/cli_save.h"
#include "cli/cli_view.h"
#include "download/driver.h"
#include "flightlog/filenames.h"
#include "fileio/fileio.h"
#include "lists/lists.h"
#include "platform/qttimers.h"
#include "platform/seriallink.h"
#include "platform/systemclock.h"
#include "quorvel/version.h"

namespace {

constexpr int exitUsage = 1;
constexpr int exitPort = 2;
constexpr int exitTimeout = 3;
constexpr int exitSave = 4;
constexpr int exitIncomplete = 5;
constexpr int defaultStallSeconds = 30;

struct Options {
    std::string port;
    std::string data = ".";
    std::optional<std::string> log;
    bool once = false;
    bool quiet = false;
    bool utc = false;
    int timeoutSeconds = 0;  // 0: none
    int stallSeconds = defaultStallSeconds;
    bool help = false;
    bool version = false;
    quorvel::SaveRequest save;
};

const char* const usage =
    "usage: quorvel-download --port NAME [--data DIR] [--once] [--timeout-s N]\n"
    "                        [--stall-s N] [--log FILE] [--quiet] [--utc]\n"
    "                        [--save-task NN | --save-rows A-B --task NN]\n"
    "                        [--competitor ID] [--names TEXT]\n"
    "       quorvel-download --help | --version\n"
    "After each completed download:\n"
    "  --save-task NN    save the segments that task NN's window in tasks.tsv overlaps\n"
    "                    (NN exactly as the list writes it, e.g. 03)\n"
    "  --save-rows A-B   save rows A to B of the segment table, for task --task NN\n"
    "  --competitor ID   competitor id (1 to 999, written with three digits) and\n"
    "  --names TEXT      pilot names, for a logger missing from loggers.tsv\n"
    "  --stall-s N       give up a transfer that brings no byte for N seconds\n"
    "                    (default 30)\n"
    "The save's status line goes to stdout. Exit codes: 1 usage, 2 port, 3 time-out,\n"
    "4 nothing saved (invalid task or id, no window, empty selection, failed write),\n"
    "5 incomplete download (the logger stopped sending; what arrived is kept in\n"
    "MLR-<serial>-<date>-<time>-partial.igc).\n";

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--port") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.port = v;
        } else if (a == "--data") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.data = v;
        } else if (a == "--log") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.log = v;
        } else if (a == "--timeout-s" || a == "--stall-s") {
            const char* v = value();
            if (!v) return std::nullopt;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (*v == '\0' || *end != '\0' || n <= 0 || n > 1000000) return std::nullopt;
            (a == "--stall-s" ? o.stallSeconds : o.timeoutSeconds) = static_cast<int>(n);
        } else if (a == "--save-task" || a == "--task") {
            const char* v = value();
            if (!v || !o.save.task.empty()) return std::nullopt;
            o.save.task = v;
            if (a == "--save-task") {
                if (o.save.kind != quorvel::SaveRequest::Kind::None) return std::nullopt;
                o.save.kind = quorvel::SaveRequest::Kind::TaskWindow;
            }
        } else if (a == "--save-rows") {
            const char* v = value();
            if (!v || o.save.kind != quorvel::SaveRequest::Kind::None) return std::nullopt;
            const auto range = quorvel::ParseRowRange(v);
            if (!range) return std::nullopt;
            o.save.kind = quorvel::SaveRequest::Kind::Rows;
            o.save.firstRow = range->first;
            o.save.lastRow = range->second;
        } else if (a == "--competitor") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.save.competitor = v;
        } else if (a == "--names") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.save.names = v;
        } else if (a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--once") {
            o.once = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--utc") {
            o.utc = true;
        } else {
            return std::nullopt;
        }
    }
    if (o.help || o.version) return o;
    if (o.port.empty()) return std::nullopt;
    // --task names the task of a row range; the competitor options only
    // make sense with a save.
    using Kind = quorvel::SaveRequest::Kind;
    if (o.save.kind == Kind::None && (!o.save.task.empty() || o.save.competitor || o.save.names))
        return std::nullopt;
    if (o.save.kind == Kind::Rows && o.save.task.empty()) return std::nullopt;
    return o;
}

// SIGINT and SIGTERM reach the event loop through a socket pair, so that the
// port is closed by ordinary code, not inside a signal handler.
int signalFds[2] = {-1, -1};

extern "C" void OnSignal(int) {
    const char c = 1;
    [[maybe_unused]] auto r = ::write(signalFds[0], &c, 1);
}

// Carries out the save options on the download just completed; false when
// they asked for a save and nothing was saved.
bool SaveAfterDownload(const Options& opt, quorvel::CliView& view, quorvel::DownloadDriver& driver,
                       const quorvel::TaskList& tasks, quorvel::Clock& clock) {
    if (opt.save.kind == quorvel::SaveRequest::Kind::None) return true;
    if ((view.CompetitorId() && opt.save.competitor) || (view.CompetitorNames() && opt.save.names))
        std::fprintf(stderr, "note: logger %s is in loggers.tsv; its entry is used\n",
                     driver.log.serialNumber.c_str());
    const quorvel::Competitor competitor =
        quorvel::ChooseCompetitor(opt.save, view.CompetitorId(), view.CompetitorNames());
    const quorvel::CliSaveOutcome out =
        quorvel::RunSave(opt.save, view.Selection(), driver.log, tasks, competitor,
                         driver.showLocalTime, clock.Now(), driver.dataFolder);
    if (!out.statusText.empty()) {
        // The window shows the save's result in its status line, and so
        // does the driver when the same logger is shown again.
        driver.statusText = out.statusText;
        std::printf("%s\n", out.statusText.c_str());
        std::fflush(stdout);
    }
    if (!out.ok) std::fprintf(stderr, "Nothing saved for logger %s: %s\n",
                              driver.log.serialNumber.c_str(), out.error.c_str());
    return out.ok;
}

// Keeps what an incomplete transfer brought under a name that says it is
// partial, and says so on stderr; never the complete copy's name.
void KeepIncomplete(quorvel::DownloadDriver& driver, quorvel::Clock& clock, const char* why) {
    const quorvel::TMlrLogData& log = driver.log;
    std::fprintf(stderr, "Download incomplete for logger %s: %s after %zu pilot events and %zu track points\n",
                 log.serialNumber.c_str(), why, log.wayPoints.size(), log.trackPoints.size());
    if (log.trackPoints.empty()) return;
    const quorvel::CalTime now = clock.Now();
    const std::string name = quorvel::PartialCopyFileName(log.serialNumber, now).value_or("");
    if (driver.log.SaveDownloadCopy(now, driver.dataFolder, true)) {
        std::fprintf(stderr, "Received track kept in %s\n", name.c_str());
    } else {
        const std::string report = quorvel::WithCause(
            (name.empty() ? std::string("The partial copy") : name) + " couldn't be saved", log.saveError);
        std::fprintf(stderr, "%s\n", report.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fputs(usage, stderr);
        return exitUsage;
    }
    Options& opt = *options;
    if (opt.help) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("quorvel-download %s\n", quorvel::programVersion);
        return 0;
    }

    std::error_code ec;
    std::filesystem::create_directories(opt.data, ec);
    std::filesystem::current_path(opt.data, ec);
    if (ec) {
        std::fprintf(stderr, "Can't use data folder %s: %s\n", opt.data.c_str(), ec.message().c_str());
        return exitUsage;
    }
    // What a station killed while writing left behind; a live writer's
    // file, here or on another station, is too young to go.
    quorvel::RemoveStaleTemporaries(".");

    quorvel::LoggerList loggers;
    if (!quorvel::LoadLoggers(loggers)) std::fputs("warning: Can't read Loggers file\n", stderr);
    quorvel::TaskList tasks;
    if (!quorvel::LoadTasks(tasks)) std::fputs("warning: Can't read Tasks file\n", stderr);
    // Refuse at once what could never be saved, rather than after a download.
    if (const std::string error = quorvel::CheckSaveRequest(opt.save, tasks); !error.empty()) {
        std::fprintf(stderr, "Nothing can be saved: %s\n", error.c_str());
        return exitSave;
    }

    std::FILE* logFile = nullptr;
    if (opt.log) {
        logFile = std::fopen(opt.log->c_str(), "wb");
        if (!logFile) {
            std::fprintf(stderr, "Can't write log file %s: %s\n", opt.log->c_str(), std::strerror(errno));
            return exitUsage;
        }
    }

    quorvel::SerialLink port;
    if (!port.Open(QString::fromStdString(opt.port))) {
        const std::string reason = port.AccessDenied() ? quorvel::PortAccessAdvice()
                                                       : port.ErrorText().toLocal8Bit().toStdString();
        std::fprintf(stderr, " Can't open selected port: %s: %s\n", opt.port.c_str(), reason.c_str());
        return exitPort;
    }

    // A real line hands over a small block every 10 to 16 ms; handled in
    // quarter-second heaps they cost a few wake-ups a second instead of a
    // hundred, still far inside the one-second time-out.
    port.SetReceiveGathering(std::chrono::milliseconds{250});

    const bool showProgress = !opt.quiet;
    quorvel::CliView view(logFile, showProgress ? stderr : nullptr, showProgress && ::isatty(2));
    quorvel::QtTimers timers;
    quorvel::SystemClock clock;
    quorvel::DownloadDriver driver(port, timers, clock, view, loggers);
    driver.showLocalTime = !opt.utc;
    view.Attach(&driver);

    int exitCode = 0;
    auto finish = [&](int code) {
        exitCode = code;
        port.Close();
        QCoreApplication::exit(code);
    };

    std::uint64_t reported = 0;
    port.SetReceiveHandler([&](std::span<const std::uint8_t> bytes) {
        view.CountBytes(bytes.size());
        driver.ComPortRxChar(bytes);
        if (driver.completedDownloads != reported) {
            reported = driver.completedDownloads;
            view.EndProgress();
            const std::string report = view.Report();
            std::fwrite(report.data(), 1, report.size(), stdout);
            std::fflush(stdout);
            if (logFile) std::fflush(logFile);
            if (!SaveAfterDownload(opt, view, driver, tasks, clock)) {
                finish(exitSave);
                return;
            }
            if (opt.once) finish(0);
        }
    });
    port.SetLostHandler([&](const QString& reason) {
        view.EndProgress();
        std::fprintf(stderr, " Can't open selected port: %s: %s\n", opt.port.c_str(),
                     reason.toLocal8Bit().constData());
        if (driver.TransferActive()) KeepIncomplete(driver, clock, "the port went away");
        finish(exitPort);
    });
    timers.SetTimeoutHandler([&] {
        driver.TimeoutTimerTimer();
        if (driver.SilentSeconds() < opt.stallSeconds) return;
        view.EndProgress();
        const std::string why = "no data from the logger for " + std::to_string(opt.stallSeconds) + " s";
        KeepIncomplete(driver, clock, why.c_str());
        finish(exitIncomplete);
    });
    timers.SetModeSwitchHandler([&] { driver.ModeTimerTimer(); });

    QTimer deadline;
    if (opt.timeoutSeconds > 0) {
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [&] {
            if (reported != 0) return;
            view.EndProgress();
            std::fprintf(stderr, "No download completed in %d s\n", opt.timeoutSeconds);
            if (driver.TransferActive()) KeepIncomplete(driver, clock, "the time limit was reached");
            finish(exitTimeout);
        });
        deadline.start(opt.timeoutSeconds * 1000);
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalFds) == 0) {
        struct sigaction sa {};
        sa.sa_handler = OnSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGINT, &sa, nullptr);
        sigaction(SIGTERM, &sa, nullptr);
    }
    QSocketNotifier signalNotifier(signalFds[1], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, [&] {
        char c;
        [[maybe_unused]] auto r = ::read(signalFds[1], &c, 1);
        view.EndProgress();
        finish(0);
    });

    const int rc = app.exec();
    port.Close();
    if (logFile) std::fclose(logFile);
    return rc != 0 ? rc : exitCode;
}
