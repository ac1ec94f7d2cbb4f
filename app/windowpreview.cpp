// The window's side of the track preview: what it reads, and a segment
// clicked in it.
#include <QTabWidget>

#include "app/mainwindow.h"
#include "app/trackpreview.h"
#include "download/driver.h"

namespace quorvel {

PreviewSource TMainForm::PreviewState() const {
    PreviewSource source;
    if (!driver_) return source;
    source.log = &driver_->Log();
    source.local = driver_->ShowsLocalTime();
    source.growing = driver_->State() == DlState::stTRK;
    // Strong is what the Save of the page shown would write if pressed now.
    if (SelectionControl->currentWidget() == TabTask) {
        const auto [from, to] = selection_.TaskRange(driver_->Log());
        source.saved = {from, to};
        if (selection_.WindowSet()) source.taskWindow = {selection_.task.from, selection_.task.to};
    } else {
        const auto [from, to] = selection_.ManualRange();
        source.saved = {from, to};
    }
    return source;
}

void TMainForm::PreviewSegmentClicked(int number) {
    // On the task page the task window holds the table's rows.
    if (SelectionControl->currentWidget() != TabMan) return;
    SelectTableRows(number, number);
    UpdateManualSelection();
}

}  // namespace quorvel
