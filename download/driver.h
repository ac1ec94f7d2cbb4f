#pragma once
// The download driver: holds the download state, carries out the transition
// table's actions and routes every received byte. Both front ends use it.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "download/diskwork.h"
#include "download/dlproto.h"
#include "download/interfaces.h"
#include "download/status.h"
#include "flightlog/igcfiles.h"
#include "flightlog/igcread.h"
#include "flightlog/logdata.h"
#include "link/mlr.h"
#include "link/nmea.h"

namespace quorvel {

struct LoggerIdentity;

inline constexpr std::chrono::milliseconds timeoutInterval{1000};
inline constexpr std::chrono::milliseconds modeSwitchDelay{100};
// A transfer that brings no packet for this long is reported as stalled; the
// download itself goes on waiting, so a logger that resumes still finishes.
inline constexpr std::chrono::seconds stallNotice{stallNoticeSeconds};
// A line with no transfer running that brings not one byte for this long has
// lost its logger (the cable pulled at the logger's end, the adapter still
// in the PC): the logger that sends next is a new arrival, even the same one.
inline constexpr std::chrono::seconds awayAfterSilence{5};
// A transfer request that has brought nothing for this long was not heard (a
// noisy line, a slow adapter): the transfer is cancelled and asked for
// anew, up to maxTransferRetries times, before the stall rule gives it up.
inline constexpr std::chrono::seconds transferRetryAfter{3};
// Between that cancel and the request anew, for the logger to settle.
inline constexpr std::chrono::seconds transferRetryPause{1};
inline constexpr int maxTransferRetries = 3;

// What a front end chooses for its driver.
struct DriverOptions {
    // Folder where the download copy goes.
    std::string dataFolder = ".";
    bool showLocalTime = true;
};

class DownloadDriver {
public:
    DownloadDriver(Port& port, Timers& timers, Clock& clock, DriverView& view, DriverOptions options = {});
    // A driver destroyed with the download copy on its way waits for it.
    ~DownloadDriver();
    DownloadDriver(const DownloadDriver&) = delete;
    DownloadDriver& operator=(const DownloadDriver&) = delete;

    // Where the work that follows a download waits on the disk: where its
    // copy was written (in place unless the bytes said otherwise).
    DiskWork& Disk() const noexcept { return *disk_; }
    // The download copy of the track just completed is on its way to the
    // disk.
    bool CopyPending() const noexcept { return copyPending_; }
    // Waits for the copy on its way, if any, and carries its event on.
    void Settle();
    // The view goes (its window is destroyed): a copy on its way is still
    // written, but nothing more is said to the view.
    void LeaveView() noexcept { dying_ = true; }

    // Received bytes, in order (the port's ready-read).
    void ComPortRxChar(std::span<const std::uint8_t> bytes);
    // The same, for a front end whose thread must not wait on the disk: the
    // copy of a download that these bytes complete, and the work of what
    // follows it (Disk()), go to disk. The driver holds what arrives while
    // the copy is on its way and carries the completing event on once it is
    // there, so that the dialogue, the status and the logger see what they
    // would have seen had it been written in place. disk outlives the
    // driver.
    void ComPortRxChar(std::span<const std::uint8_t> bytes, DiskWork& disk);

    void TimeoutTimerTimer();
    void ModeTimerTimer();
    void DownloadButtonClick();

    // The port went away (device unplugged). A transfer under way ends as
    // interrupted: the track received so far is kept as the partial copy,
    // nothing that arrives later is added to it, and the logger on the port
    // when it is back is downloaded in full. The timers stop until
    // PortOpened. Returns nullopt when no transfer was under way, else what
    // became of the track received (empty when none had arrived).
    std::optional<std::string> PortLost();
    // The port is open again after a loss (or open for the first time): the
    // driver goes on where the loss stopped it.
    void PortOpened();
    // The status line says what became of the port; returns its text.
    std::string ShowPort(const PortStatus& status);
    // The front end gives up the transfer under way (a stall or a time
    // limit): what arrived is kept as the partial copy. What became of it,
    // for the operator, or "" when no track point arrived.
    std::string AbandonTransfer();
    // The front end gives up the transfer under way and serves the next
    // logger: what arrived is kept as the partial copy, the logger is told
    // to cancel, and the same logger is not downloaded again until it has
    // been away or a download is forced. What became of the track, for the
    // operator, or "" when no track point arrived.
    std::string GiveUpTransfer();

    // How the download of the logger identified last ended, when it did not
    // end with the track's end marker.
    enum class Interruption : std::uint8_t {
        None,
        Cancelled,  // by the operator: not downloaded again until forced
        LineError,  // an event that does not fit: downloaded again from the start
        PortLost,   // the port went away: downloaded again from the start
    };

    // A transfer is under way: from the new logger's identification to the
    // track's end marker.
    bool TransferActive() const noexcept;
    // Whole seconds without a packet (marker or record) while packets are
    // awaited.
    int SilentSeconds() const noexcept { return DlPacketMode(dlState_) ? silentSeconds_ : 0; }
    // The status of a stalled transfer (see stallNotice).
    std::string StallText() const;

    DlState State() const noexcept { return dlState_; }
    // The log shown is settled: no transfer is under way and none waits,
    // cancelled, to be forced. So at start, from a completed download on and
    // after a lost port; the selections follow the table only then.
    bool Complete() const noexcept { return buttonOffer_ == ButtonOffer::Force; }
    // What the download button offers, which is the button's mode: Force at
    // start and from a completed download on, Cancel from a new logger's
    // identification on, kept after a cancelled download.
    ButtonOffer Offer() const noexcept { return buttonOffer_; }
    const TMlrLogData& Log() const noexcept { return log_; }
    // The sentence receiver, and the packet receiver of the transfer under
    // way (nullptr between transfers).
    const TNmeaPacket& Sentence() const noexcept { return nmea_; }
    const TMlrPacket* PacketReceiver() const noexcept { return mlrPacket_.get(); }
    // What the status line says when the download is shown complete or
    // interrupted, and after a save; the board makes its words.
    const DownloadStatus& Status() const noexcept { return board_.Outcome(); }
    std::string StatusLine() const { return StatusText(board_.Outcome()); }
    // The status line as shown now.
    const StatusBoard& Board() const noexcept { return board_; }
    void SetDataFolder(std::string folder) { dataFolder_ = std::move(folder); }
    bool ShowsLocalTime() const noexcept { return showLocalTime_; }
    void SetShowLocalTime(bool local) noexcept { showLocalTime_ = local; }
    const std::string& DataFolder() const noexcept { return dataFolder_; }
    Interruption LastInterruption() const noexcept { return interruption_; }
    // The download copy written last ("" when the last download had none).
    const std::string& CopyFileName() const noexcept { return copyFileName_; }
    // The partial copy written last by KeepPartialCopy ("" when it wrote none).
    const std::string& PartialFileName() const noexcept { return partialFileName_; }
    // Damaged packets of the last completed track: its points are short of them.
    std::int32_t CompletedErrors() const noexcept { return completedErrors_; }

    // A download copy read back takes the place of the log shown, as a
    // download that has just completed would, without being announced (it
    // is not saved automatically). The logger on the line stays what it
    // was: one already downloaded is not downloaded again for it, and a new
    // logger, a forced download or another copy replaces the copy. Refused
    // (false, nothing changed) while a transfer is under way.
    bool ShowReopened(ReopenedCopy copy, std::string fileName);
    // The copy the log shown was read from.
    struct ReopenedFrom {
        std::string fileName;  // its bare name
        // When the track left the logger: the saves from the copy take it
        // as theirs, so they are the saves the live download made then.
        CalTime transferTime = 0;
    };
    const std::optional<ReopenedFrom>& Reopened() const noexcept { return reopened_; }

    // A save of the log shown ended so: the status line says it, and says
    // it again whenever the download is shown complete. automatic: the
    // save after a completed download, which also counts its damaged
    // packets. The front end that prints the outcome itself passes
    // show false. Returns the status line's text.
    enum class SaveKind : std::uint8_t { ByOperator, Automatic };
    std::string SaveDone(const IgcSaveResult& saved, SaveKind kind, bool show = true);
    // The automatic save refused the completed download, or (None) no
    // longer refuses it: the completed download's status comes back.
    // logger: the serial number as the status line shows it.
    void AutoSaveRefused(SaveRefusal refusal, std::string_view logger = {});

private:
    void HandleSentence();
    void HandlePacket();
    void PostEvent(DlEvent event, bool logged);
    // What follows an event's action: its state logged, shown, announced.
    void EndEvent(bool logged);
    void DoAction(DlAction action);
    void ArmTimeout();
    void ShowState();
    void ResetDownload();
    // Appends the line (if any), sets 4800 baud and writes the sentence.
    void SendCommand(std::string_view sentence, std::string_view line);
    // Sends the request of the transfer awaited in the state (pilot events
    // or track) and readies a fresh packet receiver for it.
    void RequestTransfer(bool track);
    // Each second of a transfer that has brought nothing: asks again when
    // its request went unheard.
    void AskAgainIfUnheard();
    // Writes the track of an unfinished transfer as the partial copy; what
    // became of it, for the operator, or "" when no track point arrived.
    std::string KeepPartialCopy();
    PhaseStatus Phase(PhaseStatus::Kind kind) const;
    void ActWayPoint();
    void ActTrackPoint();
    void ActDone();
    // The copy of the completed track is on the disk (or could not be
    // written): said, and the logger told to cancel.
    void CopyWritten(const IgcSaveResult& copy);
    // The event held for the copy goes on, then what arrived meanwhile.
    void Resume();
    void Identify(const LoggerIdentity& identity);
    void CancelByOperator();
    void SetStatus(DownloadStatus status);
    void Announce();
    // The serial number of the logger on the line that needs no download
    // when it identifies itself again: the one identified last, once its
    // track is whole or the operator cancelled its download. nullptr when
    // every logger that identifies itself is downloaded.
    const std::string* SettledLogger() const noexcept;

    Port& port_;
    // Where the disk work of the call under way goes, and where the copy
    // on its way was handed.
    DiskWork* disk_ = &InPlace();
    DiskWork* copyDisk_ = &InPlace();
    // The copy of a completed track is on its way to the disk; suspended_:
    // its event waits for it (logged as suspendedLogged_ says), and the
    // bytes that arrived since are held.
    bool copyPending_ = false;
    bool suspended_ = false;
    bool suspendedLogged_ = false;
    bool dying_ = false;
    std::vector<std::uint8_t> held_;
    Timers& timers_;
    Clock& clock_;
    DriverView& view_;
    // The segment the last track point went to (from 0), -1 before the
    // first: a point that opens a segment has closed the one before.
    int openSegment_ = -1;
    // Time-outs in a row while packets were awaited and none arrived.
    int silentSeconds_ = 0;
    // Time-outs in a row with no transfer running and not one byte.
    int idleSeconds_ = 0;
    // The transfer asked for last has brought a marker or a record.
    bool transferHeard_ = false;
    // Seconds since the transfer was last asked for (or cancelled to be
    // asked again), and how often it was asked again.
    int sinceRequest_ = 0;
    int transferRetries_ = 0;
    // Cancelled to be asked again at the next second.
    bool retryPending_ = false;
    // The logger identified last went away (its port was lost, or the line
    // fell silent): when it identifies again it is downloaded in full.
    bool away_ = false;
    // The completed track is one the folder already held.
    bool sameTrack_ = false;
    // "Force download" was pressed: the next logger that identifies is
    // downloaded in full, and only then is the download shown replaced.
    bool forced_ = false;
    // An action has run, so the time-out is armed between events; a lost
    // port stops it, and its return arms it again.
    bool running_ = false;
    // Reused for every point line, so a long track allocates nothing per point.
    std::string line_;

    DlState dlState_ = DlState::stIDLE;
    TNmeaPacket nmea_;
    std::unique_ptr<TMlrPacket> mlrPacket_;
    TMlrLogData log_;
    StatusBoard board_;
    // A download completed in the step under way: announced once the step
    // has shown its state.
    bool completedNow_ = false;
    ButtonOffer buttonOffer_ = ButtonOffer::Force;
    bool showLocalTime_ = true;
    std::string dataFolder_;
    Interruption interruption_ = Interruption::None;
    std::string copyFileName_;
    std::string partialFileName_;
    std::int32_t completedErrors_ = 0;
    std::optional<ReopenedFrom> reopened_;
    // While a copy is shown: the settled logger on the line, kept from
    // before the copy took the log's place.
    std::optional<std::string> settledBeforeCopy_;
};

}  // namespace quorvel
