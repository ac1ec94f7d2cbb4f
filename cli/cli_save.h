#pragma once
// The downloader's save options: what the operator asked for on the command
// line, checked once at start, and carried out after each completed download
// through the same selection code as the window's Save buttons.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "selection/selection.h"

namespace quorvel {

struct TaskList;

struct SaveRequest {
    enum class Kind { None, TaskWindow, Rows };
    Kind kind = Kind::None;
    std::string task;  // as typed: it is matched exactly against the task list
    int firstRow = 0;  // table rows, from 1
    int lastRow = 0;
    std::optional<std::string> competitor;  // for a logger missing from the logger list
    std::optional<std::string> names;
};

// "A-B" with 1 <= A <= B, digits only.
std::optional<std::pair<int, int>> ParseRowRange(std::string_view text);

// Checks what can be checked before any download: the task number, the
// competitor id (normalised to three digits on success, as the panel does)
// and, for a task window, that the task list gives it a valid window.
// Returns the error message in the operator's language, empty when all is
// well.
std::string CheckSaveRequest(SaveRequest& request, const TaskList& tasks);

struct CliSaveOutcome {
    bool ok = false;
    std::optional<IgcSaveResult> saved;       // what the writer did; nothing when it was not asked
    SaveRefusal refusal = SaveRefusal::None;  // why the selection was not saved, as the window says it
    std::string error;                        // why nothing was saved, or why the save failed
    std::string errorShown;                   // error in the operator's language, for the console
};

// Selects as the request says on the completed log and saves into folder,
// for the competitor the selection holds; competitorEncoding says how its
// texts read as characters. A refusal is worded as the window words it.
CliSaveOutcome RunSave(const SaveRequest& request, SelectionState& selection, const TMlrLogData& log,
                       const TaskList& tasks, TextEncoding competitorEncoding, bool local, CalTime now,
                       const std::filesystem::path& folder = ".");

}  // namespace quorvel
