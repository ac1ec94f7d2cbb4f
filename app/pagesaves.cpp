// The selection pages' saves: each page's Save, and the automatic save of a
// completed download through the task window.
#include "app/prompts.h"
#include "app/selectionpages.h"
#include "lists/lists.h"

namespace quorvel {

NameEncodings TSelectionPages::NameEncodingsOf() const { return {loggers_.encoding, tasks_.encoding}; }

void TSelectionPages::ManSaveClick() {
    emit Saved(selection_.SaveManual(driver_.Log(), clock_.Now(), ".", NameEncodingsOf()),
               DownloadDriver::SaveKind::ByOperator);
}

IgcSaveResult TSelectionPages::SaveTaskPage() {
    return selection_.SaveTask(driver_.Log(), clock_.Now(), ".", NameEncodingsOf());
}

void TSelectionPages::TimeSaveClick() { emit Saved(SaveTaskPage(), DownloadDriver::SaveKind::ByOperator); }

AutoSaveBlock TSelectionPages::AutoSaveBlockNow() const {
    const TMlrLogData& log = driver_.Log();
    // The driver's status already says why an empty track or a copy that
    // could not be written needs the operator.
    if (log.trackPoints.empty() || driver_.CopyFileName().empty()) return AutoSaveBlock::AsCompleted;
    if (!loggers_.FindCompetitorId(log.serialNumber)) return AutoSaveBlock::NotListed;
    if (!CompetitorIdValid(ReadNumber(selection_.competitorId))) return AutoSaveBlock::NoCompetitor;
    if (!TaskNumberValid(ReadNumber(selection_.windowTask)) || !selection_.WindowSet()) {
        return AutoSaveBlock::NoTaskWindow;
    }
    if (!selection_.task.saveEnabled) return AutoSaveBlock::NoSegment;
    return AutoSaveBlock::None;
}

void TSelectionPages::RecheckAutoSaveBlock() {
    if (!shownBlock_) return;
    const AutoSaveBlock block = AutoSaveBlockNow();
    if (block == *shownBlock_) return;
    emit AutoSaveRefused(block);
    if (block != AutoSaveBlock::None) shownBlock_ = block;
}

void TSelectionPages::SaveCompletedDownload() {
    if (driver_.CompletedDownloads() == autoSaveSeen_) return;
    autoSaveSeen_ = driver_.CompletedDownloads();
    if (!saveAutomatically_ || !driver_.Log().trackComplete) return;
    // The manual page does not keep the task window's selection up to date.
    if (currentWidget() != TabTask) UpdateTaskSelection();
    const AutoSaveBlock block = AutoSaveBlockNow();
    if (block != AutoSaveBlock::None) {
        emit AutoSaveRefused(block);
        shownBlock_ = block;
        prompts_.Beep();
        return;
    }
    emit Saved(SaveTaskPage(), DownloadDriver::SaveKind::Automatic);
}

}  // namespace quorvel
