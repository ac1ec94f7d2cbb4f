#pragma once
// The window's side of the day: each file the window writes into the data
// folder goes into the ledger with the verdict of the track checks, the
// verdict is shown beside the competitor panel and in the serial dialogue,
// and the Day view is opened from here.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "desk/deskrecord.h"
#include "download/interfaces.h"
#include "flightlog/igcfiles.h"

namespace quorvel {

class Prompts;
class TDayDlg;
class TMainForm;
class TVerdictPanel;

class WindowDesk final : public QObject {
    Q_OBJECT
public:
    // portName: the port the window serves now.
    WindowDesk(TMainForm& form, TVerdictPanel& panel, Prompts& prompts, Clock& clock,
               std::function<std::string()> portName);
    ~WindowDesk() override;

    // The driver's announcements and the saves' outcomes.
    void Completed(const Completion& completion);
    void PartialKept(std::string_view file);
    void Saved(const IgcSaveResult& result);
    // A download copy is shown again: its track is checked as a download's
    // is, and nothing is recorded (the copy has its line already).
    void Reopened();
    // A new logger: nothing of the last one is shown as checked.
    void NewLogger();
    // The task window chosen may have changed: a completed track is checked
    // again for it.
    void SelectionShown();
    // The display zone changed: the findings' times follow.
    void ZoneChanged();

    void OpenDay();
    TDayDlg* DayDlg() const { return day_; }
    DeskRecorder& Recorder() { return recorder_; }
    // The verdict shown last, if any.
    const std::optional<TrackVerdict>& Verdict() const { return verdict_; }
    // How often a verdict that needs action has beeped.
    int VerdictBeeps() const noexcept { return verdictBeeps_; }

private:
    // The chosen task page's window, with the words that name it.
    std::optional<CheckWindow> ChosenWindow(QString& what) const;
    // Checks the log for the chosen window, shows the verdict and says it in
    // the dialogue; beeps when it needs action.
    const TrackVerdict& Check(const QString& what, std::optional<CheckWindow> window);
    void Said(const LedgerWrite& write);

    TMainForm& form_;
    TVerdictPanel& panel_;
    Prompts& prompts_;
    Clock& clock_;
    std::function<std::string()> portName_;
    DeskRecorder recorder_;
    std::optional<TrackVerdict> verdict_;
    QString verdictWhat_;
    int verdictBeeps_ = 0;
    // Catches up with a journal or an export that could not be written.
    QTimer catchUp_;
    // The window's child, made when first opened.
    TDayDlg* day_ = nullptr;
};

}  // namespace quorvel
