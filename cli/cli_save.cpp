/*
 * Checks a save request from the command line and carries it out on a downloaded log.
 * CheckSaveRequest runs first and may rewrite the competitor id; RunSave then sets up the
 * selection for table rows or a task window, asks it for a refusal, and looks for an earlier save
 * before it writes a new one. Faults that RunSave words itself are built twice, in English and in
 * the operator's language, while CheckSaveRequest returns only the operator's wording.
 */
#include "cli/cli_save.h"

#include <QCoreApplication>
#include <QStringList>

#include "fileio/fileio.h"
#include "lists/lists.h"

namespace quorvel {

namespace {

// Takes one to six decimal digits and nothing else, so a sign, a space or an empty text gives
// nullopt. Six digits reach 999999 at most, which keeps the sum within int. Leading zeros are
// accepted: "007" gives 7.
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

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// text with its arguments in English, or in the operator's language.
std::string Worded(bool shown, const char* text, const QStringList& args) {
    QString out = shown ? QCoreApplication::translate("quorvel-download", text) : QString::fromUtf8(text);
    if (args.size() == 1) out = out.arg(args[0]);
    // The arguments go in with one call, not a chain of arg() calls: a "%2" inside the first
    // argument, such as a typed task text, would otherwise be taken for a placeholder.
    if (args.size() == 2) out = out.arg(args[0], args[1]);
    if (args.size() >= 3) out = out.arg(args[0], args[1], args[2]);
    return out.toStdString();
}

// The save's fault in both: english, as the bytes are, for files; text
// with args in the operator's words for the console.
void Fault(CliSaveOutcome& out, std::string english, const char* text, const QStringList& args) {
    out.error = std::move(english);
    out.errorShown = Worded(true, text, args);
}

}  // namespace

std::optional<std::pair<int, int>> ParseRowRange(std::string_view text) {
    // Splits at the first dash. "3-7" gives {3, 7}; "7-3" and "0-2" fail the range test; "-5"
    // fails on its empty first part, and "3-7-9" because Digits rejects the dash left in "7-9".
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
        return Worded(true, QT_TRANSLATE_NOOP("quorvel-download", "task number %1 is not from 1 to 99"),
                      {Q(Quoted(request.task))});
    if (request.competitor) {
        const CheckedId id = CheckCompetitorId(*request.competitor);
        if (!id.valid)
            return Worded(true,
                          QT_TRANSLATE_NOOP("quorvel-download", "competitor id %1 is not from 1 to 999"),
                          {Q(Quoted(*request.competitor))});
        request.competitor = id.text;
    }
    if (request.kind == SaveRequest::Kind::TaskWindow) {
        // Looked up before the window is read, so that a task missing from the list and a listed
        // task with an unusable date or time get different messages.
        if (!tasks.Find(request.task))
            return Worded(
                true,
                QT_TRANSLATE_NOOP("quorvel-download",
                                  "task %1 is not in %2 (task numbers are matched exactly, e.g. 03)"),
                {Q(Quoted(request.task)), Q(tasksFileName)});
        const TaskWindow window = FindTaskWindow(tasks, request.task);
        // Zero marks a bound that could not be had; one such bound is enough to reject the window.
        if (window.from == 0 || window.to == 0)
            return Worded(
                true,
                QT_TRANSLATE_NOOP("quorvel-download",
                                  "task %1 has no valid window in the task list (date yyyy/mm/dd, start and "
                                  "finish hh:mm:ss)"),
                {Q(Quoted(request.task))});
    }
    return {};
}

CliSaveOutcome RunSave(const SaveRequest& request, SelectionState& selection, const TMlrLogData& log,
                       const TaskList& tasks, TextEncoding competitorEncoding, bool local, CalTime now,
                       const std::filesystem::path& folder) {
    CliSaveOutcome out;
    IgcSaveResult saved;
    const std::string rows = std::to_string(request.firstRow) + "-" + std::to_string(request.lastRow);
    switch (request.kind) {
    case SaveRequest::Kind::None:
        return out;
    case SaveRequest::Kind::Rows: {
        const std::size_t n = log.segments.size();
        // Testing the last row is enough, given that the range came from ParseRowRange, where the
        // first row is at least 1 and not above the last. With 5 segments, 4-6 is turned down as a
        // whole, not cut to 4-5.
        if (static_cast<std::size_t>(request.lastRow) > n) {
            Fault(out, "rows " + rows + ": the segment table has " + std::to_string(n) + " rows",
                  QT_TRANSLATE_NOOP("quorvel-download", "rows %1: the segment table has %2 rows"),
                  {Q(rows), QString::number(n)});
            return out;
        }
        selection.manTask = request.task;
        if (!selection.UpdateManual(log, request.firstRow, request.lastRow, local)) {
            Fault(out, "rows " + rows + ": no closed segment",
                  QT_TRANSLATE_NOOP("quorvel-download", "rows %1: no closed segment"), {Q(rows)});
            return out;
        }
        // Asked only after UpdateManual, since the answer concerns the rows just selected.
        out.refusal = selection.RowsRefusal();
        if (out.refusal != SaveRefusal::None) {
            const std::string refusal = RefusalText(out.refusal, log.serialNumber);
            Fault(out, "rows " + rows + ": " + refusal, QT_TRANSLATE_NOOP("quorvel-download", "rows %1: %2"),
                  {Q(rows), Q(refusal)});
            return out;
        }
        // Here the task is text from the command line, so its encoding is detected from that text.
        // The window branch uses the task list's encoding instead.
        const NameEncodings encodings{competitorEncoding, DetectEncoding(request.task)};
        // An earlier save of the same rows is reported under its own file name with no error, and
        // SaveManual is not called, so repeating the request adds no second file.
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
        // The outcome of the update is read from here; UpdateTask's own return value is dropped on
        // purpose.
        out.refusal = selection.WindowRefusal();
        if (out.refusal != SaveRefusal::None) {
            out.error = out.errorShown = RefusalText(out.refusal, log.serialNumber);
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
    // Kept for a failed write too, so the caller can see what the writer reported. The early
    // returns above leave it empty, which tells a refusal from a write error.
    out.saved = saved;
    if (!out.ok)
        Fault(out, WithCause("can't write " + saved.fileName, saved.error),
              QT_TRANSLATE_NOOP("quorvel-download", "can't write %1%2"),
              {Q(saved.fileName), Q(WithCause(std::string(), saved.error))});
    return out;
}

}  // namespace quorvel
