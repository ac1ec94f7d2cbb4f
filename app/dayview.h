#pragma once
// The Day view: for a chosen task, every competitor of the logger list and
// where each stands (saved, marked, downloaded or missing), with the counts
// on top. The operator marks a competitor absent or "did not fly", or takes
// the mark back; each is a ledger record. Other stations write the same
// folder and no change notice crosses a network, so the view reads the
// ledger and the folder again every few seconds while it is shown.
#include <QDialog>
#include <QTimer>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/day.h"
#include "ledger/ledger.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace quorvel {

class Clock;
class DayTableModel;
class DeskRecorder;
class TExportDlg;
struct LoggerList;
struct TaskList;

class TDayDlg final : public QDialog {
    Q_OBJECT
public:
    TDayDlg(const LoggerList& loggers, const TaskList& tasks, DeskRecorder& recorder, Clock& clock,
            QWidget* parent = nullptr);
    ~TDayDlg() override;

    // The task shown (bytes as the task list holds them).
    void ChooseTask(const std::string& task);
    std::string Task() const;
    // Reads the ledger and the folder again.
    void Refresh();
    const DayTable& Table() const;

    // Marks the competitors of the selected rows for the task, or takes
    // their marks back.
    void MarkSelected(MarkKind mark);
    // Asks for the download copy of the selected row's logger to be shown
    // in the window, so that it can be saved without the logger.
    void OpenSelected();
    // "Export...": the task handed to a scoring program.
    void ShowExport();

    QComboBox* DayTask = nullptr;
    QLabel* DayCounts = nullptr;
    // The loggers downloaded that the list does not hold, the journal lines
    // not taken: hidden while there is none.
    QLabel* DayNotes = nullptr;
    QTableView* DayGrid = nullptr;
    QPushButton* AbsentButton = nullptr;
    QPushButton* DidNotFlyButton = nullptr;
    QPushButton* TakeBackButton = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* CloseButton = nullptr;

signals:
    // The copy at path is to be reopened.
    void OpenRequested(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FillTasks();
    void FitColumns();
    void UpdateButtons();
    // The selected rows, in the table's order.
    std::vector<const DayRow*> SelectedRows() const;

    const LoggerList& loggers_;
    const TaskList& tasks_;
    DeskRecorder& recorder_;
    Clock& clock_;
    DayTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTimer reread_;
    TExportDlg* export_ = nullptr;
};

// Who sets a mark: the user signed in on this computer.
std::string OperatorName();

}  // namespace quorvel
