// Transfers that end before the track's end marker: the operator's cancel, a
// lost port, a front end that gives up. What arrived is kept on disk under a
// name that says it is partial, and the status line names it.
#include <string>
#include <utility>

#include "download/driver.h"
#include "fileio/fileio.h"

namespace quorvel {

using enum DlState;

void DownloadDriver::CancelByOperator() {
    if (log_.trackComplete || !TransferActive()) return;
    // What has arrived stays saveable: the open segment becomes a row like
    // the closed ones. The operator decides when to fetch the whole track,
    // and a window closed or a port lost meanwhile loses nothing of it.
    if (dlState_ == stTRK) log_.CloseTrack();
    interruption_ = Interruption::Cancelled;
    (void)KeepPartialCopy();
    DownloadStatus status;
    status.kind = DownloadStatus::Kind::Cancelled;
    status.points = static_cast<std::int64_t>(log_.trackPoints.size());
    status.fileName = partialFileName_;
    SetStatus(std::move(status));
}

std::optional<std::string> DownloadDriver::PortLost() {
    Settle();
    view_.AppendLine("Port lost");
    // Nothing is sent or awaited until the port is back. The speed is kept
    // for the next open: the logger there starts with its sentences.
    timers_.StopTimeout();
    timers_.StopModeSwitch();
    (void)port_.SetBaudRate(slowBaud);
    // What was half received belongs to a line that is gone: the first
    // bytes of the next device must not complete it.
    nmea_ = TNmeaPacket{};
    // Whatever comes on the port when it is back is a new arrival.
    away_ = true;
    if (log_.trackComplete || !TransferActive()) return std::nullopt;

    // The open segment becomes a row like the closed ones, as after a cancel.
    if (dlState_ == stTRK) log_.CloseTrack();
    // Bytes from the port when it is back are another transfer (or another
    // logger): they go to the sentence receiver, never into this track.
    mlrPacket_.reset();
    dlState_ = stIDLE;
    interruption_ = Interruption::PortLost;
    silentSeconds_ = 0;
    const std::size_t points = log_.trackPoints.size();
    std::string kept = KeepPartialCopy();
    DownloadStatus status;
    status.kind = DownloadStatus::Kind::PortLost;
    status.points = static_cast<std::int64_t>(points);
    status.partialKept = !partialFileName_.empty();
    status.fileName = partialFileName_;
    SetStatus(std::move(status));
    // Nothing is under way to cancel; a forced download starts afresh.
    buttonOffer_ = ButtonOffer::Force;
    view_.ShowDownloadButton(buttonOffer_);
    view_.AppendLine(std::to_string(static_cast<int>(dlState_)));
    ShowState();
    return kept;
}

void DownloadDriver::PortOpened() {
    Settle();
    // Silence on the new line is met as before the loss: identification is
    // asked for again each second.
    if (running_) timers_.StartTimeout(timeoutInterval);
}

std::string DownloadDriver::ShowPort(const PortStatus& status) {
    Settle();
    board_.ShowPort(status);
    view_.ShowInfo(board_.Text());
    return board_.Text();
}

std::string DownloadDriver::AbandonTransfer() {
    Settle();
    if (log_.trackComplete || !TransferActive()) return {};
    return KeepPartialCopy();
}

std::string DownloadDriver::GiveUpTransfer() {
    Settle();
    if (log_.trackComplete || !TransferActive()) return {};
    if (dlState_ == stTRK) log_.CloseTrack();
    interruption_ = Interruption::Cancelled;
    std::string kept = KeepPartialCopy();
    DownloadStatus status;
    status.kind = DownloadStatus::Kind::Cancelled;
    status.points = static_cast<std::int64_t>(log_.trackPoints.size());
    status.fileName = partialFileName_;
    SetStatus(std::move(status));
    PostEvent(DlEvent::evCAN, true);
    return kept;
}

std::string DownloadDriver::KeepPartialCopy() {
    partialFileName_.clear();
    if (log_.trackPoints.empty()) return {};
    const CalTime now = clock_.Now();
    const IgcSaveResult copy = SavePartialCopy(log_, now, dataFolder_);
    const std::string& name = copy.fileName;
    std::string kept;
    if (copy.Saved()) {
        partialFileName_ = name;
        kept = "Received track kept in " + name;
    } else {
        kept = WithCause((name.empty() ? "The partial copy" : name) + " couldn't be saved", copy.error);
    }
    view_.AppendLine(kept);
    if (!partialFileName_.empty()) view_.PartialCopyKept(partialFileName_);
    return kept;
}

}  // namespace quorvel
