/*
 * Checks a save request before any download and carries it out on a finished log.
 * CheckSaveRequestFault comes first: it tests the request against the task list and rewrites the
 * competitor id in place, so RunSave should get that same request object. RunSave then sets up the
 * shared SelectionState, asks it for a refusal, and writes a file only if the folder does not hold
 * the save yet. Both report a problem as facts and as an English text.
 */
#include "desk/savecommand.h"

#include "fileio/fileio.h"
#include "lists/lists.h"

namespace quorvel {

namespace {

// Six digits at most keep the value to 999999, so the int cannot overflow. Signs, blanks and an
// empty text give nothing, while leading zeros pass: "007" is 7.
std::optional<int> Digits(std::string_view text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// Splits at the first dash and leaves the rest to Digits, so "3-7" gives 3 and 7, while "3-7-9"
// fails on its second part "7-9" and "-5" on its empty first part. "0-4" and "7-3" fail the range
// test.
std::optional<std::pair<int, int>> ParseRowRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto a = Digits(text.substr(0, dash));
    const auto b = Digits(text.substr(dash + 1));
    if (!a || !b || *a < 1 || *b < *a) return std::nullopt;
    return std::pair{*a, *b};
}

SaveRequestFault CheckSaveRequestFault(SaveRequest& request, const TaskList& tasks) {
    using Kind = SaveRequestFault::Kind;
    // A request for no save passes with nothing else looked at, not even a competitor id.
    if (request.kind == SaveRequest::Kind::None) return {};
    if (!TaskNumberValid(ReadNumber(request.task))) return {Kind::TaskNumber, request.task};
    if (request.competitor) {
        const CheckedId id = CheckCompetitorId(*request.competitor);
        if (!id.valid) return {Kind::CompetitorId, *request.competitor};
        // Stored before the window checks, so the id stays rewritten even when one of those then
        // reports a fault.
        request.competitor = id.text;
    }
    if (request.kind == SaveRequest::Kind::TaskWindow) {
        // The number test above reads a value, but this lookup goes by the text: a typed "3"
        // passes there and still ends here when the list has only "03". Asking this before the
        // window keeps an unlisted task apart from a listed one without valid times.
        if (!tasks.Find(request.task)) return {Kind::TaskNotListed, request.task};
        const TaskWindow window = FindTaskWindow(tasks, request.task);
        if (window.from == 0 || window.to == 0) return {Kind::NoWindow, request.task};
    }
    return {};
}

std::string SaveRequestFaultText(const SaveRequestFault& fault) {
    using Kind = SaveRequestFault::Kind;
    switch (fault.kind) {
    case Kind::None:
        return {};
    case Kind::TaskNumber:
        return "task number " + Quoted(fault.value) + " is not from 1 to 99";
    case Kind::CompetitorId:
        return "competitor id " + Quoted(fault.value) + " is not from 1 to 999";
    case Kind::TaskNotListed:
        return "task " + Quoted(fault.value) + " is not in " + tasksFileName +
               " (task numbers are matched exactly, e.g. 03)";
    case Kind::NoWindow:
        return "task " + Quoted(fault.value) +
               " has no valid window in the task list (date yyyy/mm/dd, start and finish hh:mm:ss)";
    }
    return {};
}

std::string CheckSaveRequest(SaveRequest& request, const TaskList& tasks) {
    return SaveRequestFaultText(CheckSaveRequestFault(request, tasks));
}

CliSaveOutcome RunSave(const SaveRequest& request, SelectionState& selection, const TMlrLogData& log,
                       const TaskList& tasks, TextEncoding competitorEncoding, bool local, CalTime now,
                       const std::filesystem::path& folder) {
    CliSaveOutcome out;
    IgcSaveResult saved;
    const std::string rows =
        "rows " + std::to_string(request.firstRow) + "-" + std::to_string(request.lastRow);
    switch (request.kind) {
    case SaveRequest::Kind::None:
        return out;
    case SaveRequest::Kind::Rows: {
        const std::size_t n = log.segments.size();
        // Set before any check, so the rows are filled in after a successful save too; fault.kind
        // alone tells whether something went wrong.
        out.fault.firstRow = request.firstRow;
        out.fault.lastRow = request.lastRow;
        // Testing the last row is enough because ParseRowRange gives no first row above it. With 5
        // segments, rows 4-6 stop here, before the selection is touched.
        if (static_cast<std::size_t>(request.lastRow) > n) {
            out.error = rows + ": the segment table has " + std::to_string(n) + " rows";
            out.fault.kind = SaveFault::Kind::TableRows;
            out.fault.tableRows = n;
            return out;
        }
        selection.manTask = request.task;
        if (!selection.UpdateManual(log, request.firstRow, request.lastRow, local)) {
            out.error = rows + ": no closed segment";
            out.fault.kind = SaveFault::Kind::NoClosedSegment;
            return out;
        }
        out.refusal = selection.RowsRefusal();
        if (out.refusal != SaveRefusal::None) {
            out.error = rows + ": " + RefusalText(out.refusal, log.serialNumber);
            out.fault.kind = SaveFault::Kind::Refused;
            out.fault.refusal = out.refusal;
            out.fault.logger = log.serialNumber;
            return out;
        }
        const NameEncodings encodings{competitorEncoding, DetectEncoding(request.task)};
        // An earlier save of the same rows is reported with its earlier flag set instead of being
        // written again, and it counts as success below.
        if (auto earlier = selection.RowsSavedBefore(log, folder, encodings))
            saved = {std::move(*earlier), {}, true};
        else
            saved = selection.SaveManual(log, now, folder, encodings);
        break;
    }
    case SaveRequest::Kind::TaskWindow: {
        selection.windowTask = request.task;
        selection.SetTaskWindow(tasks, local);
        (void)selection.UpdateTask(log, true);
        // The outcome of UpdateTask is dropped above; whether the window can be saved is decided
        // by this refusal alone.
        out.refusal = selection.WindowRefusal();
        if (out.refusal != SaveRefusal::None) {
            out.error = RefusalText(out.refusal, log.serialNumber);
            out.fault.kind = SaveFault::Kind::Refused;
            out.fault.refusal = out.refusal;
            out.fault.logger = log.serialNumber;
            return out;
        }
        const NameEncodings encodings{competitorEncoding, tasks.encoding};
        if (auto earlier = selection.TaskSavedBefore(log, folder, encodings))
            saved = {std::move(*earlier), {}, true};
        else
            saved = selection.SaveTask(log, now, folder, encodings);
        break;
    }
    }
    // A save the folder already holds is done: the track is there.
    out.ok = saved.Saved() || saved.earlier;
    // Filled in for a failed write as well, unlike the returns above, which leave it empty because
    // no writer was asked.
    out.saved = saved;
    if (!out.ok) {
        out.error = WithCause("can't write " + saved.fileName, saved.error);
        out.fault.kind = SaveFault::Kind::CantWrite;
        out.fault.file = saved.fileName;
        out.fault.error = saved.error;
    }
    return out;
}

}  // namespace quorvel
