#pragma once
// The task windows editor: task number, date, start and finish of each
// task, all local time. Its grid edits the program's task list itself.
#include <QStringList>
#include <functional>

#include "editors/listeditordlg.h"
#include "lists/lists.h"

namespace quorvel {

class TTaskWindowsDlg final : public TListEditorDlg {
    Q_OBJECT
public:
    // The "Task #" cells in the order of the rows, each text once (a blank
    // one included): sent after every load and save of the file. A number
    // listed twice is offered once, as its lookups give the first row.
    using TaskNumbersChanged = std::function<void(const QStringList& taskNumbers)>;

    static constexpr int clientWidth = 386;
    static constexpr int clientHeight = 212;
    static constexpr int frameWidth = 369;

    // Loads the file into tasks and sends the task numbers (twice: once for
    // the load, once more for the construction). Stays hidden.
    TTaskWindowsDlg(TaskList& tasks, std::filesystem::path folder, TaskNumbersChanged taskNumbers,
                    ListPrompts* prompts = nullptr, QWidget* parent = nullptr);

    ListGrid* TaskWindowsGrid = nullptr;

    bool tasksModified() const { return modified_; }

    void LoadTasks();
    // Saves the list, merged with another station's changes.
    ListSave SaveTasks();
    bool FollowFile() override;
    void TaskWindowsGridSetEditText(int column, int row, const QString& text) {
        GridSetEditText(column, row, text);
    }
    bool TaskWindowsGridKeyDown(QKeyEvent* event) { return GridKeyDown(event); }
    QString TaskWindowsGridGetEditMask(int column) const { return EditMask(column); }

    // Empty Task # (blanks trimmed), and date and times empty or exactly the
    // masks' untouched texts.
    bool IsRowBlank(int row) const override;

    static constexpr const char* blankDate = "    /  /  ";
    static constexpr const char* blankTime = "  :  :  ";

protected:
    void LoadList() override { LoadTasks(); }
    ListSave SaveList() override { return SaveTasks(); }
    bool RowsUnsaved() const override { return tasks_.UnsavedEdits(); }
    QString HelpText() const override;

private:
    void SendTaskNumbers();

    TaskList& tasks_;
    TaskNumbersChanged taskNumbers_;
};

}  // namespace quorvel
