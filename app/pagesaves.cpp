// The selection pages' saves: each page's Save, and the automatic save of a
// completed download through the task window.
#include "app/prompts.h"
#include "app/selectionpages.h"
#include "lists/lists.h"

namespace quorvel {

NameEncodings TSelectionPages::NameEncodingsOf() const { return {loggers_.encoding, tasks_.encoding}; }

CalTime TSelectionPages::TransferTime() {
    // A download reopened from its copy left the logger when the copy says:
    // its saves are those the live download would have made then.
    if (const auto& copy = driver_->Reopened()) return copy->transferTime;
    return clock_.Now();
}

void TSelectionPages::ManSaveClick() {
    emit Saved(selection_.SaveManual(driver_->Log(), TransferTime(), ".", NameEncodingsOf()),
               DownloadDriver::SaveKind::ByOperator);
}

IgcSaveResult TSelectionPages::SaveTaskPage() {
    return selection_.SaveTask(driver_->Log(), TransferTime(), ".", NameEncodingsOf());
}

void TSelectionPages::TimeSaveClick() { emit Saved(SaveTaskPage(), DownloadDriver::SaveKind::ByOperator); }

SaveRefusal TSelectionPages::AutoSaveRefusalNow() const {
    return selection_.WindowRefusal(SaveWay::Automatic, !driver_->CopyFileName().empty());
}

void TSelectionPages::RecheckAutoSaveBlock() {
    if (!shownBlock_) return;
    const SaveRefusal block = AutoSaveRefusalNow();
    if (block == *shownBlock_) return;
    emit AutoSaveRefused(block);
    if (block != SaveRefusal::None) shownBlock_ = block;
}

void TSelectionPages::SaveCompletedDownload(const Completion& completion) {
    if (!saveAutomatically_ || !completion.log.trackComplete) return;
    // The manual page does not keep the task window's selection up to date.
    if (currentWidget() != TabTask) UpdateTaskSelection();
    const SaveRefusal block = AutoSaveRefusalNow();
    if (block != SaveRefusal::None) {
        emit AutoSaveRefused(block);
        shownBlock_ = block;
        prompts_.Beep();
        return;
    }
    // Nobody pressed this save: a track the folder holds already under this
    // competitor and task (the logger back with the same flight, or moved to
    // another cable) is not written again.
    if (auto earlier = selection_.TaskSavedBefore(driver_->Log(), ".", NameEncodingsOf())) {
        // The same track again already says so on the status line.
        if (completion.newTrack)
            emit Saved(IgcSaveResult{std::move(*earlier), {}, true}, DownloadDriver::SaveKind::Automatic);
        return;
    }
    emit Saved(SaveTaskPage(), DownloadDriver::SaveKind::Automatic);
}

}  // namespace quorvel
