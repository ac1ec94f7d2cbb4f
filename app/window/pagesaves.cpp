// The selection pages' saves: each page's Save, asked first when it would put an
// incomplete track beside a complete one.
#include "app/window/prompts.h"
#include "app/window/selectionpages.h"
#include "editors/listtext.h"
#include "lists/lists.h"

namespace quorvel {

NameEncodings TSelectionPages::NameEncodingsOf() const { return {loggers_.encoding, tasks_.encoding}; }

CalTime TSelectionPages::TransferTime() {
    // A download reopened from its copy left the logger when the copy says:
    // its saves are those the live download would have made then.
    if (const auto& copy = driver_->Reopened()) return copy->transferTime;
    return clock_.Now();
}

bool TSelectionPages::SaveBesideComplete(const std::string& task) {
    if (!completeSaveBeside) return true;
    const std::optional<std::string> complete = completeSaveBeside(task);
    if (!complete) return true;
    return prompts_.Confirm(tr("%1 holds a complete track of competitor %2 for task %3. Save this "
                               "incomplete track beside it all the same?")
                                .arg(QString::fromStdString(*complete),
                                     DecodeText(selection_->competitorId, loggers_.encoding),
                                     DecodeText(task, tasks_.encoding)));
}

void TSelectionPages::SettleAutomaticSave() {
    // The download's own save goes to disk beside the window; the operator's
    // comes after it, as when the automatic save was written in place.
    driver_->Disk().Settle();
}

void TSelectionPages::ManSaveClick() {
    SettleAutomaticSave();
    if (!SaveBesideComplete(selection_->manTask)) return;
    emit Saved(selection_->SaveManual(driver_->Log(), TransferTime(), ".", NameEncodingsOf()),
               DownloadDriver::SaveKind::ByOperator);
}

IgcSaveResult TSelectionPages::SaveTaskPage() {
    return selection_->SaveTask(driver_->Log(), TransferTime(), ".", NameEncodingsOf());
}

void TSelectionPages::TimeSaveClick() {
    SettleAutomaticSave();
    if (!SaveBesideComplete(selection_->windowTask)) return;
    emit Saved(SaveTaskPage(), DownloadDriver::SaveKind::ByOperator);
}

SaveRefusal TSelectionPages::AutoSaveRefusalNow() const {
    return selection_->WindowRefusal(SaveWay::Automatic, !driver_->CopyFileName().empty());
}

void TSelectionPages::RecheckAutoSaveBlock() {
    if (!shownBlock_) return;
    const SaveRefusal block = AutoSaveRefusalNow();
    if (block == *shownBlock_) return;
    emit AutoSaveRefused(block);
    if (block != SaveRefusal::None) shownBlock_ = block;
}

void TSelectionPages::BeforeAutomaticSave() {
    // The manual page does not keep the task window's selection up to date.
    if (currentWidget() != TabTask) UpdateTaskSelection();
}

}  // namespace quorvel
