#pragma once
// The downloader's save options: what the operator asked for on the command
// line, checked once at start, and carried out after each completed download
// through the same selection code as the window's Save buttons.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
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

// What keeps a save request from ever being carried out.
struct SaveRequestFault {
    enum class Kind : std::uint8_t {
        None,
        TaskNumber,     // the task number is not from 1 to 99
        CompetitorId,   // the competitor id is not from 1 to 999
        TaskNotListed,  // the task list has no such task
        NoWindow,       // the task list gives the task no valid window
    };
    Kind kind = Kind::None;
    std::string value;  // the task or competitor id as typed

    explicit operator bool() const noexcept { return kind != Kind::None; }
};

// Checks what can be checked before any download: the task number, the
// competitor id (normalised to three digits on success, as the panel does)
// and, for a task window, that the task list gives it a valid window.
SaveRequestFault CheckSaveRequestFault(SaveRequest& request, const TaskList& tasks);
// The fault in English; empty for none.
std::string SaveRequestFaultText(const SaveRequestFault& fault);
// CheckSaveRequestFault worded: the error message, empty when all is well.
std::string CheckSaveRequest(SaveRequest& request, const TaskList& tasks);

// Why a save that was asked for wrote nothing, as facts for a front end
// that words them itself.
struct SaveFault {
    enum class Kind : std::uint8_t {
        None,
        Refused,          // the selection refused it (refusal, logger)
        TableRows,        // the rows asked for are past the table (tableRows)
        NoClosedSegment,  // the rows asked for hold no closed segment
        CantWrite,        // the file could not be written (file, error)
        HeldComplete,     // an incomplete track beside a complete save (file, competitor, task)
    };
    Kind kind = Kind::None;
    SaveRefusal refusal = SaveRefusal::None;
    // The rows asked for, from 1; 0 for a task window.
    int firstRow = 0;
    int lastRow = 0;
    std::size_t tableRows = 0;
    std::string file;
    std::error_code error;
    std::string logger;
    std::string competitor;
    std::string task;
};

struct CliSaveOutcome {
    bool ok = false;
    std::optional<IgcSaveResult> saved;       // what the writer did; nothing when it was not asked
    SaveRefusal refusal = SaveRefusal::None;  // why the selection was not saved, as the window says it
    std::string error;                        // why nothing was saved, or why the save failed
    SaveFault fault;                          // the same as facts
};

// Selects as the request says on the completed log and saves into folder,
// for the competitor the selection holds; competitorEncoding says how its
// texts read as characters. A refusal is worded as the window words it.
CliSaveOutcome RunSave(const SaveRequest& request, SelectionState& selection, const TMlrLogData& log,
                       const TaskList& tasks, TextEncoding competitorEncoding, bool local, CalTime now,
                       const std::filesystem::path& folder = ".");

}  // namespace quorvel
