#include "app/day/windowday.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <chrono>

#include "app/cables/cable.h"
#include "app/day/dayview.h"
#include "app/day/findingwords.h"
#include "app/day/verdictpanel.h"
#include "app/window/mainwindow.h"
#include "selection/selection.h"

namespace quorvel {

namespace {
// A journal or export that could not be written is tried again this often:
// a scorer's spreadsheet may hold the export for hours, a stick comes back
// in seconds.
constexpr std::chrono::seconds ledgerCatchUpPeriod{5};
}  // namespace

WindowDay::WindowDay(TMainForm& form, TVerdictPanel& panel, DeskRecorder& recorder, Clock& clock)
    : QObject(&form), form_(form), panel_(panel), recorder_(recorder), clock_(clock) {
    // The window never waits on the disk: the ledger writes on its own
    // thread and says here how each round went. The ledger outlives this
    // side of the window, so its word goes through the application and finds
    // this object only while it is there.
    recorder_.Book().WriteOffThread([self = QPointer<WindowDay>(this)] {
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                if (self) self->LedgerWritten();
            },
            Qt::QueuedConnection);
    });
    // Marks set in the day view are owed too: the timer runs always and
    // costs nothing while nothing is owed.
    catchUp_.setInterval(ledgerCatchUpPeriod);
    connect(&catchUp_, &QTimer::timeout, this, [this] {
        if (!recorder_.Owed()) return;
        if (recorder_.CatchUp().Complete()) form_.AppendLine("The day's ledger caught up");
    });
    catchUp_.start();
    connect(panel_.DayButton, &QPushButton::clicked, this, &WindowDay::OpenDay);
}

WindowDay::~WindowDay() {
    // The Day view reads the ledger, which goes with the window; an export
    // under way ends first, so that its lines are the ledger's too.
    delete dayDlg_;
    // The last chance for what the ledger still holds.
    if (recorder_.Owed()) (void)recorder_.CatchUp();
}

void WindowDay::LedgerWritten() {
    const LedgerWrite write = recorder_.Book().LastWrite();
    const std::string text = LedgerWriteText(write);
    if (!text.empty())
        form_.AppendLine(text);
    else if (ledgerOwed_ && write.Complete())
        form_.AppendLine("The day's ledger caught up");
    ledgerOwed_ = !write.Complete();
}

const std::optional<TrackVerdict>& WindowDay::Verdict() const {
    return form_.ShownCable().Session().Verdict();
}

const std::string& WindowDay::VerdictWhat() const { return form_.ShownCable().Session().VerdictWhat(); }

void WindowDay::ShowVerdict(const std::optional<TrackVerdict>& verdict, const std::string& what) {
    if (verdict)
        panel_.ShowVerdict(*verdict, form_.Driver().ShowsLocalTime(), VerdictWhatWords(what));
    else
        panel_.Clear();
}

void WindowDay::ZoneChanged() { ShowVerdict(Verdict(), VerdictWhat()); }

void WindowDay::DayChanged() {
    if (dayDlg_ && dayDlg_->isVisible()) dayDlg_->Refresh();
}

void WindowDay::OpenDay() {
    if (!dayDlg_) {
        dayDlg_ = new TDayDlg(form_.Loggers(), form_.Tasks(), recorder_, clock_, &form_);
        const SelectionState& selection = form_.Selection();
        if (selection.windowTask != noTask) dayDlg_->ChooseTask(selection.windowTask);
        connect(dayDlg_, &TDayDlg::OpenRequested, this, [this](const QString& path) {
            if (!form_.OpenDownload(path)) return;
            // The operator goes on in the window, where the copy is shown.
            form_.raise();
            form_.activateWindow();
        });
    }
    dayDlg_->show();
    dayDlg_->raise();
    dayDlg_->activateWindow();
    dayDlg_->Refresh();
}

}  // namespace quorvel
