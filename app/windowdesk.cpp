#include "app/windowdesk.h"

#include <QPushButton>
#include <chrono>

#include "app/dayview.h"
#include "app/mainwindow.h"
#include "app/prompts.h"
#include "app/verdictpanel.h"
#include "editors/listtext.h"
#include "lists/lists.h"

namespace quorvel {

namespace {
// A journal or export that could not be written is tried again this often:
// a scorer's spreadsheet may hold the export for hours, a stick comes back
// in seconds.
constexpr std::chrono::seconds ledgerCatchUpPeriod{5};
}  // namespace

WindowDesk::WindowDesk(TMainForm& form, TVerdictPanel& panel, Prompts& prompts, Clock& clock,
                       std::function<std::string()> portName)
    : QObject(&form),
      form_(form),
      panel_(panel),
      prompts_(prompts),
      clock_(clock),
      portName_(std::move(portName)),
      recorder_(".", programWindow) {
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
}

std::optional<CheckWindow> WindowDesk::ChosenWindow(QString& what) const {
    // From the list, as the page derives it: the page's own times are unset
    // between a new logger and its next refresh, which may come after the
    // completion.
    const std::string& task = form_.Selection().windowTask;
    if (const std::optional<CheckWindow> window = TaskCheckWindow(form_.Tasks(), task)) {
        what = QStringLiteral("task %1").arg(DecodeText(task, form_.Tasks().encoding));
        return window;
    }
    what = QStringLiteral("newest flight");
    return std::nullopt;
}

const TrackVerdict& WindowDesk::Check(const QString& what, std::optional<CheckWindow> window) {
    verdict_ = CheckTrack(form_.Driver().Log(), window, clock_.Now());
    verdictWhat_ = what;
    const bool local = form_.Driver().ShowsLocalTime();
    panel_.ShowVerdict(*verdict_, local, what);
    const std::string head = "Track check (" + what.toStdString() + "): ";
    if (verdict_->findings.empty()) form_.AppendLine(head + "no finding");
    for (const std::string& text : verdict_->Texts(local)) form_.AppendLine(head + text);
    if (verdict_->NeedsAction()) {
        ++verdictBeeps_;
        prompts_.Beep();
    }
    return *verdict_;
}

void WindowDesk::Said(const LedgerWrite& write) {
    const std::string text = LedgerWriteText(write);
    if (text.empty()) return;
    form_.AppendLine(text);
}

void WindowDesk::Completed(const Completion& completion) {
    QString what;
    const std::optional<CheckWindow> window = ChosenWindow(what);
    const TrackVerdict& verdict = Check(what, window);
    if (completion.copyFile.empty()) return;
    Said(recorder_.Copy(completion.log, completion.copyFile, false, portName_(), verdict, clock_.Now()));
}

void WindowDesk::PartialKept(std::string_view file) {
    const TrackVerdict& verdict = Check(QStringLiteral("partial copy"), std::nullopt);
    Said(recorder_.Copy(form_.Driver().Log(), file, true, portName_(), verdict, clock_.Now()));
}

void WindowDesk::Saved(const IgcSaveResult& result) {
    if (!result.Saved()) return;
    const SelectionState& selection = form_.Selection();
    const DownloadDriver& driver = form_.Driver();
    SaveWho who{selection.competitorId,
                selection.pilotNames,
                {selection.windowTask, selection.manTask},
                {form_.Loggers().encoding, form_.Tasks().encoding}};
    // A save from a reopened copy is cut from that copy, on no port.
    const auto& reopened = driver.Reopened();
    const std::string& source = reopened                     ? reopened->fileName
                                : driver.Log().trackComplete ? driver.CopyFileName()
                                                             : driver.PartialFileName();
    Said(recorder_.Save(driver.Log(), result.fileName, who, form_.Tasks(), reopened ? "" : portName_(),
                        source, clock_.Now()));
    if (day_ && day_->isVisible()) day_->Refresh();
}

void WindowDesk::Reopened() {
    const DownloadDriver& driver = form_.Driver();
    QString what = QStringLiteral("partial copy");
    std::optional<CheckWindow> window;
    if (driver.Log().trackComplete) window = ChosenWindow(what);
    (void)Check(what, window);
}

void WindowDesk::NewLogger() {
    verdict_.reset();
    verdictWhat_.clear();
    panel_.Clear();
}

void WindowDesk::SelectionShown() {
    const DownloadDriver& driver = form_.Driver();
    if (!verdict_ || !driver.Complete() || !driver.Log().trackComplete) return;
    QString what;
    const std::optional<CheckWindow> window = ChosenWindow(what);
    if (what == verdictWhat_ && window.has_value() == verdict_->window.has_value() &&
        (!window || (window->from == verdict_->window->from && window->to == verdict_->window->to)))
        return;
    (void)Check(what, window);
}

void WindowDesk::ZoneChanged() {
    if (verdict_) panel_.ShowVerdict(*verdict_, form_.Driver().ShowsLocalTime(), verdictWhat_);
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
