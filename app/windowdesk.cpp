/*
 * Checks each track that arrives against a window, keeps the verdict for the panel and enters
 * copies and saves in the day's ledger. Events of the cable shown go through Check, which stores
 * the verdict, displays it and says its findings. The Aside variants work from another cable's own
 * driver, selection and port, leave the stored verdict alone and hand theirs back; ShowHeld can
 * later bring such a verdict to the panel. Ledger writes still owed are retried by a timer and
 * once more on destruction.
 */
#include "app/windowdesk.h"

#include <QPushButton>
#include <chrono>

#include "app/dayview.h"
#include "app/findingwords.h"
#include "app/mainwindow.h"
#include "app/prompts.h"
#include "app/statuswords.h"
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

// The port name comes as a function because it is asked anew for each ledger entry, not fixed when
// the desk is built.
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
    // A try that leaves something owed says nothing and the next tick goes on; the line appears
    // once, when the last of it is written.
    connect(&catchUp_, &QTimer::timeout, this, [this] {
        if (!recorder_.Owed()) return;
        if (recorder_.CatchUp().Complete()) form_.AppendLine(tr("The day's ledger caught up").toStdString());
    });
    catchUp_.start();
    connect(panel_.DayButton, &QPushButton::clicked, this, &WindowDesk::OpenDay);
}

// The outcome is not said: as a child of the form, the desk can be deleted when the form's own
// part is already gone.
WindowDesk::~WindowDesk() {
    // The last chance for what the ledger still holds.
    if (recorder_.Owed()) (void)recorder_.CatchUp();
}

std::optional<CheckWindow> WindowDesk::ChosenWindow(QString& what) const {
    // From the list, as the page derives it: the page's own times are unset
    // between a new logger and its next refresh, which may come after the
    // completion.
    return WindowOf(form_.Selection().windowTask, what);
}

// Sets what on both paths. No window for the task is a normal outcome, and the check then goes by
// the newest flight.
std::optional<CheckWindow> WindowDesk::WindowOf(const std::string& task, QString& what) const {
    if (const std::optional<CheckWindow> window = TaskCheckWindow(form_.Tasks(), task)) {
        what = tr("task %1").arg(DecodeText(task, form_.Tasks().encoding));
        return window;
    }
    what = tr("newest flight");
    return std::nullopt;
}

// The reference returned is to the stored verdict: the next Check or ShowHeld overwrites it and
// NewLogger ends it, so use it at once.
const TrackVerdict& WindowDesk::Check(const QString& what, std::optional<CheckWindow> window) {
    verdict_ = CheckTrack(form_.Driver().Log(), window, clock_.Now());
    verdictWhat_ = what;
    const bool local = form_.Driver().ShowsLocalTime();
    panel_.ShowVerdict(*verdict_, local, what);
    const std::string head = tr("Track check (%1): ").arg(what).toStdString();
    if (verdict_->findings.empty()) form_.AppendLine(head + tr("no finding").toStdString());
    for (const Finding& finding : verdict_->findings)
        form_.AppendLine(head + FindingWords(finding, local).toStdString());
    // One beep per check, however many findings there are; the counter moves with it.
    if (verdict_->NeedsAction()) {
        ++verdictBeeps_;
        prompts_.Beep();
    }
    return *verdict_;
}

void WindowDesk::Said(const LedgerWrite& write) {
    Record(write, [this](const std::string& text) { form_.AppendLine(text); });
}

void WindowDesk::Record(const LedgerWrite& write, const Say& say) {
    const std::string text = LedgerWriteWords(write).toStdString();
    // A write without words is one the operator need not hear about.
    if (text.empty()) return;
    say(text);
}

// Reads the log from the completion, not from the cable's driver, and takes the window from that
// cable's own task.
std::pair<TrackVerdict, QString> WindowDesk::CompletedAside(const Completion& completion,
                                                            const Aside& cable) {
    QString what;
    const std::optional<CheckWindow> window = WindowOf(cable.selection.windowTask, what);
    TrackVerdict verdict = CheckTrack(completion.log, window, clock_.Now());
    const bool local = cable.driver.ShowsLocalTime();
    const std::string head = tr("Track check (%1): ").arg(what).toStdString();
    if (verdict.findings.empty()) cable.say(head + tr("no finding").toStdString());
    for (const Finding& finding : verdict.findings)
        cable.say(head + FindingWords(finding, local).toStdString());
    if (verdict.NeedsAction()) {
        ++verdictBeeps_;
        prompts_.Beep();
    }
    // Without a copy file there is nothing to enter, but the verdict still goes back to the
    // caller.
    if (!completion.copyFile.empty())
        Record(recorder_.Copy(completion.log, completion.copyFile, false, cable.port, verdict, clock_.Now()),
               cable.say);
    return {std::move(verdict), what};
}

// Unlike PartialKept, this neither says the findings nor beeps; only the ledger's words reach the
// cable.
std::pair<TrackVerdict, QString> WindowDesk::PartialKeptAside(std::string_view file, const Aside& cable) {
    TrackVerdict verdict = CheckTrack(cable.driver.Log(), std::nullopt, clock_.Now());
    Record(recorder_.Copy(cable.driver.Log(), file, true, cable.port, verdict, clock_.Now()), cable.say);
    return {std::move(verdict), tr("partial copy")};
}

void WindowDesk::SavedAside(const IgcSaveResult& result, const Aside& cable) {
    if (!result.Saved()) return;
    RecordSave(result, cable);
}

// Callers have made sure that the result is a save, so its file name can be entered.
void WindowDesk::RecordSave(const IgcSaveResult& result, const Aside& cable) {
    const SelectionState& selection = cable.selection;
    const DownloadDriver& driver = cable.driver;
    SaveWho who{selection.competitorId,
                selection.pilotNames,
                {selection.windowTask, selection.manTask},
                {form_.Loggers().encoding, form_.Tasks().encoding}};
    // A save from a reopened copy is cut from that copy, on no port.
    const auto& reopened = driver.Reopened();
    const std::string& source = reopened                     ? reopened->fileName
                                : driver.Log().trackComplete ? driver.CopyFileName()
                                                             : driver.PartialFileName();
    Record(recorder_.Save(driver.Log(), result.fileName, who, form_.Tasks(), reopened ? "" : cable.port,
                          source, clock_.Now()),
           cable.say);
    // A hidden day view is left as it is, since OpenDay refreshes it when it is shown again.
    if (day_ && day_->isVisible()) day_->Refresh();
}

// Shows a verdict made earlier without checking again, so no lines and no beep are repeated.
// Without a verdict the panel is emptied.
void WindowDesk::ShowHeld(std::optional<TrackVerdict> verdict, QString what) {
    verdict_ = std::move(verdict);
    verdictWhat_ = std::move(what);
    if (verdict_)
        panel_.ShowVerdict(*verdict_, form_.Driver().ShowsLocalTime(), verdictWhat_);
    else
        panel_.Clear();
}

// The check comes first because the ledger entry carries its verdict. Check reads the shown
// driver's log while the entry takes the completion's, so the completion must be the shown
// cable's.
void WindowDesk::Completed(const Completion& completion) {
    QString what;
    const std::optional<CheckWindow> window = ChosenWindow(what);
    const TrackVerdict& verdict = Check(what, window);
    if (completion.copyFile.empty()) return;
    Said(recorder_.Copy(completion.log, completion.copyFile, false, portName_(), verdict, clock_.Now()));
}

void WindowDesk::PartialKept(std::string_view file) {
    const TrackVerdict& verdict = Check(tr("partial copy"), std::nullopt);
    Said(recorder_.Copy(form_.Driver().Log(), file, true, portName_(), verdict, clock_.Now()));
}

void WindowDesk::Saved(const IgcSaveResult& result) {
    if (!result.Saved()) return;
    RecordSave(result, {form_.Driver(), form_.Selection(), portName_(),
                        [this](const std::string& text) { form_.AppendLine(text); }});
}

void WindowDesk::Reopened() {
    const DownloadDriver& driver = form_.Driver();
    QString what = tr("partial copy");
    std::optional<CheckWindow> window;
    // A complete copy is checked against the chosen task, which replaces the text in what; a
    // partial one keeps "partial copy" and no window.
    if (driver.Log().trackComplete) window = ChosenWindow(what);
    (void)Check(what, window);
}

// With the verdict gone, SelectionShown does nothing until the next check.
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
    // Checks again only when the task or its times differ; otherwise each selection change would
    // repeat the lines and the beep. With a verdict for task 3 from 100 to 200, picking other rows
    // returns here, but moving the task's end to 260 keeps the name, differs in to and is checked
    // anew.
    if (what == verdictWhat_ && window.has_value() == verdict_->window.has_value() &&
        (!window || (window->from == verdict_->window->from && window->to == verdict_->window->to)))
        return;
    (void)Check(what, window);
}

// The driver must already be in the new zone, as the panel takes it from there. Lines said before
// keep their old times.
void WindowDesk::ZoneChanged() {
    if (verdict_) panel_.ShowVerdict(*verdict_, form_.Driver().ShowsLocalTime(), verdictWhat_);
}

void WindowDesk::OpenDay() {
    // Built once and kept, so the signal is connected once and the window's task is preset only at
    // the first opening.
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
