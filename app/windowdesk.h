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
#include <utility>

#include "desk/deskrecord.h"
#include "download/driver.h"
#include "download/interfaces.h"
#include "flightlog/igcfiles.h"
#include "selection/selection.h"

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

    // A cable not shown: its files go into the ledger alike, on its port;
    // what the ledger and the checks say goes to say, and the verdict is the
    // cable's to keep.
    using Say = std::function<void(const std::string&)>;
    struct Aside {
        const DownloadDriver& driver;
        const SelectionState& selection;
        std::string port;
        Say say;
    };
    std::pair<TrackVerdict, QString> CompletedAside(const Completion& completion, const Aside& cable);
    std::pair<TrackVerdict, QString> PartialKeptAside(std::string_view file, const Aside& cable);
    void SavedAside(const IgcSaveResult& result, const Aside& cable);
    // The cable shown changed: the panel shows its verdict (none: cleared).
    void ShowHeld(std::optional<TrackVerdict> verdict, QString what);
    const QString& VerdictWhat() const { return verdictWhat_; }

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
    // A round of the ledger's writing is done: what went wrong is said.
    void LedgerWritten();
    void Said(const LedgerWrite& write);
    void Record(const LedgerWrite& write, const Say& say);
    void RecordSave(const IgcSaveResult& result, const Aside& cable);
    // The chosen window of task, with the words that name it.
    std::optional<CheckWindow> WindowOf(const std::string& task, QString& what) const;

    TMainForm& form_;
    TVerdictPanel& panel_;
    Prompts& prompts_;
    Clock& clock_;
    std::function<std::string()> portName_;
    DeskRecorder recorder_;
    std::optional<TrackVerdict> verdict_;
    QString verdictWhat_;
    int verdictBeeps_ = 0;
    bool ledgerOwed_ = false;
    // Catches up with a journal or an export that could not be written.
    QTimer catchUp_;
    // The window's child, made when first opened.
    TDayDlg* day_ = nullptr;
};

}  // namespace quorvel
