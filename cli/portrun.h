#pragma once
// One port of the downloader with its own driver, view and timers, and what
// the ports of one run share.
#include <QString>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "cli/cli_desk.h"
#include "cli/cli_view.h"
#include "cli/options.h"
#include "desk/cablesession.h"
#include "download/driver.h"
#include "lists/lists.h"
#include "platform/portkeeper.h"
#include "platform/qttimers.h"
#include "platform/seriallink.h"

namespace quorvel::cli {

// Writes text to out with label before each of its lines.
void Say(std::FILE* out, const std::string& label, const std::string& text);

// What every port shares: the options, the lists, the clock and the log file.
struct Desk {
    const Options& opt;
    quorvel::LoggerList& loggers;
    quorvel::TaskList& tasks;
    quorvel::Clock& clock;
    std::FILE* logFile;
    bool severalPorts;
    // The day's ledger, which every port's files go into.
    quorvel::DeskRecorder& recorder;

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
    PortRun(Desk& desk, std::string name, std::function<void()> onEnd);
    PortRun(const PortRun&) = delete;
    PortRun& operator=(const PortRun&) = delete;

    // Opens the port and starts serving it; false (and ended with the port's
    // code) when it cannot be opened.
    bool Start();

    // Ends serving the port with this exit code.
    void Finish(int code);
    // The operator stops the run (Ctrl+C, a request to end): a transfer
    // under way keeps what arrived and ends the port with exitStopped.
    void Stop();

    bool Ended() const { return code_.has_value(); }
    // A port that went on after a transfer it gave up, or a save that
    // failed, still ends with the code that says so.
    int Code() const;

private:
    void Receive(std::span<const std::uint8_t> bytes);
    // Reports the download just completed and carries out the save options.
    void Completed();

    // What the session reports of the download just completed or of a
    // change of the lists: the save's outcome printed; false when a save was
    // asked for and nothing is in the folder.
    bool ShowSave(const quorvel::SessionReport& report);
    // The facts the session decides on, as they are now.
    quorvel::SessionFacts Facts() const;
    // The lists may have changed: a download refused because its logger was
    // not listed is saved once it is.
    void FollowLists();

    // The port went away: a transfer under way ends there (its track kept
    // as partial), and the port is awaited, within --timeout-s if given.
    void PortLost(const QString& reason);

    void PortBack();

    void GiveUpPort();

    // The driver's line on the partial copy it kept, in the operator's
    // language.
    std::string KeptLine(const std::string& kept) const;
    std::string IncompleteText(const std::string& why) const;

    // On stderr, and in the log file when there is one: what an operator
    // looking at either must not miss. shown, when given, is the text in
    // the operator's language for stderr; the file keeps text.
    void Tell(const std::string& text, const std::string& shown = {});

    // Keeps what an incomplete transfer brought under a name that says it
    // is partial, and says so on stderr; never the complete copy's name.
    void KeepIncomplete(const std::string& why);

    // A ledger line that could not be written yet is said, as a save's
    // trouble is.
    void TellLedger(const quorvel::SessionReport& report);

    Desk& desk_;
    const std::string name_;
    const std::string label_;  // before each line of this port's output
    std::function<void()> onEnd_;
    quorvel::SerialLink port_;
    quorvel::PortKeeper keeper_{port_};
    quorvel::CliView view_;
    quorvel::QtTimers timers_;
    quorvel::DownloadDriver driver_;
    quorvel::CableSession session_;
    // Looks at the lists while a download waits for its logger to be listed.
    QTimer listWatch_;
    QTimer deadline_;
    // Limits the wait for a port that went away (--timeout-s).
    QTimer giveUp_;
    bool awaitingReturn_ = false;
    // The driver announced a completed download while handling the bytes
    // under way: reported once they are all handled.
    bool completed_ = false;
    bool completedNewTrack_ = true;
    // A download completed on this port: the time limit no longer applies.
    bool completedAny_ = false;
    std::optional<int> code_;
    bool saveFailed_ = false;
    // A transfer was given up and the port served on.
    bool incomplete_ = false;
};

}  // namespace quorvel::cli
