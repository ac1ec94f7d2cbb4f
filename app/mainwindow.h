#pragma once
// The main window: the operator's view of a download. It shows what the
// download driver reports and forwards the operator's actions to it; the
// protocol itself lives in the driver.
#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "app/startup.h"
#include "download/driver.h"
#include "download/interfaces.h"
#include "lists/lists.h"
#include "selection/selection.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QWidget;

namespace quorvel {

class ComLed;
class PortCombo;
class PortKeeper;
class Prompts;
class SerialLink;
class StatusLine;
class ViewRefresh;
class QtTimers;
class SystemClock;
class TrackPreview;
struct PreviewSource;
class SegmentTableModel;
class TSerialNumbersDlg;
class TTaskWindowsDlg;

class TMainForm : public QMainWindow, public DriverView {
    Q_OBJECT
public:
    // Runs the whole start-up: layout, time zone label, data folder, both
    // lists, and last the port, so that nothing received is handled before
    // the lists are loaded.
    TMainForm(const StartOptions& options, Prompts& prompts, QWidget* parent = nullptr);
    // The same with another clock for transfer and save times (nullptr: the
    // machine's), so that a saved file can be checked to the byte.
    TMainForm(const StartOptions& options, Prompts& prompts, Clock* clock, QWidget* parent = nullptr);
    ~TMainForm() override;

    DownloadDriver& Driver() { return *driver_; }
    const LoggerList& Loggers() const { return loggers_; }
    const TaskList& Tasks() const { return tasks_; }
    const SelectionState& Selection() const { return selection_; }
    // The two list editors, hidden until the operator opens them.
    TTaskWindowsDlg* TaskWindowsDlg() const { return taskWindowsDlg_.get(); }
    TSerialNumbersDlg* SerialNumbersDlg() const { return serialNumbersDlg_.get(); }
    bool PortOpen() const;
    // The status line's whole text, which the line itself may show shortened.
    QString InfoText() const;
    // Puts what the driver showed since the last refresh (dialogue lines,
    // segment changes) into the widgets now rather than at the next refresh.
    void FlushLog();

    // Operator actions and the port's events.
    void PortNameChange();
    void DownloadButtonClick();
    void CompetNoChange();
    void CompetNoExit();
    void ButtonSNClick();
    void ComPortRxChar(std::span<const std::uint8_t> bytes);
    void ComPortLost();
    // The port opened: at start, on the operator's choice, or back after
    // it was missing.
    void PortOpened();
    // The operator asked to try the awaited port now.
    void PortRetryRequest();

    // The selection pages, the segment table's selection and saving.
    void UpdateManualSelection();
    void UpdateTaskSelection();
    void WindowTaskChange();
    void FillTaskNumbers(const QStringList& taskColumn);
    void SelectionControlChange();
    void SegmentsGridSelectionChanged();
    void SegmentsGridMouseUp();
    void ManTaskChange();
    void ManSaveClick();
    void TimeSaveClick();
    void TimeZoneClick();
    void EditTasksButtonClick();
    // The preview's view of the log and of what Save would write now, and a
    // segment clicked in it.
    PreviewSource PreviewState() const;
    void PreviewSegmentClicked(int number);

    // DriverView
    void AppendLine(std::string_view line) override;
    void ShowInfo(std::string_view text) override;
    void ShowDownloadButton(ButtonOffer offer) override;
    void SegmentsChanged(int first, int last) override;
    void SegmentsReset() override;
    void ShowLoggerIdentity(std::string_view serial, std::string_view type,
                            const std::optional<std::string>& competitorId,
                            const std::optional<std::string>& competitorNames) override;
    void ClearDownloadFields() override;
    void RefreshSelection() override;
    // Reads again the lists that changed on disk and hold no unsaved edit;
    // the task choices, the open editors and the competitor of the logger
    // on the line follow. Run every listWatchPeriod and before each lookup.
    void FollowListFiles() override;

    // Widgets, under the names the rest of the program uses.
    QLabel* InfoPanel = nullptr;
    QWidget* LeftPanel = nullptr;
    QGroupBox* CommGroup = nullptr;
    PortCombo* PortName = nullptr;
    ComLed* ComLed1 = nullptr;
    QPushButton* DownloadButton = nullptr;
    QGroupBox* TimeZone = nullptr;
    QButtonGroup* TimeZoneItems = nullptr;
    QRadioButton* TimeZoneUtc = nullptr;
    QRadioButton* TimeZoneLocal = nullptr;
    QGroupBox* CompetGroup = nullptr;
    QLineEdit* CompetNo = nullptr;
    QPushButton* ButtonSN = nullptr;
    QLineEdit* PilotNames = nullptr;
    QLineEdit* LoggerSN = nullptr;
    QLineEdit* LoggerType = nullptr;
    QTabWidget* SelectionControl = nullptr;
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
    QWidget* RightPanel = nullptr;
    // A view of segmentModel_.
    QTableView* SegmentsGrid = nullptr;
    QSplitter* Splitter1 = nullptr;
    QPlainTextEdit* LogMemo = nullptr;
    // Over the empty part of the table, which it leaves as it is.
    TrackPreview* Preview = nullptr;

signals:
    // The competitor id changed, typed or set by the program.
    void CompetitorIdChanged();
    // The operator asked for the logger list editor.
    void LoggerListRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildCommGroup();
    QWidget* BuildTimeZone();
    QWidget* BuildCompetGroup();
    QWidget* BuildSelectionControl();
    QWidget* BuildManualPage();
    QWidget* BuildTaskPage();
    QWidget* BuildRightPanel();
    QLineEdit* DisplayEdit(const char* name, const char* hint);
    void SetEditable(QLineEdit* edit, bool editable);
    void LabelLocalTime();
    void CreateEditors();
    void ConnectSelection();
    void ShowManualSelection();
    void ShowTaskWindow();
    void SelectTableRows(int top, int bottom);
    // The driver says a save's outcome; a failed one beeps.
    void ShowSaveResult(const SaveResult& result, DownloadDriver::SaveKind kind);
    // What the task page's Save writes if pressed now.
    SaveResult SaveTaskPage();
    // How the competitor's and the task's texts read as characters in a
    // save's name: as the lists they belong with.
    NameEncodings NameEncodingsOf() const;
    // A download that completed since the last call is saved through the
    // task window when the operator asked for it, or waits for him with the
    // reason why it was not saved.
    void SaveCompletedDownload();
    // What keeps the completed download from being saved automatically.
    AutoSaveBlock AutoSaveBlockNow() const;
    // The logger's serial number as the status line shows it.
    std::string ShownSerial() const;
    void SetInfoText(std::string_view text);
    // The competitor fields for a logger listed (or not) in the logger list.
    void ShowCompetitor(const std::optional<std::string>& competitorId,
                        const std::optional<std::string>& competitorNames);
    // Asks about list edits not yet saved; false when the window must stay.
    bool AskToSaveEditors();
    // The reason shown for a download not saved automatically, brought up
    // to date after the operator changed what it was about.
    void RecheckAutoSaveBlock();
    // Driver rows (from 1) of the table's selection; 0, 0 when none.
    std::pair<int, int> SelectedRows() const;

    Prompts& prompts_;
    TaskList tasks_;
    LoggerList loggers_;
    // After the lists: the editors work on them and go first.
    std::unique_ptr<TTaskWindowsDlg> taskWindowsDlg_;
    std::unique_ptr<TSerialNumbersDlg> serialNumbersDlg_;
    std::unique_ptr<SerialLink> port_;
    std::unique_ptr<QtTimers> timers_;
    std::unique_ptr<SystemClock> systemClock_;
    Clock* clock_ = nullptr;
    std::unique_ptr<DownloadDriver> driver_;
    std::unique_ptr<ViewRefresh> refresh_;
    // The segment table's model over the driver's log; the table owns it.
    SegmentTableModel* segmentModel_ = nullptr;
    // Opens the port, and while it is missing tries it about once a second.
    std::unique_ptr<PortKeeper> portKeeper_;
    // Looks for list files changed by other stations.
    QTimer listWatch_;

    SelectionState selection_;
    // The page the last SelectionControlChange saw; none at start.
    QWidget* lastSelectionPage_ = nullptr;
    // Driver rows the task page holds selected; the operator cannot move them.
    std::pair<int, int> heldRows_{1, 1};
    bool selectingRows_ = false;
    // The driver's count of completed downloads that the automatic save
    // has already seen: each download is saved (or refused) once.
    std::uint64_t autoSaveSeen_ = 0;
    // The reason the status line shows for the last download not being
    // saved automatically (none once anything else shows).
    std::optional<AutoSaveBlock> shownBlock_;
    StatusLine* statusLine_ = nullptr;
};

}  // namespace quorvel
