#include "download/driver.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "flightlog/samefixes.h"
#include "link/commands.h"

namespace quorvel {

using enum DlState;
using enum DlEvent;
using enum DlAction;

namespace {

// Number texts go through to_chars: the dialogue always shows '.' as the
// decimal separator whatever the process locale says, and a long track is
// tens of thousands of lines, so no stream or locale machinery per number.
template <typename Int>
void AppendInt(std::string& out, Int value) {
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

void AppendFixed(std::string& out, double value, int decimals) {
    // Room for any double in fixed notation; positions and altitudes are
    // small, but the buffer must never be the reason a line comes out short.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    out.append(text, result.ptr);
}

// Latitude, longitude and altitude as the dialogue shows them: "0.000000"
// for the angles and "0.0" for metres.
void AppendPosition(std::string& out, const MlrPoint& point) {
    out += ' ';
    AppendInt(out, point.time);
    out += ' ';
    AppendFixed(out, point.latitude, 6);
    out += ' ';
    AppendFixed(out, point.longitude, 6);
    out += ' ';
    AppendFixed(out, point.altitude, 1);
}

std::string StateNumber(DlState state) { return std::to_string(static_cast<int>(state)); }

}  // namespace

DownloadDriver::DownloadDriver(Port& port, Timers& timers, Clock& clock, DriverView& view,
                               DriverOptions options)
    : port_(port),
      timers_(timers),
      clock_(clock),
      view_(view),
      showLocalTime_(options.showLocalTime),
      dataFolder_(std::move(options.dataFolder)) {
    line_.reserve(96);
}

bool DownloadDriver::TransferActive() const noexcept {
    return dlState_ == stIDENT || dlState_ == stWPT || dlState_ == stREQTRK || dlState_ == stTRK;
}

void DownloadDriver::PostEvent(DlEvent event, bool logged) {
    timers_.StopTimeout();
    if (logged) {
        view_.AppendLine(DlEventName(event));
        view_.AppendLine(StateNumber(dlState_));
    }
    const bool wasTransferring = TransferActive();
    const DlAction action = DlTransition(dlState_, event);
    // A packet that does not fit the transfer (line damage, a wrong packet)
    // abandons it: the track held is not whole, and the logger's next
    // identification starts its download again (see Identify).
    if (action == acUNEXP && wasTransferring && interruption_ == Interruption::None)
        interruption_ = Interruption::LineError;
    DoAction(action);
    if (copyPending_) {
        // The event goes on once the copy is on the disk.
        suspended_ = true;
        suspendedLogged_ = logged;
        return;
    }
    EndEvent(logged);
}

void DownloadDriver::EndEvent(bool logged) {
    if (logged) view_.AppendLine(StateNumber(dlState_));
    ShowState();
    Announce();
}

void DownloadDriver::Announce() {
    if (!completedNow_) return;
    completedNow_ = false;
    view_.DownloadCompleted(Completion{log_, copyFileName_, completedErrors_, !sameTrack_});
}

void DownloadDriver::DoAction(DlAction action) {
    switch (action) {
    case acNONE:
    case acUNEXP:
        break;
    case acREQID:
        SendCommand(mlrCommands[cmdReqId], "Requesting ID");
        break;
    case acCANCEL:
        SendCommand(mlrCommands[cmdCancel], "Requesting CANCEL");
        mlrPacket_.reset();
        break;
    case acREQWPT:
    case acREQTRK:
        transferRetries_ = 0;
        RequestTransfer(action == acREQTRK);
        break;
    case acWPT:
        ActWayPoint();
        break;
    case acTRK:
        ActTrackPoint();
        break;
    case acDONE:
        ActDone();
        break;
    }
    // Once the copy is on the disk.
    if (copyPending_) return;
    ArmTimeout();
}

void DownloadDriver::ArmTimeout() {
    // Re-armed after every action, so silence always ends in an evTOUT.
    timers_.StartTimeout(timeoutInterval);
    running_ = true;
}

void DownloadDriver::RequestTransfer(bool track) {
    if (track)
        SendCommand(mlrCommands[cmdReqTrack], "Requesting TRACKS");
    else
        SendCommand(mlrCommands[cmdReqWayPoints], "Requesting WAYPOINTS");
    timers_.StartModeSwitch(modeSwitchDelay);
    // A fresh receiver per transfer: its error count is the transfer's own.
    mlrPacket_ = std::make_unique<TMlrPacket>();
    transferHeard_ = false;
    retryPending_ = false;
    sinceRequest_ = 0;
}

void DownloadDriver::AskAgainIfUnheard() {
    if (!DlPacketMode(dlState_) || transferHeard_) return;
    if (retryPending_) {
        if (sinceRequest_ >= transferRetryPause.count()) RequestTransfer(dlState_ == stTRK);
        return;
    }
    if (sinceRequest_ < transferRetryAfter.count() || transferRetries_ >= maxTransferRetries) return;
    ++transferRetries_;
    view_.AppendLine("No answer to the transfer request: asking again (" + std::to_string(transferRetries_) +
                     " of " + std::to_string(maxTransferRetries) + ")");
    // The receiver stays: a logger that answers late after all is heard.
    SendCommand(mlrCommands[cmdCancel], "Requesting CANCEL");
    timers_.StopModeSwitch();
    retryPending_ = true;
    sinceRequest_ = 0;
}

void DownloadDriver::ActWayPoint() {
    // Records come only from a receiver; an event posted without one has
    // nothing to decode.
    if (!mlrPacket_) return;
    const MlrWayPoint& point = MlrDecodeWayPoint(*mlrPacket_);
    log_.wayPoints.push_back(point);
    line_.assign("WayPt: ");
    line_ += point.name;
    AppendPosition(line_, point);
    view_.AppendLine(line_);
}

void DownloadDriver::ActTrackPoint() {
    if (!mlrPacket_) return;
    const MlrTrackPoint& point = MlrDecodeTrackPoint(*mlrPacket_);
    line_.assign("TrkPt: ");
    AppendInt(line_, point.number);
    AppendPosition(line_, point);
    line_ += ' ';
    if (point.startFlag) line_ += "START";
    view_.AppendLine(line_);
    log_.AddTrackPoint(point);
    // Closing a segment leaves it as it was shown while open; the table
    // reads both from the log.
    const int open = static_cast<int>(log_.segments.size());
    view_.SegmentsChanged(openSegment_ < 0 ? open : openSegment_, open);
    openSegment_ = open;
}

void DownloadDriver::ActDone() {
    log_.trackComplete = true;
    log_.CloseTrack();
    const CalTime now = clock_.Now();
    // Reading the folder and writing the copy wait on the disk: they run
    // where the disk work runs, on the log, which nothing changes until the
    // copy is there (every call that would settles first).
    auto copy = std::make_shared<IgcSaveResult>();
    copyPending_ = true;
    copyDisk_ = disk_;
    disk_->Run(
        [copy, &log = log_, folder = dataFolder_, now] {
            // A copy in the folder that holds exactly these fixes is this
            // track already: the logger came back without a new flight.
            std::optional<std::string> same;
            if (const std::optional<IgcRange> whole = WholeTrack(log))
                same = FindSameFixes(folder, CopiesOf(log.serialNumber), FixLinesOf(log, *whole));
            *copy = same ? IgcSaveResult{*same, {}, true} : SaveDownloadCopy(log, now, folder);
        },
        [this, copy] {
            copyPending_ = false;
            if (dying_) return;
            CopyWritten(*copy);
            if (suspended_) Resume();
        });
}

void DownloadDriver::CopyWritten(const IgcSaveResult& copy) {
    // The copy's failure must not stop the download from completing (an
    // empty track has nothing to write), but it must not pass unseen either.
    sameTrack_ = copy.earlier;
    const bool copied = copy.Saved() || copy.earlier;
    copyFileName_ = copied ? copy.fileName : "";
    if (copy.earlier)
        view_.AppendLine("Same track as " + copyFileName_ + ": no second copy");
    else if (copied)
        view_.AppendLine("Download copy saved as " + copyFileName_);
    else  // whole here, whatever the status line has room for
        view_.AppendLine(
            WithCause((copy.fileName.empty() ? "The download copy" : copy.fileName) + " couldn't be saved",
                      copy.error));
    const std::int32_t errors = mlrPacket_ ? mlrPacket_->errorCount : 0;
    completedErrors_ = errors;
    DownloadStatus status;
    status.kind = DownloadStatus::Kind::Complete;
    status.errors = errors;
    status.noTrack = log_.trackPoints.empty();
    status.copyFailed = !copied;
    status.fileName = copy.fileName;
    status.error = copy.error;
    if (copy.earlier) {
        status.sameAs = copy.fileName;
        status.logger = log_.serialNumber;
    }
    SetStatus(std::move(status));
    completedNow_ = true;
    SendCommand(mlrCommands[cmdCancel], "Requesting CANCEL");
    mlrPacket_.reset();
}

void DownloadDriver::Resume() {
    suspended_ = false;
    // What follows the download waits on the disk where its copy did.
    DiskWork* const was = std::exchange(disk_, copyDisk_);
    ArmTimeout();
    EndEvent(suspendedLogged_);
    std::vector<std::uint8_t> held;
    held.swap(held_);
    if (!held.empty()) ComPortRxChar(held);
    disk_ = was;
}

void DownloadDriver::Settle() {
    if (copyPending_) copyDisk_->Settle();
}

DownloadDriver::~DownloadDriver() {
    // The copy on its way is written all the same; nobody is told.
    if (copyPending_) {
        dying_ = true;
        copyDisk_->Settle();
    }
}

PhaseStatus DownloadDriver::Phase(PhaseStatus::Kind kind) const {
    return {kind, SilentSeconds(), log_.wayPoints.size(), log_.trackPoints.size()};
}

void DownloadDriver::ShowState() {
    using Kind = PhaseStatus::Kind;
    switch (dlState_) {
    case stIDLE:
        // The logger is still on the line after an interruption_: say what
        // happened to its download rather than that nothing is connected.
        // So also while a reopened copy is shown: no logger may be on the
        // line, but the status says what the window shows.
        if (interruption_ == Interruption::Cancelled || interruption_ == Interruption::PortLost ||
            reopened_) {
            board_.ShowOutcome();
        } else {
            board_.ShowPhase(Phase(interruption_ == Interruption::LineError ? Kind::LineError : Kind::Idle));
        }
        break;
    case stREQID:
        return;
    case stIDENT:
        board_.ShowPhase(Phase(Kind::Identified));
        view_.ShowInfo(board_.Text());
        buttonOffer_ = ButtonOffer::Cancel;
        view_.ShowDownloadButton(buttonOffer_);
        return;
    case stWPT:
        board_.ShowPhase(Phase(Kind::Events));
        break;
    case stREQTRK:
        board_.ShowPhase(Phase(Kind::RequestingTrack));
        break;
    case stTRK:
        board_.ShowPhase(Phase(Kind::Track));
        break;
    case stDONE:
        board_.ShowOutcome();
        view_.ShowInfo(board_.Text());
        buttonOffer_ = ButtonOffer::Force;
        view_.ShowDownloadButton(buttonOffer_);
        view_.RefreshSelection();
        return;
    }
    view_.ShowInfo(board_.Text());
}

std::string DownloadDriver::StallText() const { return PhaseText(Phase(PhaseStatus::Kind::Track)); }

void DownloadDriver::ResetDownload() {
    log_.Clear();
    forced_ = false;
    interruption_ = Interruption::None;
    copyFileName_.clear();
    partialFileName_.clear();
    reopened_.reset();
    settledBeforeCopy_.reset();
    silentSeconds_ = 0;
    openSegment_ = -1;
    view_.SegmentsReset();
    view_.ClearDownloadFields();
}

void DownloadDriver::TimeoutTimerTimer() {
    Settle();
    // The time-out fires once a second while no event happens, so while
    // packets are awaited each one is a second without a packet.
    silentSeconds_ = DlPacketMode(dlState_) ? silentSeconds_ + 1 : 0;
    // Counted before the event, which may ask for a transfer anew.
    if (DlPacketMode(dlState_) && !transferHeard_) ++sinceRequest_;
    if (!TransferActive() && ++idleSeconds_ >= awayAfterSilence.count()) away_ = true;
    PostEvent(evTOUT, true);
    AskAgainIfUnheard();
}

void DownloadDriver::ModeTimerTimer() {
    Settle();
    timers_.StopModeSwitch();
    // A refused speed change is not reported here: the logger's packets then
    // simply fail to arrive, and the operator sees the download stall.
    (void)port_.SetBaudRate(fastBaud);
    view_.AppendLine("Change to MLR fast mode");
}

void DownloadDriver::DownloadButtonClick() {
    Settle();
    if (buttonOffer_ == ButtonOffer::Force) {
        // The download shown stays, saveable, until a logger answers: a
        // retry on a line with no logger must not throw away a track.
        forced_ = true;
        DoAction(acCANCEL);
    } else {
        CancelByOperator();
        PostEvent(evCAN, true);
    }
}

void DownloadDriver::SetStatus(DownloadStatus status) { board_.SetOutcome(std::move(status)); }

std::string DownloadDriver::SaveDone(const IgcSaveResult& saved, SaveKind kind, bool show) {
    Settle();
    DownloadStatus status;
    status.fileName = saved.fileName;
    if (saved.earlier) {
        status.kind = DownloadStatus::Kind::SavedBefore;
    } else if (saved.Saved()) {
        status.kind = DownloadStatus::Kind::Saved;
        status.automatic = kind == SaveKind::Automatic;
        if (status.automatic) status.errors = completedErrors_;
        status.incompleteTrack = !log_.trackComplete;
    } else {
        status.kind = DownloadStatus::Kind::SaveFailed;
        status.error = saved.error;
    }
    SetStatus(std::move(status));
    if (show) view_.ShowInfo(board_.Text());
    return board_.Text();
}

void DownloadDriver::AutoSaveRefused(SaveRefusal refusal, std::string_view logger) {
    Settle();
    board_.SetRefusal(refusal, std::string(logger));
    view_.ShowInfo(board_.Text());
}

void DownloadDriver::SendCommand(std::string_view sentence, std::string_view line) {
    if (!line.empty()) view_.AppendLine(line);
    // Every command goes out at the slow speed: this is also how the line
    // leaves fast mode. A refused speed change skips the write.
    const bool sent = port_.SetBaudRate(slowBaud) && port_.Write(sentence);
    if (!sent) view_.AppendLine("Write to COM port failed");
}

}  // namespace quorvel
