// The selection pages: rows chosen by hand or through a task window, the
// display zone switch, and the saves. The rules live in SelectionState; the
// handlers here pass the widgets' texts in and show what comes back.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <string>
#include <vector>

#include "app/mainwindow.h"
#include "app/prompts.h"
#include "app/refresh.h"
#include "app/segmentmodel.h"
#include "app/trackpreview.h"
#include "download/driver.h"
#include "editors/listtext.h"
#include "lists/lists.h"

namespace quorvel {

namespace {

// The competitor fields and the task choices stand for bytes of the lists:
// what the operator did not change goes back exactly as it was read, what he
// typed in the encoding of the list it belongs with.
std::string Text(const QLineEdit* edit, const LoggerList& loggers) {
    return BytesOf(*edit, loggers.encoding);
}
std::string Text(const QComboBox* combo, const TaskList& tasks) {
    return EncodeText(combo->currentText(), tasks.encoding);
}
// A task number of the list as the task choices show it.
QString Shown(const std::string& task, const TaskList& tasks) { return DecodeText(task, tasks.encoding); }
QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// A combo box text set by the program: the operator's change handlers must
// not see it.
void SetComboText(QComboBox* combo, const QString& text) {
    const QSignalBlocker quiet(combo);
    combo->setEditText(text);
}

std::vector<std::string> ComboItems(const QComboBox* combo, const TaskList& tasks) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(combo->count()));
    for (int i = 0; i < combo->count(); ++i) {
        items.push_back(EncodeText(combo->itemText(i), tasks.encoding));
    }
    return items;
}

}  // namespace

void TMainForm::ConnectSelection() {
    // Combo boxes: only the operator's choices and typing run the handlers.
    connect(ManTask, &QComboBox::textActivated, this, &TMainForm::ManTaskChange);
    connect(ManTask->lineEdit(), &QLineEdit::textEdited, this, &TMainForm::ManTaskChange);
    connect(WindowTask, &QComboBox::textActivated, this, &TMainForm::WindowTaskChange);
    connect(WindowTask->lineEdit(), &QLineEdit::textEdited, this, &TMainForm::WindowTaskChange);
    connect(ManSave, &QPushButton::clicked, this, &TMainForm::ManSaveClick);
    connect(TimeSave, &QPushButton::clicked, this, &TMainForm::TimeSaveClick);
    connect(EditTasksButton, &QPushButton::clicked, this, &TMainForm::EditTasksButtonClick);
    connect(TimeZoneItems, &QButtonGroup::idClicked, this, &TMainForm::TimeZoneClick);
    connect(SelectionControl, &QTabWidget::currentChanged, this, &TMainForm::SelectionControlChange);
    connect(SegmentsGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMainForm::SegmentsGridSelectionChanged);
    SegmentsGrid->viewport()->installEventFilter(this);
}

std::pair<int, int> TMainForm::SelectedRows() const {
    const QModelIndexList rows = SegmentsGrid->selectionModel()->selectedRows();
    if (rows.isEmpty()) return {0, 0};
    const auto [low, high] =
        std::minmax_element(rows.begin(), rows.end(),
                            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return {SegmentTableModel::SegmentNumber(low->row()), SegmentTableModel::SegmentNumber(high->row())};
}

void TMainForm::SelectTableRows(int top, int bottom) {
    const int last = segmentModel_->rowCount() - 1;
    const int first = std::clamp(SegmentTableModel::RowOf(top), 0, std::max(last, 0));
    const int end = std::clamp(SegmentTableModel::RowOf(bottom), first, std::max(last, 0));
    selectingRows_ = true;
    QItemSelectionModel* model = SegmentsGrid->selectionModel();
    if (last < 0) {
        model->clearSelection();
    } else {
        const QItemSelection rows(segmentModel_->index(first, 0),
                                  segmentModel_->index(end, segmentModel_->columnCount() - 1));
        model->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        model->setCurrentIndex(segmentModel_->index(first, 0), QItemSelectionModel::NoUpdate);
    }
    selectingRows_ = false;
}

void TMainForm::UpdateManualSelection() {
    Preview->Refresh();
    const auto [top, bottom] = SelectedRows();
    if (!selection_.UpdateManual(driver_->Log(), top, bottom, Text(ManTask, tasks_), selection_.competitorId,
                                 driver_->ShowsLocalTime())) {
        return;
    }
    ShowManualSelection();
}

void TMainForm::ShowManualSelection() {
    const ManualSelection& man = selection_.man;
    ManFrom->setText(ToQString(man.fromText));
    ManTo->setText(ToQString(man.toText));
    ManPoints->setText(ToQString(man.pointsText));
    ManEvents->setText(ToQString(man.eventsText));
    ManSave->setEnabled(man.saveEnabled);
}

void TMainForm::UpdateTaskSelection() {
    Preview->Refresh();
    // The task window follows the table only while the button offers Force:
    // not during a new logger's download, nor after a cancelled one.
    const auto update = selection_.UpdateTask(driver_->Log(), Text(WindowTask, tasks_),
                                              selection_.competitorId, driver_->Complete());
    if (update == SelectionState::TaskUpdate::Unchanged) return;
    const TaskSelection& task = selection_.task;
    if (update == SelectionState::TaskUpdate::Selected) {
        heldRows_ = {task.firstRow, task.lastRow};
        // On the manual page the highlighted rows are what its Save writes;
        // the task rows wait until their page is shown.
        if (SelectionControl->currentWidget() == TabTask) SelectTableRows(task.firstRow, task.lastRow);
    }
    TimePoints->setText(ToQString(task.pointsText));
    TimeEvents->setText(ToQString(task.eventsText));
    TimeSave->setEnabled(task.saveEnabled);
}

void TMainForm::ShowTaskWindow() {
    const TaskSelection& task = selection_.task;
    Date->setText(ToQString(task.dateText));
    TimeFrom->setText(ToQString(task.fromText));
    TimeTo->setText(ToQString(task.toText));
}

void TMainForm::WindowTaskChange() {
    selection_.SetTaskWindow(tasks_, Text(WindowTask, tasks_), driver_->ShowsLocalTime());
    ShowTaskWindow();
    UpdateTaskSelection();
    RecheckAutoSaveBlock();
}

void TMainForm::RecheckAutoSaveBlock() {
    if (!shownBlock_) return;
    const AutoSaveBlock block = AutoSaveBlockNow();
    if (block == *shownBlock_) return;
    driver_->AutoSaveRefused(block, ShownSerial());
    if (block != AutoSaveBlock::None) shownBlock_ = block;
}

void TMainForm::FillTaskNumbers(const QStringList& taskColumn) {
    const QString chosen = WindowTask->currentText();
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(taskColumn.size()));
    for (const QString& task : taskColumn) items.push_back(EncodeText(task, tasks_.encoding));
    std::sort(items.begin(), items.end());
    {
        const QSignalBlocker quiet(WindowTask);
        WindowTask->clear();
        for (const std::string& item : items) WindowTask->addItem(Shown(item, tasks_));
    }
    SetComboText(WindowTask, Shown(PickTask(items, EncodeText(chosen, tasks_.encoding)), tasks_));
    WindowTaskChange();
}

void TMainForm::SelectionControlChange() {
    QWidget* page = SelectionControl->currentWidget();
    if (page == TabMan) {
        if (page != lastSelectionPage_) {
            lastSelectionPage_ = page;
            SetComboText(ManTask, WindowTask->currentText());
        }
        SegmentsGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
        UpdateManualSelection();
    } else if (page == TabTask) {
        if (page != lastSelectionPage_) {
            lastSelectionPage_ = page;
            SetComboText(WindowTask,
                         Shown(PickTask(ComboItems(WindowTask, tasks_), Text(ManTask, tasks_)), tasks_));
            // Until a task window selects rows, the page holds the rows it found.
            heldRows_ = SelectedRows();
        }
        WindowTaskChange();
        SegmentsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
        UpdateTaskSelection();
    }
}

void TMainForm::SegmentsGridSelectionChanged() {
    if (selectingRows_) return;
    // The table reports its selection after it moved: the manual page takes
    // it at once, the task page puts its own rows back.
    if (SelectionControl->currentWidget() == TabTask) {
        if (heldRows_.first > 0) {
            SelectTableRows(heldRows_.first, heldRows_.second);
        } else {
            selectingRows_ = true;
            SegmentsGrid->selectionModel()->clearSelection();
            selectingRows_ = false;
        }
        return;
    }
    UpdateManualSelection();
}

void TMainForm::SegmentsGridMouseUp() { UpdateManualSelection(); }

void TMainForm::ManTaskChange() { UpdateManualSelection(); }

void TMainForm::ShowSaveResult(const SaveResult& result, DownloadDriver::SaveKind kind) {
    driver_->SaveDone({result.fileName, result.error}, kind);
    if (!result.ok) prompts_.Beep();
}

NameEncodings TMainForm::NameEncodingsOf() const { return {loggers_.encoding, tasks_.encoding}; }

void TMainForm::ManSaveClick() {
    ShowSaveResult(
        selection_.SaveManual(driver_->Log(), Text(ManTask, tasks_), clock_->Now(), ".", NameEncodingsOf()),
        DownloadDriver::SaveKind::ByOperator);
}

SaveResult TMainForm::SaveTaskPage() {
    return selection_.SaveTask(driver_->Log(), Text(WindowTask, tasks_), clock_->Now(), ".",
                               NameEncodingsOf());
}

void TMainForm::TimeSaveClick() { ShowSaveResult(SaveTaskPage(), DownloadDriver::SaveKind::ByOperator); }

std::string TMainForm::ShownSerial() const {
    const std::string& serial = driver_->Log().serialNumber;
    return DecodeText(serial, DetectEncoding(serial)).toStdString();
}

AutoSaveBlock TMainForm::AutoSaveBlockNow() const {
    const TMlrLogData& log = driver_->Log();
    // The driver's status already says why an empty track or a copy that
    // could not be written needs the operator.
    if (log.trackPoints.empty() || driver_->CopyFileName().empty()) return AutoSaveBlock::AsCompleted;
    if (!loggers_.FindCompetitorId(log.serialNumber)) return AutoSaveBlock::NotListed;
    if (!CompetitorIdValid(ReadNumber(selection_.competitorId))) return AutoSaveBlock::NoCompetitor;
    if (!TaskNumberValid(ReadNumber(Text(WindowTask, tasks_))) || !selection_.WindowSet()) {
        return AutoSaveBlock::NoTaskWindow;
    }
    if (!selection_.task.saveEnabled) return AutoSaveBlock::NoSegment;
    return AutoSaveBlock::None;
}

void TMainForm::SaveCompletedDownload() {
    const DownloadDriver& driver = *driver_;
    if (driver.CompletedDownloads() == autoSaveSeen_) return;
    autoSaveSeen_ = driver.CompletedDownloads();
    if (!AutoSave->isChecked() || !driver.Log().trackComplete) return;
    // The manual page does not keep the task window's selection up to date.
    if (SelectionControl->currentWidget() != TabTask) UpdateTaskSelection();
    const AutoSaveBlock block = AutoSaveBlockNow();
    if (block != AutoSaveBlock::None) {
        driver_->AutoSaveRefused(block, ShownSerial());
        shownBlock_ = block;
        prompts_.Beep();
        return;
    }
    ShowSaveResult(SaveTaskPage(), DownloadDriver::SaveKind::Automatic);
}

void TMainForm::TimeZoneClick() {
    const bool local = TimeZoneItems->checkedId() == 1;
    if (local == driver_->ShowsLocalTime()) return;
    driver_->SetShowLocalTime(local);
    // The rows changed so far are shown in the zone they were written in.
    refresh_->FlushTable();
    segmentModel_->SetLocalTime(local);
    Preview->Refresh();
    // While the table still grows (or holds no track) only what is written
    // from now on takes the new zone.
    if (!segmentModel_->Complete()) return;
    selection_.ShowZone(local);
    if (selection_.man.from != 0) ManFrom->setText(ToQString(selection_.man.fromText));
    if (selection_.man.to != 0) ManTo->setText(ToQString(selection_.man.toText));
    if (selection_.task.from != 0) {
        Date->setText(ToQString(selection_.task.dateText));
        TimeFrom->setText(ToQString(selection_.task.fromText));
    }
    if (selection_.task.to != 0) TimeTo->setText(ToQString(selection_.task.toText));
}

}  // namespace quorvel
