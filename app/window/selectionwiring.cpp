// The window's side of the selection pages: what they report goes to the
// driver, and the display zone switch reaches the times they show.
#include <QButtonGroup>
#include <string>

#include "app/cables/cable.h"
#include "app/day/windowday.h"
#include "app/preview/trackpreview.h"
#include "app/window/mainwindow.h"
#include "app/window/prompts.h"
#include "app/window/refresh.h"
#include "app/window/segmentmodel.h"
#include "app/window/selectionpages.h"
#include "download/driver.h"
#include "editors/listtext.h"

namespace quorvel {

const SelectionState& TMainForm::Selection() const { return SelectionControl->Selection(); }

void TMainForm::ConnectSelection() {
    connect(SelectionControl, &TSelectionPages::Saved, this, &TMainForm::ShowSaveResult);
    connect(SelectionControl, &TSelectionPages::AutoSaveRefused, this, &TMainForm::ShowAutoSaveRefusal);
    connect(SelectionControl, &TSelectionPages::TaskEditorRequested, this, &TMainForm::EditTasksButtonClick);
    connect(TimeZoneItems, &QButtonGroup::idClicked, this, &TMainForm::TimeZoneClick);
}

void TMainForm::ShowSaveResult(const IgcSaveResult& result, DownloadDriver::SaveKind) {
    Shown().OperatorSaved(result);
}

std::string TMainForm::ChosenTask() const { return Selection().windowTask; }

void TMainForm::BeforeAutomaticSave() { SelectionControl->BeforeAutomaticSave(); }

void TMainForm::SessionShown(Cable& cable, const SessionReport& report) {
    const CableSession& session = cable.Session();
    if (report.verdictMade && day_) day_->ShowVerdict(session.Verdict(), session.VerdictWhat());
    const DownloadStatus& status = cable.Driver().Status();
    // A refusal this event put on the status line follows the operator's
    // changes from now on.
    if (report.status && status.kind == DownloadStatus::Kind::NotAutoSaved)
        SelectionControl->RefusalShown(status.refusal);
    if (report.competitorChanged) ShowCompetitorOf(cable);
}

void TMainForm::VerdictBeeped() {
    if (day_) day_->VerdictBeeped();
}

void TMainForm::DayChanged() {
    if (day_) day_->DayChanged();
}

void TMainForm::ShowAutoSaveRefusal(SaveRefusal refusal) {
    // The session's refusal is on the status line already.
    const DownloadStatus& status = Driver().Status();
    if (refusal != SaveRefusal::None && status.kind == DownloadStatus::Kind::NotAutoSaved &&
        status.refusal == refusal)
        return;
    Driver().AutoSaveRefused(refusal, ShownSerial());
}

std::string TMainForm::ShownSerial() const {
    const std::string& serial = Driver().Log().serialNumber;
    return DecodeText(serial, DetectEncoding(serial)).toStdString();
}

void TMainForm::TimeZoneClick(int id) {
    const bool local = id == 1;
    if (local == Driver().ShowsLocalTime()) return;
    // Every cable shows the zone chosen.
    for (int i = 0; i < CableCount(); ++i) CableDriver(i).SetShowLocalTime(local);
    // The rows changed so far are shown in the zone they were written in.
    refresh_->FlushTable();
    segmentModel_->SetLocalTime(local);
    Preview->Refresh();
    // While the table still grows (or holds no track) only what is written
    // from now on takes the new zone.
    if (!segmentModel_->Complete()) return;
    SelectionControl->ShowZone(local);
    if (day_) day_->ZoneChanged();
}

}  // namespace quorvel
