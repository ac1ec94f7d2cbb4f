#pragma once
// The selection pages: track rows chosen by hand in the segment table, or
// through a task window of the task list, each page with its Save; and the
// automatic save through the task window. The pages hold the selection: the
// window tells them who the competitor is, the widgets show what they hold
// and report the operator's edits, and every save's outcome goes out as a
// signal for the driver to say.
#include <QStringList>
#include <QTabWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "download/driver.h"
#include "download/status.h"
#include "selection/selection.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace quorvel {

class Clock;
class Prompts;
struct LoggerList;
struct PreviewSource;
struct TaskList;

class TSelectionPages : public QTabWidget {
    Q_OBJECT
public:
    // table: the segment table, whose selection the manual page takes and
    // the task page sets. The driver, the lists and the table outlive the
    // pages.
    // selection: the cable's, which the pages show and edit.
    TSelectionPages(const DownloadDriver& driver, SelectionState& selection, const TaskList& tasks,
                    const LoggerList& loggers, Prompts& prompts, Clock& clock, QTableView& table,
                    QWidget* parent = nullptr);
    ~TSelectionPages() override;

    const SelectionState& Selection() const { return *selection_; }
    // Who the saves are for: from the logger list (listed), or the
    // operator's for a logger it does not list. The window shows them.
    void SetCompetitor(std::string id, std::string names, bool listed);
    void SetCompetitorId(std::string id);
    void SetPilotNames(std::string names);
    // The competitor id changed: both Save buttons follow it at once.
    void CompetitorChanged();
    // A new log: every stored time is unset and the competitor forgotten;
    // ClearFields then empties what the pages show of the old log.
    void ResetSelection();
    void ClearFields();
    // The table shows the whole track: the page shown takes it, and a
    // download completed since is saved automatically when asked for.
    void RefreshSelection();
    // The table shows times in the other zone (it holds a whole track).
    void ShowZone(bool local);
    void SetSaveAutomatically(bool on);
    bool SaveAutomatically() const noexcept { return saveAutomatically_; }
    // The task page's task chosen as the operator would pick it (a task
    // the list does not hold is shown as typed); the page comes to the front.
    void ChooseTask(const std::string& task);
    // Another cable's download is shown: the pages read its driver and show
    // and edit its selection, which stays the cable's (the task chosen
    // stays, it is every cable's). Call RefreshSelection once the table
    // shows the new log.
    void ShowCable(const DownloadDriver& driver, SelectionState& selection);
    // The status line shows something else than the automatic save's
    // refusal, which then no longer follows the operator's changes.
    void RefusalReplaced() { shownBlock_.reset(); }
    // The status line shows the automatic save's refusal, which from now
    // on follows the operator's changes.
    void RefusalShown(SaveRefusal refusal) {
        emit AutoSaveRefused(refusal);
        shownBlock_ = refusal;
    }

    // The preview's view of the log and of what Save would write now, and a
    // segment clicked in it.
    PreviewSource PreviewState() const;
    void PreviewSegmentClicked(int number);

    // The operator's actions.
    void UpdateManualSelection();
    void UpdateTaskSelection();
    void WindowTaskChange();
    // The task page offers the task list's numbers (TaskNumbers) as they
    // are now.
    void FillTaskNumbers();
    void SelectionControlChange();
    void SegmentsGridSelectionChanged();
    void SegmentsGridMouseUp();
    void ManTaskChange();
    void ManSaveClick();
    void TimeSaveClick();

    // Widgets, under the names the rest of the program uses.
    QWidget* TabMan = nullptr;
    QComboBox* ManTask = nullptr;
    QLineEdit* ManFrom = nullptr;
    QLineEdit* ManTo = nullptr;
    QLineEdit* ManPoints = nullptr;
    QLineEdit* ManEvents = nullptr;
    QPushButton* ManSave = nullptr;
    QWidget* TabTask = nullptr;
    QComboBox* WindowTask = nullptr;
    QPushButton* EditTasksButton = nullptr;
    QLineEdit* Date = nullptr;
    QLineEdit* TimeFrom = nullptr;
    QLineEdit* TimeTo = nullptr;
    QLineEdit* TimePoints = nullptr;
    QLineEdit* TimeEvents = nullptr;
    QPushButton* TimeSave = nullptr;
    // Saves each completed download through the task window; off at start.
    QCheckBox* AutoSave = nullptr;

    // A download has just completed: the task window's selection is
    // brought up to date for its automatic save, also while the manual
    // page is shown.
    void BeforeAutomaticSave();
    // The complete save that an incomplete track saved for task would stand
    // beside; the operator is asked before such a save.
    std::function<std::optional<std::string>(const std::string& task)> completeSaveBeside;

signals:
    // The operator's save ended so.
    void Saved(const IgcSaveResult& result, DownloadDriver::SaveKind kind);
    // The automatic save refuses the completed download for this reason,
    // or (None) no longer refuses it.
    void AutoSaveRefused(SaveRefusal refusal);
    // The operator asked for the task list editor.
    void TaskEditorRequested();
    // What the pages select may have changed.
    void SelectionShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPages();
    QWidget* BuildManualPage();
    QWidget* BuildTaskPage();
    void ConnectPages();
    void ShowManualSelection();
    void ShowTaskWindow();
    // The task texts as the combo boxes show them, set by the program.
    void ShowManTask(const std::string& task);
    void ShowWindowTask(const std::string& task);
    void SelectTableRows(int top, int bottom);
    // Driver rows (from 1) of the table's selection; 0, 0 when none.
    std::pair<int, int> SelectedRows() const;
    // A task as the operator sees it, as the task list's bytes.
    std::string TaskBytes(const QString& text) const;
    // False when the operator would rather not save an incomplete track for
    // task beside a complete one.
    bool SaveBesideComplete(const std::string& task);
    void SettleAutomaticSave();
    // What the task page's Save writes if pressed now.
    IgcSaveResult SaveTaskPage();
    // The transfer time a save writes: now, or a reopened copy's own.
    CalTime TransferTime();
    // How the competitor's and the task's texts read as characters in a
    // save's name: as the lists they belong with.
    NameEncodings NameEncodingsOf() const;
    // The reason shown for a download not saved automatically, brought up
    // to date after the operator changed what it was about.
    void RecheckAutoSaveBlock();
    // What keeps the completed download from being saved automatically.
    SaveRefusal AutoSaveRefusalNow() const;

    const DownloadDriver* driver_;
    SelectionState* selection_;
    const TaskList& tasks_;
    const LoggerList& loggers_;
    Prompts& prompts_;
    Clock& clock_;
    QTableView& table_;

    // The task page's choices, as the task list holds them, in order.
    std::vector<std::string> taskChoices_;
    bool saveAutomatically_ = false;
    // The page the last SelectionControlChange saw; none at start.
    QWidget* lastSelectionPage_ = nullptr;
    // Driver rows the task page holds selected; the operator cannot move them.
    std::pair<int, int> heldRows_{1, 1};
    bool selectingRows_ = false;
    // The reason the status line shows for the last download not being
    // saved automatically (none once anything else shows).
    std::optional<SaveRefusal> shownBlock_;
};

}  // namespace quorvel
