/*
 * Words the results of the track checks and of a task's day for the console, in the operator's
 * language. VerdictText only builds a string and leaves the printing to its caller. RunDay settles
 * the task first, then reads the day from the current folder and prints its table; each failure
 * puts its reason on err and returns before anything goes to out.
 */
#include "cli/cli_desk.h"

#include <QCoreApplication>

#include "app/day/findingwords.h"
#include "app/day/statuswords.h"
#include "cli/cli_words.h"
#include "cli/console.h"
#include "cli/options.h"
#include "desk/daytask.h"
#include "lists/lists.h"

namespace quorvel::cli {

namespace {

// The console's words in the operator's language.
std::string Tr(const char* text) {
    // The lookup happens at run time on a plain pointer, so literals passed here are wrapped in
    // QT_TRANSLATE_NOOP at the call: Qt's string extraction finds them by that mark.
    return QCoreApplication::translate("quorvel-download", text).toStdString();
}
QString Q(std::string_view text) {
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string VerdictText(const TrackVerdict& verdict, std::string_view what, bool local) {
    std::string head = QCoreApplication::translate("quorvel-download", "Track check (%1): ")
                           .arg(VerdictWhatWords(what))
                           .toStdString();
    if (verdict.findings.empty()) return head + Tr(QT_TRANSLATE_NOOP("quorvel-download", "no finding\n"));
    std::size_t actions = 0;
    for (const Finding& finding : verdict.findings) {
        if (LevelOf(finding.kind) == FindingLevel::NeedsAction) ++actions;
    }
    // Whatever does not need action counts as a note. Three findings of which one needs action
    // give "1 to act on, 2 notes"; a lone note gives "1 note", without the comma.
    const std::size_t notes = verdict.findings.size() - actions;
    std::string text = head;
    if (actions > 0)
        text += QCoreApplication::translate("quorvel-download", "%1 to act on").arg(actions).toStdString();
    if (notes > 0)
        text += (actions > 0 ? ", " : "") +
                (notes == 1
                     ? Tr(QT_TRANSLATE_NOOP("quorvel-download", "1 note"))
                     : QCoreApplication::translate("quorvel-download", "%1 notes").arg(notes).toStdString());
    text += '\n';
    // Text i must belong to finding i: the loop takes the level and the translated words from
    // findings by the same index.
    const std::vector<std::string> texts = verdict.Texts(local);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool action = LevelOf(verdict.findings[i].kind) == FindingLevel::NeedsAction;
        text += (action ? Tr(QT_TRANSLATE_NOOP("quorvel-download", "  needs action: "))
                        : Tr(QT_TRANSLATE_NOOP("quorvel-download", "  note: "))) +
                Said(texts[i], FindingWords(verdict.findings[i], local)) + "\n";
    }
    return text;
}

int RunDay(std::string task, const LoggerList& loggers, const TaskList& tasks, CalTime now, std::FILE* out,
           std::FILE* err) {
    if (task.empty()) {
        task = DefaultDayTask(tasks, now);
        if (task.empty()) {
            WriteText(err,
                      Tr(QT_TRANSLATE_NOOP(
                          "quorvel-download",
                          "quorvel-download: --day needs --task NN: no task in tasks.tsv has a window\n")));
            return exitUsage;
        }
    } else if (!TaskNumberValid(ReadNumber(task))) {
        WriteText(err, QCoreApplication::translate(
                           "quorvel-download", "quorvel-download: task number \"%1\" is not from 1 to 99\n")
                           .arg(Q(task))
                           .toStdString());
        return exitUsage;
    }
    const DayTable table = ReadDay(".", loggers, task, DayOptionsFor(tasks, task));
    // An empty logger list has its own exit code, so that a script can tell it from a day on which
    // competitors are still unaccounted for.
    if (table.competitors == 0) {
        WriteText(err, QCoreApplication::translate(
                           "quorvel-download",
                           "quorvel-download: loggers.tsv lists no competitor: nobody can be "
                           "accounted for in task %1\n")
                           .arg(Q(task))
                           .toStdString());
        return exitNoCompetitors;
    }
    WriteText(out, Said(DayTableText(table), DayTableWords(table)));
    std::fflush(out);
    return table.AllAccounted() ? 0 : exitNotAccounted;
}

}  // namespace quorvel::cli
