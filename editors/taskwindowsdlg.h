#pragma once
// The task windows editor: task number, date, start and finish of each
// task, all local time. Its grid edits the program's task list itself.
#include <functional>

#include "editors/listeditordlg.h"
#include "lists/lists.h"

namespace quorvel {

class TTaskWindowsDlg final : public TListEditorDlg {
    Q_OBJECT
public:
    // The rows were read again or saved: the task numbers the program
    // offers follow them (TaskNumbers).
    using TasksChanged = std::function<void()>;

    static constexpr int clientWidth = 386;
    static constexpr int clientHeight = 212;
    static constexpr int frameWidth = 369;

    // An editor of tasks as the caller read them (ReadTaskList) from the
    // list file in folder. Stays hidden.
    TTaskWindowsDlg(TaskList& tasks, std::filesystem::path folder, TasksChanged tasksChanged,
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
    void TellTasksChanged();

    TaskList& tasks_;
    TasksChanged tasksChanged_;
};

// Reads the task list's file in folder into tasks; a file that cannot be
// read is told and leaves one blank row.
void ReadTaskList(TaskList& tasks, const std::filesystem::path& folder, ListPrompts& prompts);

}  // namespace quorvel
