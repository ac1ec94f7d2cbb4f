#pragma once
// The window's side of the day: the verdict of the cable shown beside the
// competitor panel, the ledger's catching up with what it could not write,
// and the Day view, opened from here. What follows a download (its checks,
// its records, its automatic save) is each cable's session's.
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>

#include "desk/deskrecord.h"
#include "download/interfaces.h"
#include "trackchecks/trackchecks.h"

namespace quorvel {

class TDayDlg;
class TMainForm;
class TVerdictPanel;

class WindowDay final : public QObject {
    Q_OBJECT
public:
    WindowDay(TMainForm& form, TVerdictPanel& panel, DeskRecorder& recorder, Clock& clock);
    ~WindowDay() override;

    // The panel shows the cable shown's verdict (none: cleared).
    void ShowVerdict(const std::optional<TrackVerdict>& verdict, const std::string& what);
    // The display zone changed: the findings' times follow.
    void ZoneChanged();
    // A verdict that needs action beeped.
    void VerdictBeeped() noexcept { ++verdictBeeps_; }
    // A save was written: the Day view, if open, shows it.
    void DayChanged();

    void OpenDay();
    TDayDlg* DayDlg() const { return dayDlg_; }
    DeskRecorder& Recorder() { return recorder_; }
    // The verdict of the cable shown, if any.
    const std::optional<TrackVerdict>& Verdict() const;
    const std::string& VerdictWhat() const;
    // How often a verdict that needs action has beeped.
    int VerdictBeeps() const noexcept { return verdictBeeps_; }

private:
    // A round of the ledger's writing is done: what went wrong is said.
    void LedgerWritten();

    TMainForm& form_;
    TVerdictPanel& panel_;
    DeskRecorder& recorder_;
    Clock& clock_;
    int verdictBeeps_ = 0;
    bool ledgerOwed_ = false;
    // Catches up with a journal or an export that could not be written.
    QTimer catchUp_;
    // The window's child, made when first opened.
    TDayDlg* dayDlg_ = nullptr;
};

}  // namespace quorvel
