#include "cli/portrun.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>
#include <utility>

#include "app/day/statuswords.h"
#include "cli/cli_words.h"
#include "cli/console.h"
#include "platform/portnames.h"
#include "selection/savepolicy.h"

namespace quorvel::cli {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// text with its arguments, in English (for files) or in the operator's
// language (for the console).
std::string Worded(bool shown, const char* text, const QStringList& args = {}) {
    QString out = shown ? QCoreApplication::translate("quorvel-download", text) : QString::fromUtf8(text);
    switch (args.size()) {
    case 0:
        break;
    case 1:
        out = out.arg(args[0]);
        break;
    case 2:
        out = out.arg(args[0], args[1]);
        break;
    case 3:
        out = out.arg(args[0], args[1], args[2]);
        break;
    default:
        out = out.arg(args[0], args[1], args[2], args[3]);
        break;
    }
    return out.toStdString();
}

std::string Shown(const char* text, const QStringList& args = {}) { return Worded(true, text, args); }

// A port line (PortText) in the operator's language.
std::string PortLine(const quorvel::PortStatus& status) {
    return Said(quorvel::PortText(status), quorvel::PortWords(status));
}

constexpr const char* stillServing = QT_TRANSLATE_NOOP(
    "quorvel-download", "Port %1 stays in service for the next logger; the run will end with exit code %2");

}  // namespace

// Writes text to out with label before each of its lines.
void Say(std::FILE* out, const std::string& label, const std::string& text) {
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        end = end == std::string::npos ? text.size() : end + 1;
        WriteText(out, label);
        WriteText(out, std::string_view(text).substr(from, end - from));
        if (text[end - 1] != '\n') std::fputc('\n', out);
        from = end;
    }
    std::fflush(out);
}

PortRun::PortRun(Desk& desk, std::string name, std::function<void()> onEnd)
    : desk_(desk),
      name_(std::move(name)),
      label_(desk.severalPorts ? name_ + ": " : ""),
      onEnd_(std::move(onEnd)),
      view_(desk.logFile, desk.opt.quiet ? nullptr : stderr,
            // Lines of several ports cannot share one line in place.
            !desk.opt.quiet && !desk.severalPorts && ::isatty(2)),
      driver_(port_, timers_, desk.clock, view_, quorvel::DriverOptions{".", !desk.opt.utc}),
      session_(desk.recorder, driver_) {
    view_.SetLabel(label_);
    view_.followLists = [this] { desk_.FollowLists(); };
    view_.resolveCompetitor = [this](std::string_view serial) {
        return quorvel::ResolveCompetitor(desk_.loggers, serial, desk_.opt.save.competitor,
                                          desk_.opt.save.names);
    };
    view_.completed = [this](const quorvel::Completion& completion) {
        completed_ = true;
        completedNewTrack_ = completion.newTrack;
    };
    view_.partialKept = [this](std::string_view file) {
        const quorvel::SessionReport report = session_.PartialKept(file, Facts());
        Say(stdout, label_,
            VerdictText(*session_.Verdict(), session_.VerdictWhat(), driver_.ShowsLocalTime()));
        TellLedger(report);
    };
    view_.Attach(&driver_, &session_);
}

bool PortRun::Start() {
    keeper_.SetOpenedHandler([this] { PortBack(); });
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
        const std::string why =
            Shown(QT_TRANSLATE_NOOP("quorvel-download", "no data from the logger for %1 s"),
                  {QString::number(desk_.opt.stallSeconds)});
        if (desk_.opt.once) {
            KeepIncomplete(why);
            Finish(exitIncomplete);
            return;
        }
        // A logger that stops sending must not close the cable for the
        // next ones, as one that cannot be saved does not.
        Say(stderr, label_, IncompleteText(why));
        if (const std::string kept = driver_.GiveUpTransfer(); !kept.empty())
            Say(stderr, label_, KeptLine(kept));
        incomplete_ = true;
        const QStringList serving{Q(name_), QString::number(exitIncomplete)};
        Tell(Worded(false, stillServing, serving), Shown(stillServing, serving));
    });
    timers_.SetModeSwitchHandler([this] {
        if (!Ended()) driver_.ModeTimerTimer();
    });
    listWatch_.setInterval(std::chrono::seconds{2});
    QObject::connect(&listWatch_, &QTimer::timeout, [this] { FollowLists(); });
    listWatch_.start();
    if (desk_.opt.timeoutSeconds > 0) {
        deadline_.setSingleShot(true);
        QObject::connect(&deadline_, &QTimer::timeout, [this] {
            if (Ended() || completedAny_) return;
            // Nothing could complete while the port was away.
            if (keeper_.Waiting()) {
                GiveUpPort();
                return;
            }
            view_.EndProgress();
            Say(stderr, label_,
                Shown(QT_TRANSLATE_NOOP("quorvel-download", "No download completed in %1 s"),
                      {QString::number(desk_.opt.timeoutSeconds)}));
            if (driver_.TransferActive())
                KeepIncomplete(Shown(QT_TRANSLATE_NOOP("quorvel-download", "the time limit was reached")));
            Finish(exitTimeout);
        });
        deadline_.start(desk_.opt.timeoutSeconds * 1000);
    }
    if (!keeper_.Open(QString::fromStdString(name_))) {
        // A port the system refuses needs the operator: said at once.
        if (port_.AccessDenied()) {
            keeper_.Stop();
            Say(stderr, label_,
                PortLine({quorvel::PortStatus::Kind::GaveUp, name_, quorvel::PortAccessAdvice()}));
            code_ = exitPort;
            return false;
        }
        // A port not there yet is a cable not yet plugged in as often as a
        // wrong name: awaited as one that went away, with the ports that are
        // there named once.
        const QStringList present = quorvel::AvailablePortNames();
        Say(stderr, label_,
            PortLine({quorvel::PortStatus::Kind::Waiting, name_, {}}) +
                Shown(QT_TRANSLATE_NOOP("quorvel-download", " (serial ports present: %1)"),
                      {present.isEmpty() ? QCoreApplication::translate("quorvel-download", "none")
                                         : present.join(QStringLiteral(", "))}));
        awaitingReturn_ = true;
        if (desk_.opt.timeoutSeconds > 0) giveUp_.start(desk_.opt.timeoutSeconds * 1000);
    }
    return true;
}

void PortRun::Stop() {
    if (Ended()) return;
    // A transfer broken off by the operator is kept as far as it came, and
    // the run does not pass for one that completed.
    if (driver_.TransferActive()) {
        view_.EndProgress();
        KeepIncomplete(Shown(QT_TRANSLATE_NOOP("quorvel-download", "the run was stopped")));
        Finish(exitStopped);
        return;
    }
    Finish(0);
}

void PortRun::Finish(int code) {
    if (Ended()) return;
    code_ = code;
    deadline_.stop();
    giveUp_.stop();
    listWatch_.stop();
    keeper_.Stop();
    timers_.StopTimeout();
    timers_.StopModeSwitch();
    view_.EndProgress();
    port_.Close();
    onEnd_();
}

int PortRun::Code() const {
    const int code = code_.value_or(0);
    if (code != 0) return code;
    if (incomplete_) return exitIncomplete;
    return saveFailed_ ? exitSave : 0;
}

void PortRun::Receive(std::span<const std::uint8_t> bytes) {
    if (Ended()) return;
    view_.CountBytes(bytes.size());
    driver_.ComPortRxChar(bytes);
    if (std::exchange(completed_, false)) Completed();
}

quorvel::SessionFacts PortRun::Facts() const {
    const Options& opt = desk_.opt;
    quorvel::SessionFacts facts{desk_.loggers, desk_.tasks, name_, {}, {}, desk_.clock.Now()};
    if (opt.save.kind != quorvel::SaveRequest::Kind::None) {
        facts.task = opt.save.task;
        facts.save = {quorvel::AutoSave::Way::Request, opt.save};
    }
    return facts;
}

void PortRun::Completed() {
    completedAny_ = true;
    view_.EndProgress();
    Say(stdout, label_, view_.Report());
    const Options& opt = desk_.opt;
    if (opt.save.kind != quorvel::SaveRequest::Kind::None) {
        desk_.tasks.Refresh(quorvel::tasksFileName);
        // The command line's competitor went into the selection when the
        // logger was identified, unless the list gives one.
        if (session_.Selection().competitorListed && (opt.save.competitor || opt.save.names))
            Say(stderr, label_,
                Shown(QT_TRANSLATE_NOOP("quorvel-download",
                                        "note: logger %1 is in loggers.tsv; its entry is used"),
                      {Q(driver_.Log().serialNumber)}));
    }
    const quorvel::SessionReport report = session_.Completed(
        {driver_.Log(), driver_.CopyFileName(), driver_.CompletedErrors(), completedNewTrack_}, Facts());
    Say(stdout, label_, VerdictText(*session_.Verdict(), session_.VerdictWhat(), driver_.ShowsLocalTime()));
    if (!ShowSave(report)) {
        // One logger that cannot be saved must not close the cable for the
        // next ones: the operator saves it by hand.
        saveFailed_ = true;
        if (!desk_.opt.once) {
            const QStringList serving{Q(name_), QString::number(exitSave)};
            Tell(Worded(false, stillServing, serving), Shown(stillServing, serving));
        }
    }
    if (desk_.logFile) std::fflush(desk_.logFile);
    if (desk_.opt.once) Finish(0);
}

bool PortRun::ShowSave(const quorvel::SessionReport& report) {
    TellLedger(report);
    // The window shows the save's result in its status line, and so does
    // the driver when the same logger is shown again; here it goes to stdout.
    if (report.saved && report.status)
        Say(stdout, label_, Said(*report.status, quorvel::StatusWords(driver_.Board())));
    if (report.saveError.empty()) return true;
    const std::string& serial = driver_.Log().serialNumber;
    constexpr const char* nothing = QT_TRANSLATE_NOOP("quorvel-download", "Nothing saved for logger %1: %2");
    const std::string why = Said(report.saveError, SaveFaultWords(report.saveFault));
    Tell(Worded(false, nothing, {Q(serial), Q(report.saveError)}), Shown(nothing, {Q(serial), Q(why)}));
    return false;
}

void PortRun::FollowLists() {
    if (Ended() || !session_.AwaitsListing()) return;
    desk_.FollowLists();
    const quorvel::SessionReport report = session_.ListsChanged(Facts());
    if (!report.saved) return;
    Say(stdout, label_,
        Said("Logger " + driver_.Log().serialNumber + " is listed now",
             QCoreApplication::translate("quorvel-download", "Logger %1 is listed now")
                 .arg(Q(driver_.Log().serialNumber))));
    if (ShowSave(report) && saveFailed_) {
        saveFailed_ = false;
        if (!desk_.opt.once) {
            constexpr const char* saved =
                QT_TRANSLATE_NOOP("quorvel-download", "Port %1: the logger refused before is saved");
            Tell(Worded(false, saved, {Q(name_)}), Shown(saved, {Q(name_)}));
        }
    }
}

void PortRun::PortLost(const QString& reason) {
    if (Ended()) return;
    view_.EndProgress();
    const int limit = desk_.opt.timeoutSeconds;
    Say(stderr, label_,
        PortLine({quorvel::PortStatus::Kind::Awaiting, name_, reason.toLocal8Bit().toStdString(), limit}));
    // Read before the driver ends the transfer; it keeps the log as it is.
    const std::string incomplete =
        IncompleteText(Shown(QT_TRANSLATE_NOOP("quorvel-download", "the port went away")));
    if (const std::optional<std::string> kept = driver_.PortLost()) {
        Say(stderr, label_, incomplete);
        if (!kept->empty()) Say(stderr, label_, KeptLine(*kept));
    }
    awaitingReturn_ = true;
    if (limit > 0) giveUp_.start(limit * 1000);
}

void PortRun::PortBack() {
    if (!awaitingReturn_ || Ended()) return;
    awaitingReturn_ = false;
    giveUp_.stop();
    Say(stderr, label_, PortLine({quorvel::PortStatus::Kind::Back, name_, {}}));
    driver_.PortOpened();
}

void PortRun::GiveUpPort() {
    if (Ended()) return;
    view_.EndProgress();
    Say(stderr, label_,
        PortLine({quorvel::PortStatus::Kind::GaveUp, name_, port_.ErrorText().toLocal8Bit().toStdString()}));
    Finish(exitPort);
}

std::string PortRun::IncompleteText(const std::string& why) const {
    const quorvel::TMlrLogData& log = driver_.Log();
    return Shown(
        QT_TRANSLATE_NOOP("quorvel-download",
                          "Download incomplete for logger %1: %2 after %3 pilot events and %4 track points"),
        {Q(log.serialNumber), Q(why), QString::number(log.wayPoints.size()),
         QString::number(log.trackPoints.size())});
}

std::string PortRun::KeptLine(const std::string& kept) const {
    // A copy that could not be written is said in the system's words.
    const std::string& file = driver_.PartialFileName();
    if (file.empty()) return kept;
    return Said(kept,
                QCoreApplication::translate("quorvel-download", "Received track kept in %1").arg(Q(file)));
}

void PortRun::Tell(const std::string& text, const std::string& shown) {
    Say(stderr, label_, shown.empty() ? text : shown);
    if (desk_.logFile) Say(desk_.logFile, label_, text);
}

void PortRun::TellLedger(const quorvel::SessionReport& report) {
    if (!report.ledgerTrouble.empty())
        Tell(report.ledgerTrouble, Said(report.ledgerTrouble, quorvel::LedgerWriteWords(report.ledgerWrite)));
}

void PortRun::KeepIncomplete(const std::string& why) {
    Say(stderr, label_, IncompleteText(why));
    if (const std::string kept = driver_.AbandonTransfer(); !kept.empty())
        Say(stderr, label_, KeptLine(kept));
}

}  // namespace quorvel::cli
