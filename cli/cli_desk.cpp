#include "cli/cli_desk.h"

#include "cli/options.h"
#include "desk/daytask.h"
#include "lists/lists.h"

namespace quorvel::cli {

std::string VerdictText(const TrackVerdict& verdict, std::string_view what, bool local) {
    std::string head = "Track check (" + std::string(what) + "): ";
    if (verdict.findings.empty()) return head + "no finding\n";
    std::size_t actions = 0;
    for (const Finding& finding : verdict.findings) {
        if (LevelOf(finding.kind) == FindingLevel::NeedsAction) ++actions;
    }
    const std::size_t notes = verdict.findings.size() - actions;
    std::string text = head;
    if (actions > 0) text += std::to_string(actions) + " to act on";
    if (notes > 0)
        text += (actions > 0 ? ", " : "") + std::to_string(notes) + (notes == 1 ? " note" : " notes");
    text += '\n';
    const std::vector<std::string> texts = verdict.Texts(local);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool action = LevelOf(verdict.findings[i].kind) == FindingLevel::NeedsAction;
        text += (action ? "  needs action: " : "  note: ") + texts[i] + "\n";
    }
    return text;
}

int RunDay(std::string task, const LoggerList& loggers, const TaskList& tasks, CalTime now, std::FILE* out,
           std::FILE* err) {
    if (task.empty()) {
        task = DefaultDayTask(tasks, now);
        if (task.empty()) {
            std::fputs("quorvel-download: --day needs --task NN: no task in tasks.tsv has a window\n", err);
            return exitUsage;
        }
    } else if (!TaskNumberValid(ReadNumber(task))) {
        std::fprintf(err, "quorvel-download: task number \"%s\" is not from 1 to 99\n", task.c_str());
        return exitUsage;
    }
    const DayTable table = ReadDay(".", loggers, task, DayOptionsFor(tasks, task));
    if (table.competitors == 0) {
        std::fprintf(err,
                     "quorvel-download: loggers.tsv lists no competitor: nobody can be accounted for in "
                     "task %s\n",
                     task.c_str());
        return exitNoCompetitors;
    }
    const std::string text = DayTableText(table);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
    return table.AllAccounted() ? 0 : exitNotAccounted;
}

}  // namespace quorvel::cli
