#include "cli/cli_save.h"

#include "fileio/fileio.h"
#include "lists/lists.h"

namespace quorvel {

namespace {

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

std::optional<std::pair<int, int>> ParseRowRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto a = Digits(text.substr(0, dash));
    const auto b = Digits(text.substr(dash + 1));
    if (!a || !b || *a < 1 || *b < *a) return std::nullopt;
    return std::pair{*a, *b};
}

std::string CheckSaveRequest(SaveRequest& request, const TaskList& tasks) {
    if (request.kind == SaveRequest::Kind::None) return {};
    if (!TaskNumberValid(ReadNumber(request.task)))
        return DescribeSaveBlock(SaveBlock::BadTask, request.task, {});
    if (request.competitor) {
        const CheckedId id = CheckCompetitorId(*request.competitor);
        if (!id.valid) return DescribeSaveBlock(SaveBlock::BadCompetitor, {}, *request.competitor);
        request.competitor = id.text;
    }
    if (request.kind == SaveRequest::Kind::TaskWindow) {
        if (!tasks.Find(request.task))
            return "task " + Quoted(request.task) + " is not in " + tasksFileName +
                   " (task numbers are matched exactly, e.g. 03)";
        const TaskWindow window = FindTaskWindow(tasks, request.task);
        if (window.from == 0 || window.to == 0)
            return DescribeSaveBlock(SaveBlock::NoWindow, request.task, {});
    }
    return {};
}

Competitor ChooseCompetitor(const SaveRequest& request, const std::optional<std::string>& listedId,
                            const std::optional<std::string>& listedNames, TextEncoding listEncoding) {
    Competitor c;
    c.id = listedId ? *listedId : request.competitor.value_or(std::string(noCompetitorId));
    c.names = listedNames ? *listedNames : request.names.value_or(std::string(noPilotNames));
    c.encoding = listedId || listedNames ? listEncoding : DetectEncoding(c.id + c.names);
    return c;
}

CliSaveOutcome RunSave(const SaveRequest& request, SelectionState& selection, const TMlrLogData& log,
                       const TaskList& tasks, TextEncoding competitorEncoding, bool local, CalTime now,
                       const std::filesystem::path& folder) {
    CliSaveOutcome out;
    // The competitor the checks below judge, as the saves write it.
    const std::string id = selection.competitorId;
    IgcSaveResult saved;
    const std::string rows =
        "rows " + std::to_string(request.firstRow) + "-" + std::to_string(request.lastRow);
    switch (request.kind) {
    case SaveRequest::Kind::None:
        return out;
    case SaveRequest::Kind::Rows: {
        const std::size_t n = log.segments.size();
        if (static_cast<std::size_t>(request.lastRow) > n) {
            out.error = rows + ": the segment table has " + std::to_string(n) + " rows";
            return out;
        }
        selection.manTask = request.task;
        if (!selection.UpdateManual(log, request.firstRow, request.lastRow, local)) {
            out.error = rows + ": no closed segment";
            return out;
        }
        if (!selection.man.saveEnabled) {
            out.error =
                rows + ": " +
                DescribeSaveBlock(CheckSave(selection.man.points, request.task, id), request.task, id);
            return out;
        }
        saved = selection.SaveManual(log, now, folder, {competitorEncoding, DetectEncoding(request.task)});
        break;
    }
    case SaveRequest::Kind::TaskWindow: {
        selection.windowTask = request.task;
        selection.SetTaskWindow(tasks, local);
        if (selection.UpdateTask(log, true) != SelectionState::TaskUpdate::Selected) {
            out.error = DescribeSaveBlock(SaveBlock::NoWindow, request.task, id);
            return out;
        }
        if (!selection.task.saveEnabled) {
            const std::string window = "task " + Quoted(request.task) + " window " + selection.task.dateText +
                                       " " + selection.task.fromText + "-" + selection.task.toText;
            if (selection.task.range.Empty())
                out.error = window + " selects no segment";
            else
                out.error = window + ": " +
                            DescribeSaveBlock(CheckSave(selection.task.range.points, request.task, id),
                                              request.task, id);
            return out;
        }
        saved = selection.SaveTask(log, now, folder, {competitorEncoding, tasks.encoding});
        break;
    }
    }
    out.ok = saved.Saved();
    out.saved = saved;
    if (!out.ok) out.error = WithCause("can't write " + saved.fileName, saved.error);
    return out;
}

}  // namespace quorvel
