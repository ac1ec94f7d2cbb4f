/*
 * Lets the operator pick a scoring program, an .fsdb file and a folder, then exports one task's
 * tracks on a worker thread. SetTask must name a task first, because Export does nothing without
 * one. Export gathers the choices and copies of the lists on the window's thread, the worker reads
 * the day and exports it, and a queued call brings the result back to Show. A joinable worker_ is
 * the sign that an export is running: Export tests it, Show clears it by joining, and the
 * destructor joins it too.
 */
#include "app/day/exportdlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/day/statuswords.h"
#include "app/window/formparts.h"
#include "desk/daytask.h"
#include "desk/deskrecord.h"
#include "download/interfaces.h"
#include "fileio/fileio.h"
#include "lists/lists.h"
#include "platform/fsdbread.h"
#include "selection/selection.h"

namespace quorvel {

namespace {
constexpr int exportWidth = 760;
constexpr int exportHeight = 420;

// toStdString gives UTF-8, so the path is made by Utf8Path and not from the plain bytes, which
// Windows would read in its code page. Blanks around a pasted path are dropped.
std::filesystem::path PathOf(const QLineEdit* edit) { return Utf8Path(edit->text().trimmed().toStdString()); }

}  // namespace

TExportDlg::TExportDlg(const LoggerList& loggers, const TaskList& tasks, DeskRecorder& recorder, Clock& clock,
                       QWidget* parent)
    : QDialog(parent), loggers_(loggers), tasks_(tasks), recorder_(recorder), clock_(clock) {
    setObjectName(QStringLiteral("ExportDlg"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    ForFs = new QRadioButton(tr("&FS: each track into the task's tracklog folder"));
    ForFs->setObjectName(QStringLiteral("ForFs"));
    ForAirScore = new QRadioButton(tr("&AirScore: one zip for the bulk submission"));
    ForAirScore->setObjectName(QStringLiteral("ForAirScore"));
    // The group keeps exactly one of the two checked, so Export needs to ask only ForAirScore.
    auto* programs = new QButtonGroup(this);
    programs->addButton(ForFs);
    programs->addButton(ForAirScore);
    ForFs->setChecked(true);
    auto* programColumn = new QVBoxLayout;
    programColumn->addWidget(ForFs);
    programColumn->addWidget(ForAirScore);
    form->addRow(tr("For"), programColumn);

    FsdbFile = new QLineEdit;
    FsdbFile->setObjectName(QStringLiteral("FsdbFile"));
    FsdbFile->setToolTip(tr("The competition's .fsdb: pilot names, CIVL ids and the task's folder"));
    auto* fsdbBrowse = Button("FsdbBrowse", tr("Browse..."), tr("Choose the competition's .fsdb"));
    auto* fsdbRow = new QHBoxLayout;
    fsdbRow->addWidget(FsdbFile, 1);
    fsdbRow->addWidget(fsdbBrowse);
    form->addRow(tr(".fsdb file"), fsdbRow);

    ToFolder = new QLineEdit;
    ToFolder->setObjectName(QStringLiteral("ToFolder"));
    ToFolder->setToolTip(
        tr("Where the zip goes, or FS's tracks when the .fsdb gives the task no folder; empty: "
           "the data folder"));
    auto* toBrowse = Button("ToBrowse", tr("Browse..."), tr("Choose the folder"));
    auto* toRow = new QHBoxLayout;
    toRow->addWidget(ToFolder, 1);
    toRow->addWidget(toBrowse);
    form->addRow(tr("Folder"), toRow);
    column->addLayout(form);

    Summary = new QPlainTextEdit;
    Summary->setObjectName(QStringLiteral("ExportSummary"));
    Summary->setReadOnly(true);
    Summary->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The summary's columns: id, pilot, what became of the track.
    Summary->setTabStopDistance(Summary->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
    column->addWidget(Summary, 1);

    auto* buttons = new QHBoxLayout;
    ExportButton = Button("ExportButton", tr("&Export"), tr("Export the task's tracks"));
    CloseButton = Button("ExportCloseButton", tr("Close"), tr("Close"));
    buttons->addStretch(1);
    buttons->addWidget(ExportButton);
    buttons->addWidget(CloseButton);
    column->addLayout(buttons);
    resize(exportWidth, exportHeight);

    connect(fsdbBrowse, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, tr("Competition"), FsdbFile->text(),
                                                          tr("FS competition (*.fsdb);;All files (*)"));
        // A cancelled dialogue returns an empty string, and the field then keeps what it held.
        if (!file.isEmpty()) FsdbFile->setText(QDir::toNativeSeparators(file));
    });
    connect(toBrowse, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Export into"), ToFolder->text());
        if (!folder.isEmpty()) ToFolder->setText(QDir::toNativeSeparators(folder));
    });
    connect(ExportButton, &QPushButton::clicked, this, &TExportDlg::Export);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

// An export under way keeps the task it started with, since its request holds a copy of the name.
void TExportDlg::SetTask(const std::string& task) {
    task_ = task;
    setWindowTitle(tr("Export task %1").arg(QString::fromStdString(task)));
    ExportButton->setEnabled(!task.empty());
}

TExportDlg::~TExportDlg() {
    // Destroying a joinable std::thread ends the program, so the worker is waited for. A result it
    // has queued by then is dropped with the dialogue, and Show is not called.
    if (worker_.joinable()) worker_.join();
}

void TExportDlg::Export() {
    // The test of Exporting() also guards the assignment to worker_ below: assigning to a joinable
    // std::thread calls std::terminate. SetTask can enable the button during an export, and a
    // click is then ignored here.
    if (task_.empty() || Exporting()) return;
    ExportRequest rq;
    rq.program = ForAirScore->isChecked() ? ScoringProgram::AirScore : ScoringProgram::Fs;
    rq.task = task_;
    rq.dataFolder = ".";
    rq.now = clock_.Now();
    // With from at 0 there is no opening time to pass on, and rq.taskOpens keeps its default.
    if (const TaskWindow window = FindTaskWindow(tasks_, task_); window.from != 0) rq.taskOpens = window.from;
    std::filesystem::path fsdbFile;
    if (!FsdbFile->text().trimmed().isEmpty()) {
        fsdbFile = PathOf(FsdbFile);
        rq.fsdbFolder = fsdbFile.parent_path();
    }
    if (!ToFolder->text().trimmed().isEmpty()) rq.to = PathOf(ToFolder);
    ExportButton->setEnabled(false);
    Summary->setPlainText(tr("Exporting task %1...").arg(QString::fromStdString(task_)));
    // What the export needs, as it is now: the lists belong to this thread,
    // and the ledger takes lines from any.
    worker_ = std::thread([this, rq = std::move(rq), fsdbFile = std::move(fsdbFile), loggers = loggers_,
                           options = DayOptionsFor(tasks_, task_), held = recorder_.Book().HeldRecords(),
                           ledger = &recorder_.Book()]() mutable {
        // From here the worker uses its captured copies and the ledger pointer, and leaves the
        // widgets and lists alone. The lambda is mutable because rq gets its fsdb pointer here and
        // held is moved on.
        ExportResult result;
        std::string fsdbError;
        // Declared outside the block below because rq.fsdb points into it: it has to live until
        // ExportTask returns.
        std::optional<FsdbCompetition> fsdb;
        if (!fsdbFile.empty()) fsdb = ReadFsdb(fsdbFile, fsdbError);
        // A named file that can't be read stops the export, and Show gets an empty result with the
        // error. With no file named the export goes on and rq.fsdb is null.
        if (fsdbFile.empty() || fsdb) {
            rq.fsdb = fsdb ? &*fsdb : nullptr;
            // Reads the folder that rq.dataFolder names above, so change the two together.
            const DayTable day = ReadDay(".", loggers, rq.task, options, std::move(held));
            result = ExportTask(day, rq, ledger);
        }
        // Widgets may be touched only on the window's thread, so the result is queued to the
        // dialogue and Show runs in its event loop.
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result), error = QString::fromStdString(fsdbError)]() mutable {
                Show(std::move(result), error);
            },
            Qt::QueuedConnection);
    });
}

void TExportDlg::Show(ExportResult result, const QString& fsdbError) {
    // Queuing this call was the worker's last step, so the wait is short. The join comes before
    // Exported() so that a slot can start the next export at once.
    worker_.join();
    result_ = std::move(result);
    QString text = fsdbError;
    if (fsdbError.isEmpty()) {
        text = ExportSummaryWords(result_);
        if (const QString trouble = LedgerWriteWords(result_.ledgerWrite); !trouble.isEmpty())
            text += trouble + QLatin1Char('\n');
    }
    Summary->setPlainText(text);
    // Tests task_ afresh, because SetTask may have changed it while the export ran.
    ExportButton->setEnabled(!task_.empty());
    emit Exported();
}

}  // namespace quorvel
