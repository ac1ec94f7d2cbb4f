/*
 * Gathers the facts and the track verdict for a ledger line, hands them to the Ledger, and words
 * an incomplete write for the operator. Copy is given its verdict, while Save must first settle
 * which task the file belongs to and then has the track checked against that task's window. Mark
 * passes neither logger facts nor a verdict.
 */
#include "desk/deskrecord.h"

#include "fileio/fileio.h"
#include "flightlog/igc.h"
#include "lists/lists.h"
#include "selection/selection.h"

namespace quorvel {

std::optional<CheckWindow> TaskCheckWindow(const TaskList& tasks, std::string_view task) {
    // No task chosen means no window, and the list is not searched; VerdictFor then hands
    // CheckTrack an empty window.
    if (task.empty() || task == noTask) return std::nullopt;
    const TaskWindow window = FindTaskWindow(tasks, task);
    if (window.from == 0 || window.to == 0) return std::nullopt;
    return CheckWindow{window.from, window.to};
}

TrackVerdict VerdictFor(const TMlrLogData& log, const TaskList& tasks, std::string_view task, CalTime now) {
    return CheckTrack(log, TaskCheckWindow(tasks, task), now);
}

LoggerFacts LoggerFactsOf(const TMlrLogData& log, std::string_view port) {
    return {std::string(port), log.serialNumber, log.loggerType, log.firmwareVersion};
}

DeskRecorder::DeskRecorder(std::filesystem::path folder, std::string program, std::string station)
    : station_(station), ledger_(std::move(folder), std::move(station), std::move(program)) {}

LedgerWrite DeskRecorder::Copy(const TMlrLogData& log, std::string_view file, bool partial,
                               std::string_view port, const TrackVerdict& verdict, CalTime now) {
    return ledger_.RecordFile(partial ? LedgerKind::Partial : LedgerKind::Copy, std::string(file),
                              LoggerFactsOf(log, port), {}, {}, verdict.LedgerText(), now);
}

LedgerWrite DeskRecorder::Save(const TMlrLogData& log, std::string_view file, const SaveWho& who,
                               const TaskList& tasks, std::string_view port, std::string_view source,
                               CalTime now) {
    // The first task whose save would carry this name is the save's; with
    // none (a name the writer chose otherwise) the first task still says
    // what was asked for.
    CompetitorFacts facts;
    for (const std::string& task : who.tasks) {
        IgcHeader header;
        header.competitorId = who.competitorId;
        header.taskNumber = task;
        header.pilotNames = who.pilotNames;
        CompetitorFacts candidate = SaveCompetitorFacts(header, file, who.encodings);
        // Read before the move below, which may leave candidate's strings empty.
        const bool named = !candidate.version.empty();
        // With tasks 1 and 2 and a name that fits only 2, the first pass keeps task 1 as the
        // fallback and the second replaces it and ends the loop.
        if (named || facts.task.empty()) facts = std::move(candidate);
        if (named) break;
    }
    // Must come after the loop, as it needs the settled task; with who.tasks empty, facts.task is
    // empty too and no window applies.
    const TrackVerdict verdict = VerdictFor(log, tasks, facts.task, now);
    return ledger_.RecordFile(LedgerKind::Save, std::string(file), LoggerFactsOf(log, port), facts, source,
                              verdict.LedgerText(), now);
}

LedgerWrite DeskRecorder::Mark(std::string_view competitorId, std::string_view pilot, std::string_view task,
                               MarkKind mark, std::string_view who, CalTime now) {
    const CompetitorFacts facts{std::string(competitorId), std::string(pilot), std::string(task), {}};
    return ledger_.Mark(facts, mark, who, now);
}

std::string LedgerWriteText(const LedgerWrite& write) {
    if (write.Complete()) return {};
    std::string text;
    if (write.journal) {
        text = WithCause("The ledger's journal can't be written now", write.journal) + "; " +
               std::to_string(write.pending) + (write.pending == 1 ? " line is" : " lines are") +
               " kept and written at the next chance";
    } else if (write.pending > 0) {
        // Lines can be waiting although this write reports no journal error, so they are told
        // without a cause.
        text = std::to_string(write.pending) +
               (write.pending == 1 ? " ledger line is" : " ledger lines are") +
               " kept and written at the next chance";
    }
    if (write.exported) {
        // Journal and export can both be behind; the separator is added only when a journal part
        // stands before it.
        if (!text.empty()) text += "; ";
        text += WithCause(std::string(exportFileName) + " can't be replaced now", write.exported) +
                "; it is rebuilt at the next chance";
    }
    return text;
}

}  // namespace quorvel
