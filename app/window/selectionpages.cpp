// The selection pages: rows chosen by hand or through a task window, and the
// saves. The rules live in SelectionState; the handlers here pass the
// operator's choices in and show what comes back.
#include "app/window/selectionpages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/preview/trackpreview.h"
#include "app/window/formparts.h"
#include "app/window/prompts.h"
#include "app/window/segmentmodel.h"
#include "editors/listtext.h"
#include "lists/lists.h"

namespace quorvel {

namespace {

// A task number of the list as the task choices show it.
QString Shown(const std::string& task, const TaskList& tasks) { return DecodeText(task, tasks.encoding); }
// The page's texts; the selection's "no window" in the operator's language.
QString ToQString(const std::string& text) {
    if (text == noWindow) return QCoreApplication::translate("quorvel::TSelectionPages", "Window?");
    return QString::fromStdString(text);
}

// A combo box text set by the program: the operator's change handlers must
// not see it.
void SetComboText(QComboBox* combo, const QString& text) {
    const QSignalBlocker quiet(combo);
    combo->setEditText(text);
}

}  // namespace

TSelectionPages::TSelectionPages(const DownloadDriver& driver, SelectionState& selection,
                                 const TaskList& tasks, const LoggerList& loggers, Prompts& prompts,
                                 Clock& clock, QTableView& table, QWidget* parent)
    : QTabWidget(parent),
      driver_(&driver),
      selection_(&selection),
      tasks_(tasks),
      loggers_(loggers),
      prompts_(prompts),
      clock_(clock),
      table_(table) {
    BuildPages();
    // Only now: building the pages reports changes nobody made.
    ConnectPages();
}

TSelectionPages::~TSelectionPages() {
    // The widgets outlive this part of the pages while they go, and a focus
    // change then makes an editable combo box report its text as chosen: no
    // signal may reach a handler that is already gone.
    disconnect(this, nullptr, this, nullptr);
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    table_.selectionModel()->disconnect(this);
    table_.viewport()->removeEventFilter(this);
}

void TSelectionPages::ConnectPages() {
    // Every change of a task's text is the operator's (the program's own
    // go by ShowManTask and ShowWindowTask); only his choices and typing run
    // the handlers. A typed text is taken before its handler runs.
    const auto typed = [this](std::string& task, void (TSelectionPages::*handler)()) {
        return [this, &task, handler](const QString& text) {
            task = TaskBytes(text);
            (this->*handler)();
        };
    };
    connect(ManTask, &QComboBox::editTextChanged, this,
            [this](const QString& text) { selection_->manTask = TaskBytes(text); });
    connect(WindowTask, &QComboBox::editTextChanged, this,
            [this](const QString& text) { selection_->windowTask = TaskBytes(text); });
    connect(ManTask, &QComboBox::textActivated, this, &TSelectionPages::ManTaskChange);
    connect(ManTask->lineEdit(), &QLineEdit::textEdited, this,
            typed(selection_->manTask, &TSelectionPages::ManTaskChange));
    connect(WindowTask, &QComboBox::textActivated, this, &TSelectionPages::WindowTaskChange);
    connect(WindowTask->lineEdit(), &QLineEdit::textEdited, this,
            typed(selection_->windowTask, &TSelectionPages::WindowTaskChange));
    connect(AutoSave, &QCheckBox::toggled, this, [this](bool on) { saveAutomatically_ = on; });
    connect(ManSave, &QPushButton::clicked, this, &TSelectionPages::ManSaveClick);
    connect(TimeSave, &QPushButton::clicked, this, &TSelectionPages::TimeSaveClick);
    connect(EditTasksButton, &QPushButton::clicked, this, &TSelectionPages::TaskEditorRequested);
    connect(this, &QTabWidget::currentChanged, this, &TSelectionPages::SelectionControlChange);
    connect(table_.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TSelectionPages::SegmentsGridSelectionChanged);
    table_.viewport()->installEventFilter(this);
}

bool TSelectionPages::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_.viewport() && event->type() == QEvent::MouseButtonRelease) SegmentsGridMouseUp();
    return QTabWidget::eventFilter(watched, event);
}

void TSelectionPages::ShowManTask(const std::string& task) {
    selection_->manTask = task;
    SetComboText(ManTask, Shown(task, tasks_));
}

void TSelectionPages::ShowWindowTask(const std::string& task) {
    selection_->windowTask = task;
    SetComboText(WindowTask, Shown(task, tasks_));
}

// The task choices stand for bytes of the task list: each is written in
// the list's encoding.
std::string TSelectionPages::TaskBytes(const QString& text) const {
    return EncodeText(text, tasks_.encoding);
}

void TSelectionPages::SetCompetitor(std::string id, std::string names, bool listed) {
    selection_->competitorId = std::move(id);
    selection_->pilotNames = std::move(names);
    selection_->competitorListed = listed;
}

void TSelectionPages::SetCompetitorId(std::string id) { selection_->competitorId = std::move(id); }

void TSelectionPages::SetPilotNames(std::string names) { selection_->pilotNames = std::move(names); }

void TSelectionPages::CompetitorChanged() {
    UpdateManualSelection();
    UpdateTaskSelection();
    RecheckAutoSaveBlock();
}

void TSelectionPages::ResetSelection() {
    // The stored times belong to the log just emptied: a save pressed now
    // would write the new log's points with the old selection's times.
    selection_->Reset();
    SetCompetitor({}, {}, false);
}

void TSelectionPages::ClearFields() {
    for (QLineEdit* edit : {ManFrom, ManTo, ManPoints, ManEvents, TimePoints, TimeEvents}) edit->clear();
    ManSave->setEnabled(false);
    TimeSave->setEnabled(false);
}

void TSelectionPages::RefreshSelection() { SelectionControlChange(); }

void TSelectionPages::SetSaveAutomatically(bool on) { AutoSave->setChecked(on); }

void TSelectionPages::ChooseTask(const std::string& task) {
    setCurrentWidget(TabTask);
    ShowWindowTask(task);
    WindowTaskChange();
}

void TSelectionPages::ShowCable(const DownloadDriver& driver, SelectionState& selection) {
    // The task chosen is every cable's.
    selection.windowTask = selection_->windowTask;
    selection_ = &selection;
    driver_ = &driver;
    // The refusal the cable's status line shows follows the operator's
    // changes here as it would have had the cable been shown all along.
    shownBlock_.reset();
    if (driver.Status().kind == DownloadStatus::Kind::NotAutoSaved) shownBlock_ = driver.Status().refusal;
    heldRows_ = {1, 1};
    ClearFields();
}

PreviewSource TSelectionPages::PreviewState() const {
    PreviewSource source;
    source.log = &driver_->Log();
    source.local = driver_->ShowsLocalTime();
    source.growing = driver_->State() == DlState::stTRK;
    // Strong is what the Save of the page shown would write if pressed now.
    if (currentWidget() == TabTask) {
        const auto [from, to] = selection_->TaskRange(driver_->Log());
        source.saved = {from, to};
        if (selection_->WindowSet()) source.taskWindow = {selection_->task.from, selection_->task.to};
    } else {
        const auto [from, to] = selection_->ManualRange();
        source.saved = {from, to};
    }
    return source;
}

void TSelectionPages::PreviewSegmentClicked(int number) {
    // On the task page the task window holds the table's rows.
    if (currentWidget() != TabMan) return;
    SelectTableRows(number, number);
    UpdateManualSelection();
}

std::pair<int, int> TSelectionPages::SelectedRows() const {
    const QModelIndexList rows = table_.selectionModel()->selectedRows();
    if (rows.isEmpty()) return {0, 0};
    const auto [low, high] =
        std::minmax_element(rows.begin(), rows.end(),
                            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return {SegmentTableModel::SegmentNumber(low->row()), SegmentTableModel::SegmentNumber(high->row())};
}

void TSelectionPages::SelectTableRows(int top, int bottom) {
    const QAbstractItemModel& rows = *table_.model();
    const int last = rows.rowCount() - 1;
    const int first = std::clamp(SegmentTableModel::RowOf(top), 0, std::max(last, 0));
    const int end = std::clamp(SegmentTableModel::RowOf(bottom), first, std::max(last, 0));
    selectingRows_ = true;
    QItemSelectionModel* model = table_.selectionModel();
    if (last < 0) {
        model->clearSelection();
    } else {
        const QItemSelection chosen(rows.index(first, 0), rows.index(end, rows.columnCount() - 1));
        model->select(chosen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        model->setCurrentIndex(rows.index(first, 0), QItemSelectionModel::NoUpdate);
    }
    selectingRows_ = false;
}

void TSelectionPages::UpdateManualSelection() {
    emit SelectionShown();
    const auto [top, bottom] = SelectedRows();
    if (!selection_->UpdateManual(driver_->Log(), top, bottom, driver_->ShowsLocalTime())) {
        return;
    }
    ShowManualSelection();
}

void TSelectionPages::ShowManualSelection() {
    const ManualSelection& man = selection_->man;
    ManFrom->setText(ToQString(man.fromText));
    ManTo->setText(ToQString(man.toText));
    ManPoints->setText(ToQString(man.pointsText));
    ManEvents->setText(ToQString(man.eventsText));
    ManSave->setEnabled(man.saveEnabled);
}

void TSelectionPages::UpdateTaskSelection() {
    emit SelectionShown();
    // The task window follows the table only while the button offers Force:
    // not during a new logger's download, nor after a cancelled one.
    const auto update = selection_->UpdateTask(driver_->Log(), driver_->Complete());
    if (update == SelectionState::TaskUpdate::Unchanged) return;
    const TaskSelection& task = selection_->task;
    if (update == SelectionState::TaskUpdate::Selected) {
        heldRows_ = {task.firstRow, task.lastRow};
        // On the manual page the highlighted rows are what its Save writes;
        // the task rows wait until their page is shown.
        if (currentWidget() == TabTask) SelectTableRows(task.firstRow, task.lastRow);
    }
    TimePoints->setText(ToQString(task.pointsText));
    TimeEvents->setText(ToQString(task.eventsText));
    TimeSave->setEnabled(task.saveEnabled);
}

void TSelectionPages::ShowTaskWindow() {
    const TaskSelection& task = selection_->task;
    Date->setText(ToQString(task.dateText));
    TimeFrom->setText(ToQString(task.fromText));
    TimeTo->setText(ToQString(task.toText));
}

void TSelectionPages::WindowTaskChange() {
    selection_->SetTaskWindow(tasks_, driver_->ShowsLocalTime());
    ShowTaskWindow();
    UpdateTaskSelection();
    RecheckAutoSaveBlock();
}

void TSelectionPages::FillTaskNumbers() {
    taskChoices_ = TaskNumbers(tasks_);
    QStringList shown;
    for (const std::string& choice : taskChoices_) shown.append(Shown(choice, tasks_));
    {
        const QSignalBlocker quiet(WindowTask);
        WindowTask->clear();
        WindowTask->addItems(shown);
    }
    ShowWindowTask(PickTask(taskChoices_, selection_->windowTask));
    WindowTaskChange();
}

void TSelectionPages::SelectionControlChange() {
    QWidget* page = currentWidget();
    if (page == TabMan) {
        if (page != lastSelectionPage_) {
            lastSelectionPage_ = page;
            ShowManTask(selection_->windowTask);
        }
        table_.setSelectionMode(QAbstractItemView::ContiguousSelection);
        UpdateManualSelection();
    } else if (page == TabTask) {
        if (page != lastSelectionPage_) {
            lastSelectionPage_ = page;
            ShowWindowTask(PickTask(taskChoices_, selection_->manTask));
            // Until a task window selects rows, the page holds the rows it found.
            heldRows_ = SelectedRows();
        }
        WindowTaskChange();
        table_.setSelectionMode(QAbstractItemView::SingleSelection);
        UpdateTaskSelection();
    }
}

void TSelectionPages::SegmentsGridSelectionChanged() {
    if (selectingRows_) return;
    // The table reports its selection after it moved: the manual page takes
    // it at once, the task page puts its own rows back.
    if (currentWidget() == TabTask) {
        if (heldRows_.first > 0) {
            SelectTableRows(heldRows_.first, heldRows_.second);
        } else {
            selectingRows_ = true;
            table_.selectionModel()->clearSelection();
            selectingRows_ = false;
        }
        return;
    }
    UpdateManualSelection();
}

void TSelectionPages::SegmentsGridMouseUp() { UpdateManualSelection(); }

void TSelectionPages::ManTaskChange() { UpdateManualSelection(); }

void TSelectionPages::ShowZone(bool local) {
    selection_->ShowZone(local);
    if (selection_->man.from != 0) ManFrom->setText(ToQString(selection_->man.fromText));
    if (selection_->man.to != 0) ManTo->setText(ToQString(selection_->man.toText));
    if (selection_->task.from != 0) {
        Date->setText(ToQString(selection_->task.dateText));
        TimeFrom->setText(ToQString(selection_->task.fromText));
    }
    if (selection_->task.to != 0) TimeTo->setText(ToQString(selection_->task.toText));
}

}  // namespace quorvel
