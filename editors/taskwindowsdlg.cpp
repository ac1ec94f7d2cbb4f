/*
 * Sets up and runs the editor of the task windows list, on top of the general list editor.
 * TaskGridLayout describes the four columns to the base class, whose grid works on the caller's
 * TaskList itself, so no second copy has to be kept in step. Each change of the whole list (load,
 * save, following the file) goes through ReplaceRows or FollowRows of the base, and afterwards
 * TellTasksChanged informs the program.
 */
#include "editors/taskwindowsdlg.h"

#include <QCoreApplication>

#include "editors/listtext.h"
#include "editors/sharedsave.h"
#include "fileio/fileio.h"

namespace quorvel {

namespace {

// The order of headers, widths and editing rules is that of the cells in a row: task number, date,
// start, finish. IsRowBlank counts on the same order.
ListGridLayout TaskGridLayout() {
    ListGridLayout layout;
    layout.gridName = QStringLiteral("TaskWindowsGrid");
    layout.fileName = QString::fromLatin1(tasksFileName);
    layout.caption = QCoreApplication::translate("TaskList", "Task Windows - USE LOCAL TIME !!!");
    layout.headers = {QCoreApplication::translate("TaskList", "Task #"),
                      QCoreApplication::translate("TaskList", "Date (yyyy/mm/dd)"),
                      QCoreApplication::translate("TaskList", "Start (hh:mm:ss)"),
                      QCoreApplication::translate("TaskList", "Finish (hh:mm:ss)")};
    layout.columnWidths = {48, 109, 89, 90};
    // Every column keeps its blanks and literals: the file holds a date or
    // time with its slashes and colons in their places.
    // A cell is either complete or blank: a half typed one would later read
    // as another task or no time at all.
    layout.editing = {
        {QStringLiteral("99"), true,
         QCoreApplication::translate(
             "TaskList", "Task # takes two digits, for example 03. Complete it or clear the cell.")},
        {QStringLiteral("9999/99/99"), true,
         QCoreApplication::translate(
             "TaskList", "The date takes every digit: yyyy/mm/dd. Complete it or clear the cell.")},
        {QStringLiteral("09:99:99"), true,
         QCoreApplication::translate("TaskList",
                                     "Start takes hours, minutes and seconds: hh:mm:ss. Complete it or clear "
                                     "the cell.")},
        {QStringLiteral("09:99:99"), true,
         QCoreApplication::translate(
             "TaskList",
             "Finish takes hours, minutes and seconds: hh:mm:ss. Complete it or clear "
             "the cell.")},
    };
    // The first text is for the row in use, the second for a later row with the same number.
    layout.repeated = {
        QCoreApplication::translate("TaskList",
                                    "This task number is listed more than once: this row is the one used."),
        QCoreApplication::translate(
            "TaskList",
            "This task number is listed above already: this row is not used. Remove it, "
            "or correct its task number."),
    };
    layout.clientWidth = TTaskWindowsDlg::clientWidth;
    layout.clientHeight = TTaskWindowsDlg::clientHeight;
    layout.frameWidth = TTaskWindowsDlg::frameWidth;
    return layout;
}

}  // namespace

// The dialog keeps a reference to tasks, so the list must outlive it. The base gets the parameter
// and not tasks_, because members are set up only after the base class.
TTaskWindowsDlg::TTaskWindowsDlg(TaskList& tasks, std::filesystem::path folder, TasksChanged tasksChanged,
                                 ListPrompts* prompts, QWidget* parent)
    : TListEditorDlg(std::make_unique<ListRowsAccessOf<4>>(tasks), TaskGridLayout(), std::move(folder),
                     prompts, parent),
      tasks_(tasks),
      tasksChanged_(std::move(tasksChanged)) {
    setObjectName(QStringLiteral("TaskWindowsDlg"));
    TaskWindowsGrid = Grid();
}

void ReadTaskList(TaskList& tasks, const std::filesystem::path& folder, ListPrompts& prompts) {
    // A true result means that the read failed.
    if (quorvel::LoadTasks(tasks, folder))
        prompts.Error(QCoreApplication::translate("TaskList", "Can't read Tasks file"));
}

void TTaskWindowsDlg::LoadTasks() {
    ReplaceRows([&] { ReadTaskList(tasks_, folder_, Prompts()); });
    // Told after a failed read too, since that replaces the rows as well.
    TellTasksChanged();
}

ListSave TTaskWindowsDlg::SaveTasks() {
    ListSave done = ListSave::Saved;
    FollowRows([&] {
        done = SaveSharedList(tasks_, folder_, tasksFileName, tr("task number"), Prompts(),
                              tr("Can't write tasks file"));
    });
    // Back leaves the program untold; every other result may come with rows merged from another
    // station.
    if (done != ListSave::Back) TellTasksChanged();
    return done;
}

bool TTaskWindowsDlg::FollowFile() {
    // Unsaved edits come first: reading the file again would throw them away.
    if (tasks_.UnsavedEdits() || !tasks_.ChangedOnDisk(folder_ / tasksFileName)) return false;
    bool read = false;
    // If the refresh fails, read stays false and nobody is told.
    FollowRows([&] { read = tasks_.Refresh(folder_ / tasksFileName); });
    if (read) TellTasksChanged();
    return read;
}

void TTaskWindowsDlg::TellTasksChanged() {
    // The callback may be empty, and calling an empty std::function throws.
    if (tasksChanged_) tasksChanged_();
}

// The row must exist, as the index is not checked. Cells "", "    /  /  ", "" and "  :  :  " make
// a blank row; a date of "2024/  /  " does not, since date and times are compared untrimmed.
bool TTaskWindowsDlg::IsRowBlank(int row) const {
    const auto& cells = tasks_.rows[static_cast<std::size_t>(row)];
    const auto emptyOr = [](const std::string& cell, const char* untouched) {
        return cell.empty() || cell == untouched;
    };
    return BlankAfterTrim(cells[0]) && emptyOr(cells[1], blankDate) && emptyOr(cells[2], blankTime) &&
           emptyOr(cells[3], blankTime);
}

// States the same shapes as the masks in TaskGridLayout, so change both together.
QString TTaskWindowsDlg::HelpText() const {
    return tr(
        "One row per task window, in local time: Task # (two digits), Date (yyyy/mm/dd), "
        "Start and Finish (hh:mm:ss) on that date.\n\n"
        "Down on the last row adds a row; Up on an empty last row removes it.\n\n"
        "OK saves the list to tasks.tsv in the data folder: one line per row, the four "
        "fields separated by tabs, lines ending in CR LF. Cancel offers to throw away "
        "the changes and read the file again.");
}

}  // namespace quorvel
