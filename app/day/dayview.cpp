/*
 * Shows the day's table for one task and lets the operator mark competitors, reopen a download
 * copy or export the tracks. The chosen task goes to the shared reader, whose table Show passes to
 * the model, and the grid sees that model through a sorting proxy. Refresh reads on the window's
 * thread after an operator's action, while RefreshAside reads in the thread pool at each timer
 * tick as long as the dialogue is visible. Both take the reader's mutex, and widgets and model are
 * touched on the window's thread alone.
 */
#include "app/day/dayview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTableView>
#include <QThreadPool>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>

#include "app/day/daymodel.h"
#include "app/day/exportdlg.h"
#include "app/day/statuswords.h"
#include "app/window/formparts.h"
#include "desk/daytask.h"
#include "desk/deskrecord.h"
#include "download/interfaces.h"
#include "editors/listtext.h"
#include "ledger/account.h"
#include "ledger/dayreader.h"
#include "lists/lists.h"
#include "selection/selection.h"

namespace quorvel {

namespace {
// As often as the window looks at the lists.
constexpr std::chrono::milliseconds dayRereadPeriod{2000};
constexpr int dayWidth = 1000;
constexpr int dayHeight = 420;
// A long finding or file name is whole in its tooltip.
constexpr int maxColumnCharacters = 40;
}  // namespace

// The folder's reader of the day, used by one read at a time: on the
// window's thread when the operator asks, off it for the periodic refresh.
struct TDayDlg::Reading {
    std::shared_ptr<SharedDayReader> day = DayReaderOf(".");
    // Set and cleared on the window's thread only, so it needs no lock; the pool's thread just
    // carries the pointer.
    bool aside = false;  // a read off the thread is under way
};

std::string OperatorName() { return AccountName(); }

// Builds the widgets, connects them and chooses a task, but reads nothing: the table stays empty
// until Refresh is called or the first tick after showing.
TDayDlg::TDayDlg(const LoggerList& loggers, const TaskList& tasks, DeskRecorder& recorder, Clock& clock,
                 QWidget* parent)
    : QDialog(parent),
      loggers_(loggers),
      tasks_(tasks),
      recorder_(recorder),
      clock_(clock),
      reading_(std::make_shared<Reading>()) {
    setObjectName(QStringLiteral("DayDlg"));
    setWindowTitle(tr("Day"));
    auto* column = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    DayTask = new QComboBox;
    DayTask->setObjectName(QStringLiteral("DayTask"));
    DayTask->setToolTip(tr("The task whose competitors are listed"));
    auto* taskLabel = new QLabel(tr("&Task"));
    taskLabel->setBuddy(DayTask);
    DayCounts = new QLabel;
    DayCounts->setObjectName(QStringLiteral("DayCounts"));
    QFont bold = DayCounts->font();
    bold.setBold(true);
    DayCounts->setFont(bold);
    top->addWidget(taskLabel);
    top->addWidget(DayTask);
    top->addSpacing(12);
    top->addWidget(DayCounts, 1);
    DayPending = new QLabel;
    DayPending->setObjectName(QStringLiteral("DayPending"));
    top->addWidget(DayPending);
    column->addLayout(top);

    model_ = new DayTableModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(DayTableModel::sortRole);
    DayGrid = new QTableView;
    DayGrid->setObjectName(QStringLiteral("DayGrid"));
    // The grid's indexes are the proxy's from here on; they have to go through mapToSource before
    // they are used on the table's rows.
    DayGrid->setModel(sorted_);
    DayGrid->setSortingEnabled(true);
    // Ascending by urgency puts the missing loggers on top. The proxy sorts again by itself when
    // the model reports changes.
    DayGrid->sortByColumn(static_cast<int>(DayColumn::State), Qt::AscendingOrder);
    DayGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DayGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DayGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DayGrid->setWordWrap(false);
    DayGrid->verticalHeader()->hide();
    DayGrid->horizontalHeader()->setStretchLastSection(true);
    DayGrid->verticalHeader()->setDefaultSectionSize(DayGrid->fontMetrics().height() + 6);
    column->addWidget(DayGrid, 1);

    DayNotes = new QLabel;
    DayNotes->setObjectName(QStringLiteral("DayNotes"));
    DayNotes->setWordWrap(true);
    // Plain text, so that a "<" in a note is shown and not read as markup.
    DayNotes->setTextFormat(Qt::PlainText);
    DayNotes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DayNotes->hide();
    column->addWidget(DayNotes);

    auto* buttons = new QHBoxLayout;
    AbsentButton =
        Button("AbsentButton", tr("&Absent"), tr("Mark the selected competitors absent for the task"));
    DidNotFlyButton = Button("DidNotFlyButton", tr("Did &not fly"),
                             tr("Mark the selected competitors as not flown in the task"));
    TakeBackButton =
        Button("TakeBackButton", tr("Ta&ke back"), tr("Take back the marks of the selected competitors"));
    OpenButton =
        Button("OpenButton", tr("&Open download"),
               tr("Show the selected logger's download copy in the window, to save it without the logger"));
    ExportButton =
        Button("ExportButton", tr("&Export..."), tr("Hand the task's tracks to a scoring program"));
    CloseButton = Button("CloseButton", tr("Close"), tr("Close the day view"));
    buttons->addWidget(AbsentButton);
    buttons->addWidget(DidNotFlyButton);
    buttons->addWidget(TakeBackButton);
    buttons->addSpacing(12);
    buttons->addWidget(OpenButton);
    buttons->addWidget(ExportButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    column->addLayout(buttons);
    resize(dayWidth, dayHeight);

    connect(AbsentButton, &QPushButton::clicked, this, [this] { MarkSelected(MarkKind::Absent); });
    connect(DidNotFlyButton, &QPushButton::clicked, this, [this] { MarkSelected(MarkKind::DidNotFly); });
    connect(TakeBackButton, &QPushButton::clicked, this, [this] { MarkSelected(MarkKind::TakenBack); });
    connect(OpenButton, &QPushButton::clicked, this, &TDayDlg::OpenSelected);
    connect(DayGrid, &QTableView::doubleClicked, this, &TDayDlg::OpenSelected);
    connect(ExportButton, &QPushButton::clicked, this, &TDayDlg::ShowExport);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // activated comes from the operator's choice only. Refresh itself refills the box and sets its
    // index, which would call back here with currentIndexChanged.
    connect(DayTask, &QComboBox::activated, this, [this] { Refresh(); });
    // Connected after setModel, which gives the grid a new selection model.
    connect(DayGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });
    reread_.setInterval(dayRereadPeriod);
    connect(&reread_, &QTimer::timeout, this, &TDayDlg::RefreshAside);

    FillTasks();
    ChooseTask(DefaultDayTask(tasks_, clock_.Now()));
    UpdateButtons();
}

TDayDlg::~TDayDlg() = default;

// Rebuilds the box from the task list and keeps the choice, even of a task that has left the list.
// Each item carries the task's raw bytes as its data, so finding it again does not depend on how
// the text was decoded.
void TDayDlg::FillTasks() {
    // Read before clear, which loses the current item.
    const std::string current = Task();
    QSignalBlocker quiet(DayTask);
    DayTask->clear();
    std::set<std::string> seen;
    for (const std::string& task : TaskNumbers(tasks_)) {
        // Tasks "1", "2", "1" give two items, in the order they first appear; empty ones are left
        // out.
        if (task.empty() || !seen.insert(task).second) continue;
        DayTask->addItem(DecodeText(task, tasks_.encoding), QByteArray::fromStdString(task));
    }
    if (!current.empty()) ChooseTask(current);
}

// An empty task changes nothing unless the box has an item for it.
void TDayDlg::ChooseTask(const std::string& task) {
    const int at = DayTask->findData(QByteArray::fromStdString(task));
    if (at >= 0) {
        DayTask->setCurrentIndex(at);
    } else if (!task.empty()) {
        // A task the list does not (yet) hold is shown all the same.
        DayTask->addItem(DecodeText(task, tasks_.encoding), QByteArray::fromStdString(task));
        DayTask->setCurrentIndex(DayTask->count() - 1);
    }
}

// The raw bytes behind the item, not its displayed text; empty when nothing is chosen, which
// disables marking and export.
std::string TDayDlg::Task() const {
    if (DayTask == nullptr || DayTask->currentIndex() < 0) return {};
    return DayTask->currentData().toByteArray().toStdString();
}

const DayTable& TDayDlg::Table() const { return model_->Table(); }

// Waits for the mutex if a read in the pool holds it, so the window stands still for that time; in
// return the new table is there on return.
void TDayDlg::Refresh() {
    FillTasks();
    const std::string task = Task();
    DayTable table;
    {
        const std::lock_guard lock(reading_->day->mutex);
        table = reading_->day->reader.Read(loggers_, task, DayOptionsFor(tasks_, task),
                                           recorder_.Book().HeldRecords());
    }
    Show(std::move(table), task);
}

// At most one read is under way per dialogue, and ticks in between are dropped, not queued. If a
// read takes five seconds, the ticks at two and four seconds only refill the task box, and the one
// at six starts the next read.
void TDayDlg::RefreshAside() {
    FillTasks();
    if (reading_->aside) return;
    reading_->aside = true;
    // What the read needs, as it is now: the lists belong to this thread.
    const std::string task = Task();
    // The closure owns copies of the lists and a share of reading_, so the read can outlast the
    // dialogue. The QPointer is not tested until the call is back on the window's thread.
    QThreadPool::globalInstance()->start([reading = reading_, self = QPointer<TDayDlg>(this),
                                          loggers = loggers_, task, options = DayOptionsFor(tasks_, task),
                                          held = recorder_.Book().HeldRecords()] {
        DayTable table;
        {
            const std::lock_guard lock(reading->day->mutex);
            table = reading->day->reader.Read(loggers, task, options, held);
        }
        // Posted to the application object because the dialogue may be gone by now; its thread is
        // where widgets may be touched.
        QMetaObject::invokeMethod(
            qApp,
            [reading, self, task, table = std::move(table)]() mutable {
                // Cleared whether or not the table is used, or no later tick would read again.
                reading->aside = false;
                // The operator may have changed the task during the read: a table for task 3 must
                // not appear under task 4.
                if (self && self->Task() == task) self->Show(std::move(table), task);
            },
            Qt::QueuedConnection);
    });
}

// The words for the counts and notes are made first, since the table is then moved into the model.
void TDayDlg::Show(DayTable table, const std::string& task) {
    DayCounts->setText(task.empty() ? tr("No task chosen") : DayCountsWords(table));
    const QStringList notes = DayNoteWords(table);
    DayNotes->setText(notes.join(QLatin1Char('\n')));
    DayNotes->setVisible(!task.empty() && !notes.isEmpty());
    const std::size_t pending = recorder_.Book().Pending();
    DayPending->setText(pending == 0   ? QString()
                        : pending == 1 ? tr("1 record not yet written")
                                       : tr("%1 records not yet written").arg(pending));
    // Compared before SetTable replaces the old rows.
    const bool newRows = table.rows.size() != model_->Table().rows.size();
    model_->SetTable(std::move(table));
    // Fitted to what the rows hold when they first come or change in
    // number; later the operator's widths stay.
    if (newRows) FitColumns();
    // New rows can bring or lose a mark or a copy without any change of the selection, so its
    // signal alone is not enough.
    UpdateButtons();
}

// The pointers lead into the model's table and are good until the next SetTable, so callers finish
// with them before a refresh. A missing logger in row 5 of the table may be the grid's row 0; the
// mapping leads back to 5.
std::vector<const DayRow*> TDayDlg::SelectedRows() const {
    std::vector<const DayRow*> rows;
    for (const QModelIndex& index : DayGrid->selectionModel()->selectedRows()) {
        const int row = sorted_->mapToSource(index).row();
        if (row >= 0 && row < static_cast<int>(Table().rows.size()))
            rows.push_back(&Table().rows[static_cast<std::size_t>(row)]);
    }
    return rows;
}

// Caps each column at forty average characters: at 7 pixels a character, a column that wants 500
// pixels gets 280.
void TDayDlg::FitColumns() {
    DayGrid->resizeColumnsToContents();
    const int widest = DayGrid->fontMetrics().averageCharWidth() * maxColumnCharacters;
    for (int column = 0; column < model_->columnCount(); ++column) {
        DayGrid->setColumnWidth(column, std::min(DayGrid->columnWidth(column), widest));
    }
}

void TDayDlg::UpdateButtons() {
    bool any = false, marked = false;
    for (const DayRow* row : SelectedRows()) {
        any = true;
        // One marked row among those selected is enough to offer the take back; MarkSelected
        // passes over the others.
        marked = marked || !row->markNote.empty();
    }
    const bool task = !Task().empty();
    AbsentButton->setEnabled(any && task);
    DidNotFlyButton->setEnabled(any && task);
    TakeBackButton->setEnabled(marked && task);
    const std::vector<const DayRow*> rows = SelectedRows();
    const DayDownload* copy = rows.size() == 1 ? CopyToReopen(*rows.front()) : nullptr;
    OpenButton->setEnabled(copy != nullptr);
    ExportButton->setEnabled(task);
    OpenButton->setToolTip(copy != nullptr ? tr("Show %1 in the window, to save it without the logger")
                                                 .arg(QString::fromStdString(copy->file))
                                           : tr("Select one logger with a download copy"));
}

// A double click comes here too, whatever the state of the button, so the conditions for opening
// are tested again.
void TDayDlg::OpenSelected() {
    const std::vector<const DayRow*> rows = SelectedRows();
    if (rows.size() != 1) return;
    const DayDownload* copy = CopyToReopen(*rows.front());
    // The copies are bare names in the data folder, which is current.
    if (copy != nullptr) emit OpenRequested(QDir::current().filePath(QString::fromStdString(copy->file)));
}

void TDayDlg::ShowExport() {
    if (Task().empty()) return;
    // Made at the first use and kept, with this dialogue as its parent; the task is handed over
    // anew each time.
    if (export_ == nullptr) export_ = new TExportDlg(loggers_, tasks_, recorder_, clock_, this);
    export_->SetTask(Task());
    export_->show();
    export_->raise();
}

void TDayDlg::MarkSelected(MarkKind mark) {
    const std::string task = Task();
    if (task.empty()) return;
    // A competitor with two loggers has two rows and one mark.
    std::set<std::string> done;
    // Names are copied out of the rows before anything is recorded, so the loop below does not
    // depend on the table.
    std::vector<std::pair<std::string, std::string>> marks;
    for (const DayRow* row : SelectedRows()) {
        // Tested before the id counts as done: an unmarked row of a competitor must not hide
        // another of his rows that has the mark.
        if (mark == MarkKind::TakenBack && row->markNote.empty()) continue;
        if (done.insert(row->competitorId).second) marks.emplace_back(row->competitorId, row->pilot);
    }
    for (const auto& [id, pilot] : marks)
        (void)recorder_.Mark(id, pilot, task, mark, OperatorName(), clock_.Now());
    // Read at once, so that the operator need not wait for the next tick to see the result.
    Refresh();
}

void TDayDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reread_.start();
}

// Stops further ticks only; a read already under way still delivers its table to the hidden
// dialogue.
void TDayDlg::hideEvent(QHideEvent* event) {
    reread_.stop();
    QDialog::hideEvent(event);
}

}  // namespace quorvel
