#pragma once
// The Day view's "Export...": the task handed to a scoring program, as
// quorvel-download --export-task does it, with the summary shown.
#include <QDialog>
#include <QString>
#include <string>

#include "export/export.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quorvel {

class Clock;
class DeskRecorder;
struct LoggerList;
struct TaskList;

class TExportDlg final : public QDialog {
    Q_OBJECT
public:
    TExportDlg(const LoggerList& loggers, const TaskList& tasks, DeskRecorder& recorder, Clock& clock,
               QWidget* parent = nullptr);

    // The task to export (bytes as the task list holds them).
    void SetTask(const std::string& task);
    // Exports with the choices shown; the summary goes below them.
    void Export();
    // The last export's result.
    const ExportResult& Result() const noexcept { return result_; }

    QRadioButton* ForFs = nullptr;
    QRadioButton* ForAirScore = nullptr;
    QLineEdit* FsdbFile = nullptr;
    QLineEdit* ToFolder = nullptr;
    QPlainTextEdit* Summary = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    const LoggerList& loggers_;
    const TaskList& tasks_;
    DeskRecorder& recorder_;
    Clock& clock_;
    std::string task_;
    ExportResult result_;
};

}  // namespace quorvel
