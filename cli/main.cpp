// quorvel-download: the headless downloader. Runs the same download driver
// as the window over one or several serial ports, one driver per port in one
// event loop, and reports each completed download.
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_save.h"
#include "cli/cli_view.h"
#include "cli/stop_request.h"
#include "download/driver.h"
#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "lists/lists.h"
#include "platform/commandline.h"
#include "platform/portkeeper.h"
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
    std::vector<std::string> ports;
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
    "usage: quorvel-download --port NAME [--port NAME ...] [--data DIR] [--once]\n"
    "                        [--timeout-s N] [--stall-s N] [--log FILE] [--quiet] [--utc]\n"
    "                        [--save-task NN | --save-rows A-B --task NN]\n"
    "                        [--competitor ID] [--names TEXT]\n"
    "       quorvel-download --help | --version\n"
    "  --help            print this text; --version: print the version\n"
    "  --port NAME       the logger's serial port; given again (or NAME,NAME,...),\n"
    "                    several ports served at once, each as if alone. A port\n"
    "                    that goes away (adapter unplugged) is tried each second\n"
    "                    and served again when it is back: a transfer it broke is\n"
    "                    kept as partial, and the logger then on the port is\n"
    "                    downloaded in full\n"
    "  --once            end after the first completed download (on each port)\n"
    "  --timeout-s N     give up when no download completed in N s, or when a port\n"
    "                    that went away is not back within N s (on each port);\n"
    "                    without it a port that went away is awaited without limit\n"
    "  --stall-s N       give up a transfer that brings no byte for N seconds\n"
    "                    (default 30)\n"
    "  --data DIR        the data folder, created when missing (default: the current\n"
    "                    directory): tasks.tsv and loggers.tsv are read from it, the\n"
    "                    IGC files written to it\n"
    "  --log FILE        write the serial dialogue to FILE, one line per received\n"
    "                    sentence, command, protocol event, packet and record\n"
    "  --quiet           no progress line on standard error\n"
    "  --utc             show the segment table's times in UTC, not local time (the\n"
    "                    task windows in tasks.tsv are local time either way)\n"
    "After each completed download:\n"
    "  --save-task NN    save the segments that task NN's window in tasks.tsv overlaps\n"
    "                    (NN exactly as the list writes it, e.g. 03)\n"
    "  --save-rows A-B   save rows A to B of the segment table, for task --task NN\n"
    "  --competitor ID   competitor id (1 to 999, written with three digits) and\n"
    "  --names TEXT      pilot names, for a logger missing from loggers.tsv\n"
    "The save's status line goes to stdout. With several ports every line of output\n"
    "and of the --log file starts with \"NAME: \", the port it belongs to.\n"
    "Each new logger is looked up in loggers.tsv as it is on disk at that moment, and\n"
    "a save reads tasks.tsv again if it changed: other stations may edit them.\n"
    "With several ports, a logger that could not be saved (not listed, no task window,\n"
    "a failed write) is reported on its port's lines and in the --log file, and the\n"
    "port goes on serving the next logger; the run then ends with exit code 4.\n"
    "Exit codes: 1 usage, 2 port (cannot be opened at start, or went away and was\n"
    "not back within --timeout-s), 3 time-out (no download completed in N s),\n"
    "4 nothing saved (invalid task or id, no window, empty selection, failed write),\n"
    "5 incomplete download (the logger stopped sending; what arrived is kept in\n"
    "MLR-<serial>-<date>-<time>-partial.igc). With several ports the process ends\n"
    "when every port has ended, with the code of the first port on the command line\n"
    "that ended with a code other than 0.\n";

// Pilot names must reach the saved file's name exactly as typed, whatever
// their encoding: each argument's bytes as the core takes them.
std::string Bytes(const QString& text) { return quorvel::ArgumentBytes(text); }

std::optional<int> Seconds(const std::string& text) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || n <= 0 || n > 1000000) return std::nullopt;
    return static_cast<int>(n);
}

// Fills o from the command line; false with error set (possibly empty) when
// it is not one this program takes.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    const QStringList args = quorvel::ByteArguments(argc, argv);

    const QCommandLineOption port("port", {}, "NAME"), data("data", {}, "DIR"), log("log", {}, "FILE"),
        timeout("timeout-s", {}, "N"), stall("stall-s", {}, "N"), saveTask("save-task", {}, "NN"),
        saveRows("save-rows", {}, "A-B"), task("task", {}, "NN"), competitor("competitor", {}, "ID"),
        names("names", {}, "TEXT"), once("once"), quiet("quiet"), utc("utc"), help("help"),
        version("version");
    QCommandLineParser parser;
    parser.addOptions({port, data, log, timeout, stall, saveTask, saveRows, task, competitor, names, once,
                       quiet, utc, help, version});
    if (!parser.parse(args)) {
        error = Bytes(parser.errorText());
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = "unexpected argument '" + Bytes(parser.positionalArguments().front()) + "'";
        return false;
    }
    o.help = parser.isSet(help);
    o.version = parser.isSet(version);
    if (o.help || o.version) return true;

    for (const QString& value : parser.values(port)) {
        for (const QString& name : value.split(',')) {
            const std::string n = Bytes(name);
            if (n.empty()) {
                error = "empty port name in --port '" + Bytes(value) + "'";
                return false;
            }
            if (std::find(o.ports.begin(), o.ports.end(), n) != o.ports.end()) {
                error = "port " + n + " given twice";
                return false;
            }
            o.ports.push_back(n);
        }
    }
    if (o.ports.empty()) {
        error = "--port is required";
        return false;
    }
    if (parser.isSet(data)) o.data = Bytes(parser.value(data));
    if (parser.isSet(log)) o.log = Bytes(parser.value(log));
    for (const auto* option : {&timeout, &stall}) {
        if (!parser.isSet(*option)) continue;
        const auto n = Seconds(Bytes(parser.value(*option)));
        if (!n) {
            error = "bad value for --" + Bytes(option->names().front()) + ": '" +
                    Bytes(parser.value(*option)) + "'";
            return false;
        }
        (option == &stall ? o.stallSeconds : o.timeoutSeconds) = *n;
    }
    o.once = parser.isSet(once);
    o.quiet = parser.isSet(quiet);
    o.utc = parser.isSet(utc);

    using Kind = quorvel::SaveRequest::Kind;
    for (const auto* option : {&saveTask, &saveRows, &task}) {
        if (parser.values(*option).size() > 1) {
            error = "--" + Bytes(option->names().front()) + " given twice";
            return false;
        }
    }
    if (parser.isSet(saveTask) && (parser.isSet(saveRows) || parser.isSet(task))) {
        error = "--save-task takes neither --save-rows nor --task";
        return false;
    }
    if (parser.isSet(saveTask)) {
        o.save.kind = Kind::TaskWindow;
        o.save.task = Bytes(parser.value(saveTask));
    } else if (parser.isSet(saveRows)) {
        const auto range = quorvel::ParseRowRange(Bytes(parser.value(saveRows)));
        if (!range) {
            error = "bad row range for --save-rows: '" + Bytes(parser.value(saveRows)) + "'";
            return false;
        }
        if (!parser.isSet(task)) {
            error = "--save-rows needs --task";
            return false;
        }
        o.save.kind = Kind::Rows;
        o.save.firstRow = range->first;
        o.save.lastRow = range->second;
        o.save.task = Bytes(parser.value(task));
    }
    if (parser.isSet(competitor)) o.save.competitor = Bytes(parser.value(competitor));
    if (parser.isSet(names)) o.save.names = Bytes(parser.value(names));
    // --task names the task of a row range; the competitor options only
    // make sense with a save.
    if (o.save.kind == Kind::None && (parser.isSet(task) || o.save.competitor || o.save.names)) {
        error = "--task, --competitor and --names go with a save option";
        return false;
    }
    return true;
}

// Writes text to out with label before each of its lines.
void Say(std::FILE* out, const std::string& label, const std::string& text) {
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        end = end == std::string::npos ? text.size() : end + 1;
        std::fputs(label.c_str(), out);
        std::fwrite(text.data() + from, 1, end - from, out);
        if (text[end - 1] != '\n') std::fputc('\n', out);
        from = end;
    }
    std::fflush(out);
}

// What every port shares: the options, the lists, the clock and the log file.
struct Desk {
    const Options& opt;
    quorvel::LoggerList& loggers;
    quorvel::TaskList& tasks;
    quorvel::Clock& clock;
    std::FILE* logFile;
    bool severalPorts;

    // Other stations and the window edit the lists while the downloader
    // runs: each use takes them as they are on disk then.
    void FollowLists() {
        loggers.Refresh(quorvel::loggersFileName);
        tasks.Refresh(quorvel::tasksFileName);
    }
};

// One port with its own driver, view and timers: all it does is what a run
// on that port alone would do, and it ends with the exit code such a run
// would have had.
class PortRun {
public:
    PortRun(Desk& desk, std::string name, std::function<void()> onEnd)
        : desk_(desk),
          name_(std::move(name)),
          label_(desk.severalPorts ? name_ + ": " : ""),
          onEnd_(std::move(onEnd)),
          view_(desk.logFile, desk.opt.quiet ? nullptr : stderr,
                // Lines of several ports cannot share one line in place.
                !desk.opt.quiet && !desk.severalPorts && ::isatty(2)),
          driver_(port_, timers_, desk.clock, view_, desk.loggers,
                  quorvel::DriverOptions{".", !desk.opt.utc}) {
        view_.SetLabel(label_);
        view_.followLists = [this] { desk_.FollowLists(); };
        view_.Attach(&driver_);
    }
    PortRun(const PortRun&) = delete;
    PortRun& operator=(const PortRun&) = delete;

    // Opens the port and starts serving it; false (and ended with the port's
    // code) when it cannot be opened.
    bool Start() {
        keeper_.SetOpenedHandler([this] { PortBack(); });
        if (!keeper_.Open(QString::fromStdString(name_))) {
            // A port missing at start is a wrong name as often as a cable not
            // yet plugged in: said at once rather than awaited.
            keeper_.Stop();
            const std::string reason = port_.AccessDenied() ? quorvel::PortAccessAdvice()
                                                            : port_.ErrorText().toLocal8Bit().toStdString();
            Say(stderr, label_, " Can't open selected port: " + name_ + ": " + reason);
            code_ = exitPort;
            return false;
        }
        // A real line hands over a small block every 10 to 16 ms; handled in
        // quarter-second heaps they cost a few wake-ups a second instead of a
        // hundred, still far inside the one-second time-out.
        port_.SetReceiveGathering(std::chrono::milliseconds{250});
        port_.SetReceiveHandler([this](std::span<const std::uint8_t> bytes) { Receive(bytes); });
        keeper_.SetLostHandler([this](const QString& reason) { PortLost(reason); });
        giveUp_.setSingleShot(true);
        QObject::connect(&giveUp_, &QTimer::timeout, [this] { GiveUpPort(); });
        timers_.SetTimeoutHandler([this] {
            if (Ended()) return;
            driver_.TimeoutTimerTimer();
            if (driver_.SilentSeconds() < desk_.opt.stallSeconds) return;
            view_.EndProgress();
            KeepIncomplete("no data from the logger for " + std::to_string(desk_.opt.stallSeconds) + " s");
            Finish(exitIncomplete);
        });
        timers_.SetModeSwitchHandler([this] {
            if (!Ended()) driver_.ModeTimerTimer();
        });
        if (desk_.opt.timeoutSeconds > 0) {
            deadline_.setSingleShot(true);
            QObject::connect(&deadline_, &QTimer::timeout, [this] {
                if (Ended() || reported_ != 0) return;
                // Nothing could complete while the port was away.
                if (keeper_.Waiting()) {
                    GiveUpPort();
                    return;
                }
                view_.EndProgress();
                Say(stderr, label_,
                    "No download completed in " + std::to_string(desk_.opt.timeoutSeconds) + " s");
                if (driver_.TransferActive()) KeepIncomplete("the time limit was reached");
                Finish(exitTimeout);
            });
            deadline_.start(desk_.opt.timeoutSeconds * 1000);
        }
        return true;
    }

    // Ends serving the port with this exit code.
    void Finish(int code) {
        if (Ended()) return;
        code_ = code;
        deadline_.stop();
        giveUp_.stop();
        keeper_.Stop();
        timers_.StopTimeout();
        timers_.StopModeSwitch();
        view_.EndProgress();
        port_.Close();
        onEnd_();
    }

    bool Ended() const { return code_.has_value(); }
    // A port that went on after a save that failed still ends with the
    // code that says so.
    int Code() const {
        const int code = code_.value_or(0);
        return code == 0 && saveFailed_ ? exitSave : code;
    }

private:
    void Receive(std::span<const std::uint8_t> bytes) {
        if (Ended()) return;
        view_.CountBytes(bytes.size());
        driver_.ComPortRxChar(bytes);
        if (driver_.CompletedDownloads() == reported_) return;
        reported_ = driver_.CompletedDownloads();
        view_.EndProgress();
        Say(stdout, label_, view_.Report());
        if (desk_.logFile) std::fflush(desk_.logFile);
        if (!SaveAfterDownload()) {
            if (!desk_.severalPorts) {
                Finish(exitSave);
                return;
            }
            // One logger that cannot be saved must not close a port of a
            // desk that serves the others: the operator saves it by hand.
            saveFailed_ = true;
            Tell("Port " + name_ + " stays in service for the next logger; the run will end with exit code " +
                 std::to_string(exitSave));
        }
        if (desk_.opt.once) Finish(0);
    }

    // Carries out the save options on the download just completed; false
    // when they asked for a save and nothing was saved.
    bool SaveAfterDownload() {
        const Options& opt = desk_.opt;
        if (opt.save.kind == quorvel::SaveRequest::Kind::None) return true;
        const std::string& serial = driver_.Log().serialNumber;
        desk_.tasks.Refresh(quorvel::tasksFileName);
        quorvel::SelectionState& selection = view_.Selection();
        std::optional<std::string> listedId;
        std::optional<std::string> listedNames;
        if (selection.competitorListed) {
            if (opt.save.competitor || opt.save.names)
                Say(stderr, label_, "note: logger " + serial + " is in loggers.tsv; its entry is used");
            listedId = selection.competitorId;
            listedNames = selection.pilotNames;
        }
        // The command line's competitor fills the selection for a logger
        // the list does not give one; the save reads it from there.
        const quorvel::Competitor competitor =
            quorvel::ChooseCompetitor(opt.save, listedId, listedNames, desk_.loggers.encoding);
        selection.competitorId = competitor.id;
        selection.pilotNames = competitor.names;
        const quorvel::CliSaveOutcome out =
            quorvel::RunSave(opt.save, selection, driver_.Log(), desk_.tasks, competitor.encoding,
                             driver_.ShowsLocalTime(), desk_.clock.Now(), driver_.DataFolder());
        if (out.saved) {
            // The window shows the save's result in its status line, and so
            // does the driver when the same logger is shown again; here it
            // goes to stdout.
            Say(stdout, label_,
                driver_.SaveDone(*out.saved, quorvel::DownloadDriver::SaveKind::ByOperator, false));
        }
        if (!out.ok) Tell("Nothing saved for logger " + serial + ": " + out.error);
        return out.ok;
    }

    // The port went away: a transfer under way ends there (its track kept
    // as partial), and the port is awaited, within --timeout-s if given.
    void PortLost(const QString& reason) {
        if (Ended()) return;
        view_.EndProgress();
        const int limit = desk_.opt.timeoutSeconds;
        Say(stderr, label_,
            " Port " + name_ + " lost: " + reason.toLocal8Bit().toStdString() + ". Waiting" +
                (limit > 0 ? " up to " + std::to_string(limit) + " s" : std::string()) +
                " for it to come back");
        // Read before the driver ends the transfer; it keeps the log as it is.
        const std::string incomplete = IncompleteText("the port went away");
        if (const std::optional<std::string> kept = driver_.PortLost()) {
            Say(stderr, label_, incomplete);
            if (!kept->empty()) Say(stderr, label_, *kept);
        }
        awaitingReturn_ = true;
        if (limit > 0) giveUp_.start(limit * 1000);
    }

    void PortBack() {
        if (!awaitingReturn_ || Ended()) return;
        awaitingReturn_ = false;
        giveUp_.stop();
        Say(stderr, label_, " Port " + name_ + " back: serving it again");
        driver_.PortOpened();
    }

    void GiveUpPort() {
        if (Ended()) return;
        view_.EndProgress();
        Say(stderr, label_,
            " Can't open selected port: " + name_ + ": " + port_.ErrorText().toLocal8Bit().toStdString());
        Finish(exitPort);
    }

    std::string IncompleteText(const std::string& why) const {
        const quorvel::TMlrLogData& log = driver_.Log();
        return "Download incomplete for logger " + log.serialNumber + ": " + why + " after " +
               std::to_string(log.wayPoints.size()) + " pilot events and " +
               std::to_string(log.trackPoints.size()) + " track points";
    }

    // On stderr, and in the log file when there is one: what an operator
    // looking at either must not miss.
    void Tell(const std::string& text) {
        Say(stderr, label_, text);
        if (desk_.logFile) Say(desk_.logFile, label_, text);
    }

    // Keeps what an incomplete transfer brought under a name that says it
    // is partial, and says so on stderr; never the complete copy's name.
    void KeepIncomplete(const std::string& why) {
        Say(stderr, label_, IncompleteText(why));
        if (const std::string kept = driver_.KeepPartialCopy(); !kept.empty()) Say(stderr, label_, kept);
    }

    Desk& desk_;
    const std::string name_;
    const std::string label_;  // before each line of this port's output
    std::function<void()> onEnd_;
    quorvel::SerialLink port_;
    quorvel::PortKeeper keeper_{port_};
    quorvel::CliView view_;
    quorvel::QtTimers timers_;
    quorvel::DownloadDriver driver_;
    QTimer deadline_;
    // Limits the wait for a port that went away (--timeout-s).
    QTimer giveUp_;
    bool awaitingReturn_ = false;
    std::uint64_t reported_ = 0;
    std::optional<int> code_;
    bool saveFailed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options opt;
    if (std::string error; !ParseOptions(argc, argv, opt, error)) {
        if (!error.empty()) std::fprintf(stderr, "quorvel-download: %s\n", error.c_str());
        std::fputs(usage, stderr);
        return exitUsage;
    }
    if (opt.help) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("quorvel-download %s\n", quorvel::programVersion);
        return 0;
    }

    std::error_code ec;
    // The folder as typed: the system's 8-bit text on Windows.
    const std::filesystem::path data = quorvel::Utf8Path(opt.data);
    std::filesystem::create_directories(data, ec);
    std::filesystem::current_path(data, ec);
    if (ec) {
        std::fprintf(stderr, "Can't use data folder %s: %s\n", opt.data.c_str(), ec.message().c_str());
        return exitUsage;
    }
    // What a station killed while writing left behind; a live writer's
    // file, here or on another station, is too young to go.
    quorvel::RemoveStaleTemporaries(".");

    quorvel::LoggerList loggers;
    if (const std::error_code unread = quorvel::LoadLoggers(loggers))
        std::fputs("warning: Can't read Loggers file\n", stderr);
    quorvel::TaskList tasks;
    if (const std::error_code unread = quorvel::LoadTasks(tasks))
        std::fputs("warning: Can't read Tasks file\n", stderr);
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

    quorvel::SystemClock clock;
    Desk desk{opt, loggers, tasks, clock, logFile, opt.ports.size() > 1};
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
            for (auto& run : runs) run->Finish(0);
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
    if (logFile) std::fclose(logFile);
    return exitCode;
}
