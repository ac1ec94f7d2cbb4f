#pragma once
// What follows a download on one cable, decided once for the window's
// cables and the downloader's ports alike: the track checks of what came,
// the day's ledger lines of the files written, the automatic save with its
// refusals, and the verdict. The session owns the cable's selection and
// verdict; the front ends show them and say the lines each report holds.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desk/deskrecord.h"
#include "desk/savecommand.h"
#include "download/driver.h"
#include "download/interfaces.h"
#include "selection/savepolicy.h"
#include "selection/selection.h"
#include "trackchecks/trackchecks.h"

namespace quorvel {

struct LoggerList;
struct TaskList;
struct WindowSaveJob;

// How a completed download is saved without anyone pressing Save.
struct AutoSave {
    enum class Way : std::uint8_t {
        Off,         // not at all
        TaskWindow,  // the window's: through the window of the task chosen
        Request,     // the downloader's save options
    };
    Way way = Way::Off;
    SaveRequest request;  // Way::Request
};

// The facts a session is given with each event, as they are now.
struct SessionFacts {
    const LoggerList& loggers;
    const TaskList& tasks;
    // The cable's port as named now ("" for none).
    std::string port;
    // The task checked and saved through: the window's task page, the
    // downloader's save option ("" or noTask: none).
    std::string task;
    AutoSave save;
    CalTime now = 0;
};

// What an event came to, for the front end to show and say.
struct SessionReport {
    // For the cable's dialogue, in order: the track check, a ledger line not
    // yet written.
    std::vector<std::string> lines;
    // The verdict of this event, when it made one (the session keeps it),
    // and which of lines say it: a front end may word them from the verdict.
    bool verdictMade = false;
    std::size_t verdictFirst = 0;
    std::size_t verdictCount = 0;
    // The verdict made needs action (it beeps).
    bool verdictNeedsAction = false;
    // The status line's new text, when it changed.
    std::optional<std::string> status;
    // Beeps to sound: a verdict that needs action, a refusal, a failed save.
    int beeps = 0;
    // The automatic save's outcome, when one was made or found made before.
    std::optional<IgcSaveResult> saved;
    // The automatic save was asked for and nothing is in the folder: why,
    // and the facts it is made of.
    std::string saveError;
    SaveFault saveFault;
    // What the ledger could not take yet ("" when every line is written),
    // and the facts it is made of.
    std::string ledgerTrouble;
    LedgerWrite ledgerWrite;
    // The competitor shown changed (the lists changed).
    bool competitorChanged = false;
};

// A complete save of competitor for task in folder, as the day's ledger
// (with the lines recorder still holds) says it was written: its file name.
std::optional<std::string> CompleteSaveIn(const std::filesystem::path& folder, const DeskRecorder& recorder,
                                          std::string_view competitorId, std::string_view task);

// Why an incomplete track is not saved beside a complete one.
std::string HeldCompleteText(std::string_view competitorId, std::string_view task, std::string_view file);

class CableSession {
public:
    // The recorder is the station's, shared by its cables; the driver is
    // this cable's own. Both outlive the session.
    CableSession(DeskRecorder& recorder, DownloadDriver& driver);
    CableSession(const CableSession&) = delete;
    CableSession& operator=(const CableSession&) = delete;

    // Called after every event that changed what a row or a tile shows.
    void SetChangeHandler(std::function<void()> changed) { changed_ = std::move(changed); }
    // Where the report of work that waited on the disk goes when it ends
    // after the event that started it: the automatic save, which runs where
    // the driver's disk work runs. Where it ran in place, its outcome is in
    // the event's own report.
    void SetLaterReportHandler(std::function<void(const SessionReport&)> later) { later_ = std::move(later); }
    // Automatic saves on their way to the disk.
    int SavesPending() const noexcept { return savesPending_; }

    // The cable's state.
    SelectionState& Selection() noexcept { return selection_; }
    const SelectionState& Selection() const noexcept { return selection_; }
    // How the competitor's texts read as characters.
    TextEncoding CompetitorEncoding() const noexcept { return encoding_; }
    const std::optional<TrackVerdict>& Verdict() const noexcept { return verdict_; }
    // What the verdict was checked for: "task 03", "newest flight", "partial copy".
    const std::string& VerdictWhat() const noexcept { return verdictWhat_; }
    const DownloadDriver& Driver() const noexcept { return driver_; }
    // A completed download waits for its logger to be listed to be saved.
    bool AwaitsListing() const noexcept { return awaitsListing_; }

    // The driver's announcements.
    // A new logger identified, its competitor as the front end found it.
    void Identified(const Competitor& competitor);
    // A reset: nothing of the last logger stays.
    void Cleared();
    SessionReport Completed(const Completion& completion, const SessionFacts& facts);
    SessionReport PartialKept(std::string_view file, const SessionFacts& facts);
    // A download copy shown again: checked as a download is, not recorded.
    SessionReport Reopened(const SessionFacts& facts);
    // The operator's own save ended so.
    SessionReport OperatorSaved(const IgcSaveResult& result, const SessionFacts& facts);
    // The lists were read again: the competitor follows, and a download
    // refused because its logger was not listed is saved now if it is.
    SessionReport ListsChanged(const SessionFacts& facts);
    // The save options carried out on the download shown now (a copy
    // reopened, say), as after a completed download.
    SessionReport SaveAsAsked(const SessionFacts& facts);
    // The task chosen may have changed: a completed track is checked again
    // for its window (no report when the window is the one checked).
    std::optional<SessionReport> TaskChosen(const SessionFacts& facts);

    // The complete save an incomplete track would stand beside; nothing when
    // the track is complete or no such save is in the folder.
    std::optional<std::string> CompleteSaveBeside(std::string_view task) const;

private:
    void Check(const std::optional<CheckWindow>& window, std::string what, const SessionFacts& facts,
               SessionReport& report);
    std::optional<CheckWindow> WindowOf(const SessionFacts& facts, std::string& what) const;
    void AutomaticSave(bool newTrack, const SessionFacts& facts, SessionReport& report);
    void WindowSave(bool newTrack, const SessionFacts& facts, SessionReport& report);
    // What the automatic save on its way came to, into report; false when
    // there is nothing to say.
    bool WindowSaveDone(WindowSaveJob& job, SessionReport& report);
    void RequestSave(const SessionFacts& facts, SessionReport& report);
    void RecordSave(const IgcSaveResult& result, const SessionFacts& facts, SessionReport& report);
    // Of log for the competitor and tasks of selection, cut from source (a
    // reopened copy's saves are on no port).
    void RecordSave(const TMlrLogData& log, const SelectionState& selection, const NameEncodings& encodings,
                    const IgcSaveResult& result, const SessionFacts& facts, std::string_view source,
                    bool onPort, SessionReport& report);
    // The file a save of the log shown is cut from.
    std::string SaveSource() const;
    // What the ledger could not take yet goes into the report.
    void NoteLedger(const LedgerWrite& write, SessionReport& report);
    NameEncodings Encodings(const SessionFacts& facts) const;
    std::string ShownSerial() const;
    SessionReport Done(SessionReport report);

    DeskRecorder& recorder_;
    DownloadDriver& driver_;
    std::function<void()> changed_;
    std::function<void(const SessionReport&)> later_;
    int savesPending_ = 0;
    // Counts the resets: a save that ends after one is of a download no
    // longer shown.
    std::uint64_t shownDownload_ = 0;
    SelectionState selection_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::optional<TrackVerdict> verdict_;
    std::string verdictWhat_;
    // The completed download is the cable's current one.
    bool current_ = false;
    bool awaitsListing_ = false;
};

}  // namespace quorvel
