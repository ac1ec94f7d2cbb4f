#include "app/windowdesk.h"

#include <QPushButton>
#include <chrono>

#include "app/cable.h"
#include "app/dayview.h"
#include "app/mainwindow.h"
#include "app/verdictpanel.h"
#include "selection/selection.h"

namespace quorvel {

namespace {
// A journal or export that could not be written is tried again this often:
// a scorer's spreadsheet may hold the export for hours, a stick comes back
// in seconds.
constexpr std::chrono::seconds ledgerCatchUpPeriod{5};
}  // namespace

WindowDesk::WindowDesk(TMainForm& form, TVerdictPanel& panel, DeskRecorder& recorder, Clock& clock)
    : QObject(&form), form_(form), panel_(panel), recorder_(recorder), clock_(clock) {
    // Marks set in the day view are owed too: the timer runs always and
    // costs nothing while nothing is owed.
    catchUp_.setInterval(ledgerCatchUpPeriod);
    connect(&catchUp_, &QTimer::timeout, this, [this] {
        if (!recorder_.Owed()) return;
        if (recorder_.CatchUp().Complete()) form_.AppendLine("The day's ledger caught up");
    });
    catchUp_.start();
    connect(panel_.DayButton, &QPushButton::clicked, this, &WindowDesk::OpenDay);
}

WindowDesk::~WindowDesk() {
    // The last chance for what the ledger still holds.
    if (recorder_.Owed()) (void)recorder_.CatchUp();
    // The Day view reads the ledger, which goes with the window.
    delete day_;
}

const std::optional<TrackVerdict>& WindowDesk::Verdict() const {
    return form_.ShownCable().Session().Verdict();
}

const std::string& WindowDesk::VerdictWhat() const { return form_.ShownCable().Session().VerdictWhat(); }

void WindowDesk::ShowVerdict(const std::optional<TrackVerdict>& verdict, const std::string& what) {
    if (verdict)
        panel_.ShowVerdict(*verdict, form_.Driver().ShowsLocalTime(), QString::fromStdString(what));
    else
        panel_.Clear();
}

void WindowDesk::ZoneChanged() { ShowVerdict(Verdict(), VerdictWhat()); }

void WindowDesk::DayChanged() {
    if (day_ && day_->isVisible()) day_->Refresh();
}

void WindowDesk::OpenDay() {
    if (!day_) {
        day_ = new TDayDlg(form_.Loggers(), form_.Tasks(), recorder_, clock_, &form_);
        const SelectionState& selection = form_.Selection();
        if (selection.windowTask != noTask) day_->ChooseTask(selection.windowTask);
        connect(day_, &TDayDlg::OpenRequested, this, [this](const QString& path) {
            if (!form_.OpenDownload(path)) return;
            // The operator goes on in the window, where the copy is shown.
            form_.raise();
            form_.activateWindow();
        });
    }
    day_->show();
    day_->raise();
    day_->activateWindow();
    day_->Refresh();
}

}  // namespace quorvel
