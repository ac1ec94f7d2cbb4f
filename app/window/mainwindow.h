#pragma once
// The main window: the operator's view of the desk's downloads. It shows
// the cable selected (what its driver reports and its session decided) and
// forwards the operator's actions to them; the protocol lives in the
// driver, what follows a download in the cable's session.
#include <QMainWindow>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "app/cables/cablesetup.h"
#include "app/cables/deskrows.h"
#include "app/startup/startup.h"
#include "desk/deskrecord.h"
#include "download/driver.h"
#include "download/interfaces.h"
#include "lists/lists.h"
#include "selection/selection.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTableView;
class QWidget;

namespace quorvel {

class Cable;
struct SessionReport;
class ComLed;
class DeskListModel;
class PortCombo;
class PortKeeper;
class Prompts;
class SerialLink;
class StatusLine;
class ViewRefresh;
class QtTimers;
class SystemClock;
class TrackPreview;
class TSelectionPages;
class SegmentTableModel;
class TSerialNumbersDlg;
class TTaskWindowsDlg;
class TVerdictPanel;
class WindowDay;

class TMainForm : public QMainWindow {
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

    // The driver of the cable shown.
    DownloadDriver& Driver();
    const DownloadDriver& Driver() const;

    // The desk: one cable per port, each with its own driver; the panels
    // show the cable selected, the desk list (two cables or more) them all.
    // Adds a cable and starts serving its port; its index.
    int AddCable(const CableSetup& setup);
    // Asks first when a transfer runs there (its partial copy is kept);
    // false when the operator kept it, or for the last cable.
    bool RemoveCable(int index);
    int CableCount() const { return static_cast<int>(cables_.size()); }
    // The operator's name for a cable (the first one's too, which the start
    // options name by its port alone); empty: its port's.
    void LabelCable(int index, const QString& label);
    // The desk the window starts with: the first cable (the start options'
    // port) named, the others added, and the task page's task chosen when
    // the command line asked for one (as the list spells that number, else
    // as given, which the automatic save then refuses in every row).
    void StartDesk(const std::vector<CableSetup>& cables, const QString& task);
    // Puts the cable at index `from` at index `to`, the others keeping
    // their order; the cable shown stays shown.
    void MoveCable(int from, int to);
    // Shows the cable's download in the panels; the selection stays until
    // changed here or in the desk list.
    void SelectCable(int index);
    int SelectedCable() const { return shown_; }
    Cable& CableAt(int index) { return *cables_.at(static_cast<std::size_t>(index)); }
    const Cable& ShownCable() const { return Shown(); }
    DownloadDriver& CableDriver(int index);
    // The desk list's rows as shown now, brought up to date first.
    DeskListModel* DeskRows();
    QTableView* DeskList = nullptr;
    // The task page's task chosen at start, as if the operator had picked
    // it; every cable's automatic save uses it.
    void ChooseTask(const std::string& task);
    bool SaveAutomatically() const;
    Prompts& Prompter() const { return prompts_; }
    Clock& TheClock() const { return *clock_; }
    // A cable's port: chosen, opened, gone; the panels follow the cable shown.
    void CablePortChange(Cable& cable, const QString& name);
    void CablePortOpened(Cable& cable);
    void CablePortLost(Cable& cable);
    // The day's ledger, the verdicts and the Day view (nullptr without a
    // data folder).
    WindowDay* Day() const { return day_; }
    const LoggerList& Loggers() const { return loggers_; }
    const TaskList& Tasks() const { return tasks_; }
    const SelectionState& Selection() const;
    // The two list editors, hidden until the operator opens them.
    TTaskWindowsDlg* TaskWindowsDlg() const { return taskWindowsDlg_.get(); }
    TSerialNumbersDlg* SerialNumbersDlg() const { return serialNumbersDlg_.get(); }
    bool PortOpen() const;
    // False when the operator cancelled the folder question: the window is
    // then left unfinished (no lists, no port) and the program ends.
    bool HasDataFolder() const { return hasDataFolder_; }
    // The status line's whole text, which the line itself may show shortened.
    QString InfoText() const;
    // Puts what the driver showed since the last refresh (dialogue lines,
    // segment changes) into the widgets now rather than at the next refresh.
    void FlushLog();

    // Operator actions and the port's events.
    void PortNameChange(const QString& name);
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

    // id 1: local time, else UTC.
    void TimeZoneClick(int id);
    void EditTasksButtonClick();
    // "Open download...": a download copy chosen in the data folder.
    void OpenDownloadClick();
    // The download copy at path, shown as the download it was written from
    // until a new logger or a forced download replaces it. A file that is
    // not read whole is refused in a message box, with the reason and the
    // line, and the download shown stays; so it does while a transfer is
    // under way. True when the copy is shown.
    bool OpenDownload(const QString& path);
    // The bare name of the copy the download shown was read from, "" for a
    // download from the line: what a save of it was made from.
    QString ReopenedCopyName() const;

    // What the cable shown hands on to the panels as its driver says it.
    void AppendLine(std::string_view line);
    virtual void ShowInfo(std::string_view text);
    virtual void ShowDownloadButton(ButtonOffer offer);
    void SegmentsChanged(int first, int last);
    void SegmentsReset();
    void ShowLoggerIdentity(std::string_view serial, std::string_view type);
    void ClearDownloadFields();
    void RefreshSelection();
    // Reads again the lists that changed on disk and hold no unsaved edit;
    // the task choices, the open editors and every cable's competitor
    // follow. Run every listWatchPeriod and before each lookup.
    void FollowListFiles();

    // What a cable's session reported, while the cable is shown: the
    // panels follow.
    void SessionShown(Cable& cable, const SessionReport& report);
    // Something a cable's row shows changed: its row is redrawn soon.
    void CableChanged(Cable& cable);
    // The task page's task, every cable's.
    std::string ChosenTask() const;
    // A completed download of the cable shown is about to be saved.
    void BeforeAutomaticSave();
    // A verdict that needs action was said (it beeps).
    void VerdictBeeped();
    // A save was written: the Day view, if open, shows it.
    void DayChanged();
    // The station's ledger, which every cable's files go into.
    DeskRecorder& Recorder() { return *recorder_; }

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
    // The track checks' verdict, beside the competitor panel.
    TVerdictPanel* Verdict = nullptr;
    // Where every list and IGC file is read and written.
    QLineEdit* DataFolder = nullptr;
    // The two selection pages, which hold the selection and its saves.
    TSelectionPages* SelectionControl = nullptr;
    QWidget* RightPanel = nullptr;
    // A view of segmentModel_.
    QTableView* SegmentsGrid = nullptr;
    QSplitter* Splitter1 = nullptr;
    QPlainTextEdit* LogMemo = nullptr;
    // Over the empty part of the table, which it leaves as it is.
    TrackPreview* Preview = nullptr;

signals:
    // What the cable at index shows changed (its status, logger,
    // competitor, verdict, points): Cable::RowFacts and its session say
    // what it is now.
    void CableUpdated(int index);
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
    QWidget* BuildDataFolder();
    // The segment table and its model over the driver's log, placed later
    // by BuildRightPanel.
    void BuildSegmentsGrid();
    QWidget* BuildRightPanel();
    void LabelLocalTime();
    // "Open download..." in the context menu, and its shortcut.
    void AddOpenDownloadAction();
    // The application title, the port open and the copy reopened.
    void ShowCaption();
    // Makes the data folder current (asking when the options say so) and
    // shows it; false when the operator cancelled.
    bool SettleDataFolder(const StartOptions& options);
    void CreateEditors();
    void ConnectSelection();
    // The driver says a save's outcome; a failed one beeps.
    void ShowSaveResult(const IgcSaveResult& result, DownloadDriver::SaveKind kind);
    // The automatic save refuses the completed download, or no longer does.
    void ShowAutoSaveRefusal(SaveRefusal refusal);
    // The logger's serial number as the status line shows it.
    std::string ShownSerial() const;
    // The competitor fields for a logger listed (or not) in the logger list.
    void ShowCompetitor(const Competitor& competitor);
    // Asks about list edits not yet saved; false when the window must stay.
    bool AskToSaveEditors();
    Cable& Shown() { return *cables_[static_cast<std::size_t>(shown_)]; }
    const Cable& Shown() const { return *cables_[static_cast<std::size_t>(shown_)]; }
    // The row of reopened copies in a desk, made with the first.
    Cable& CopyCable();
    int CableIndex(const Cable& cable) const;
    // The desk list, made with the second cable.
    void BuildDeskList();
    // Every row drawn anew from its cable's facts.
    void RefreshDeskRows();
    // The rows of the cables that reported a change since.
    void RedrawChangedRows();
    void ShowDeskRows();
    // The competitor fields show the cable's competitor.
    void ShowCompetitorOf(const Cable& cable);
    // The list as high as its rows.
    void FitDeskList();
    // The panels take the cable's download as it is now.
    void ShowCablePanels(Cable& cable);
    void AddCableAction();
    void RemoveCableAction();
    // The desk list's "Name cable...", "Move up" and "Move down".
    void ArrangeCableActions();
    // Keeps the desk as the operator left it (cables, names, order) for
    // the next start; a single cable is kept as the port used last.
    void RememberDesk() const;

    Prompts& prompts_;
    TaskList tasks_;
    LoggerList loggers_;
    // After the lists: the editors work on them and go first.
    std::unique_ptr<TTaskWindowsDlg> taskWindowsDlg_;
    std::unique_ptr<TSerialNumbersDlg> serialNumbersDlg_;
    std::unique_ptr<SystemClock> systemClock_;
    std::unique_ptr<DeskRecorder> recorder_;
    Clock* clock_ = nullptr;
    // The first is the cable of the port given at start.
    std::vector<std::unique_ptr<Cable>> cables_;
    int shown_ = 0;
    std::unique_ptr<ViewRefresh> refresh_;
    // The segment table's model over the driver's log; the table owns it.
    SegmentTableModel* segmentModel_ = nullptr;
    DeskListModel* deskModel_ = nullptr;
    // Gathers the rows' changes into one redraw.
    QTimer deskRefresh_;
    std::set<const Cable*> changedCables_;
    // The rows as last drawn, a cable's each.
    std::vector<CableRowWords> rowWords_;
    std::vector<bool> rowsOpen_;
    // The height the desk list added to the window; 0 while it is hidden.
    int deskListHeight_ = 0;
    // Looks for list files changed by other stations.
    QTimer listWatch_;
    StatusLine* statusLine_ = nullptr;
    WindowDay* day_ = nullptr;
    bool hasDataFolder_ = false;
};

}  // namespace quorvel
