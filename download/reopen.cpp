// A download copy read back, shown in the place of the download it was
// written from.
#include <string>
#include <utility>

#include "download/driver.h"

namespace quorvel {

const std::string* DownloadDriver::SettledLogger() const noexcept {
    if (reopened_) return settledBeforeCopy_ ? &*settledBeforeCopy_ : nullptr;
    // After anything else than a whole track or a cancel the logger is
    // downloaded again from the start.
    const bool settled = log_.trackComplete || interruption_ == Interruption::Cancelled;
    return settled ? &log_.serialNumber : nullptr;
}

bool DownloadDriver::ShowReopened(ReopenedCopy copy, std::string fileName) {
    Settle();
    if (TransferActive()) return false;
    // The logger on the line is known by what the log held before the copy
    // took its place; the reset forgets it with that log.
    std::optional<std::string> settled;
    if (const std::string* serial = SettledLogger()) settled = *serial;
    ResetDownload();
    settledBeforeCopy_ = std::move(settled);
    log_ = std::move(copy.log);
    reopened_ = ReopenedFrom{fileName, copy.header.transferTime};
    // The copy's segments are closed: none is open for a next point.
    openSegment_ = -1;

    view_.AppendLine("Download copy reopened: " + fileName);
    view_.FollowListFiles();
    view_.ShowLoggerIdentity(log_.serialNumber, log_.loggerType);
    if (!log_.segments.empty()) view_.SegmentsChanged(0, static_cast<int>(log_.segments.size()) - 1);

    DownloadStatus status;
    status.kind = DownloadStatus::Kind::Reopened;
    status.fileName = std::move(fileName);
    status.incompleteTrack = !log_.trackComplete;
    status.points = static_cast<std::int64_t>(log_.trackPoints.size());
    SetStatus(std::move(status));
    view_.ShowInfo(board_.Text());
    // Nothing is under way: the operator may force the line's logger.
    buttonOffer_ = ButtonOffer::Force;
    view_.ShowDownloadButton(buttonOffer_);
    view_.RefreshSelection();
    return true;
}

}  // namespace quorvel
