/*
 * Checks the options that go with --export-task and then carries out the export.
 * ParseExportOptions makes the typed paths absolute while the starting directory is still current;
 * RunExport reads the day and keeps its ledger in ".", so the data folder has to be entered
 * between the two calls. RunExport gathers the command, the task's window and the optional FSDB
 * into one request, exports the day through the ledger and derives the exit code from the result.
 */
#include "cli/export_cmd.h"

#include "app/day/statuswords.h"
#include "cli/cli_words.h"
#include "cli/console.h"
#include "cli/options.h"
#include "desk/daytask.h"
#include "desk/deskrecord.h"
#include "fileio/fileio.h"
#include "lists/lists.h"
#include "platform/fsdbread.h"
#include "selection/selection.h"

namespace quorvel::cli {

namespace {

// The error_code overload keeps a failure from throwing. It returns an empty path in that case,
// and the path as typed is used instead.
std::filesystem::path Absolute(const QString& text) {
    std::error_code ignored;
    const std::filesystem::path path = quorvel::Utf8Path(Bytes(text));
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute;
}

}  // namespace

bool ParseExportOptions(const QCommandLineParser& parser, Options& o, std::string& error) {
    // Works as a list of what is allowed: an option added to the program later is refused here
    // until it is named, rather than silently ignored by an export.
    for (const QString& name : parser.optionNames()) {
        // --lang is read before the command line, for its faults.
        if (name != "export-task" && name != "for" && name != "fsdb" && name != "to" && name != "data" &&
            name != "lang") {
            error = FaultWords(
                QT_TRANSLATE_NOOP("quorvel-download",
                                  "--export-task takes only --for, --fsdb, --to and --data, not --%1"),
                {Bytes(name)});
            return false;
        }
    }
    // value() below would quietly take the last of several values, so a repeated option is refused
    // before any value is read.
    for (const char* name : {"export-task", "for", "fsdb", "to", "data"}) {
        if (parser.values(name).size() > 1) {
            error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "--%1 given twice"), {name});
            return false;
        }
    }
    // Filled locally and moved into o only after the last check, so a false return leaves o as it
    // was.
    ExportCommand command;
    command.task = Bytes(parser.value("export-task"));
    const std::string program = Bytes(parser.value("for"));
    if (program == "fs") {
        command.program = quorvel::ScoringProgram::Fs;
    } else if (program == "airscore") {
        command.program = quorvel::ScoringProgram::AirScore;
    } else {
        // An empty program covers both a missing --for and one given an empty value.
        error =
            program.empty()
                ? FaultWords(
                      QT_TRANSLATE_NOOP("quorvel-download", "--export-task needs --for fs or --for airscore"))
                : FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "--for takes fs or airscore, not '%1'"),
                             {program});
        return false;
    }
    // Without isSet an absent option would become an absolute path made from empty text; this way
    // the optional stays empty and RunExport can tell the difference.
    if (parser.isSet("fsdb")) command.fsdb = Absolute(parser.value("fsdb"));
    if (parser.isSet("to")) command.to = Absolute(parser.value("to"));
    if (parser.isSet("data")) o.data = Bytes(parser.value("data"));
    o.exportTask = std::move(command);
    return true;
}

int RunExport(const ExportCommand& command, const quorvel::LoggerList& loggers,
              const quorvel::TaskList& tasks, quorvel::CalTime now, std::FILE* out, std::FILE* err) {
    // The number is checked by value, but the task goes on as typed, since the task list is
    // matched by its exact text.
    if (!quorvel::TaskNumberValid(quorvel::ReadNumber(command.task))) {
        std::fputs(FaultWords(QT_TRANSLATE_NOOP("quorvel-download",
                                                "quorvel-download: task number \"%1\" is not from 1 to 99\n"),
                              {command.task})
                       .c_str(),
                   err);
        return exitUsage;
    }
    // request.fsdb will point into this optional, so it is declared outside the if block and must
    // stay alive until ExportTask has returned.
    std::optional<quorvel::FsdbCompetition> fsdb;
    quorvel::ExportRequest request;
    if (command.fsdb) {
        std::string error;
        fsdb = quorvel::ReadFsdb(*command.fsdb, error);
        if (!fsdb) {
            WriteText(err, "quorvel-download: " + error + "\n");
            return exitUsage;
        }
        request.fsdb = &*fsdb;
        request.fsdbFolder = command.fsdb->parent_path();
    }
    request.program = command.program;
    request.task = command.task;
    request.dataFolder = ".";
    request.to = command.to;
    request.now = now;
    // A window starting at 0 stands for no window found; taskOpens then keeps its default.
    if (const quorvel::TaskWindow window = quorvel::FindTaskWindow(tasks, command.task); window.from != 0)
        request.taskOpens = window.from;
    const quorvel::DayTable day =
        quorvel::ReadDay(".", loggers, command.task, quorvel::DayOptionsFor(tasks, command.task));
    quorvel::Ledger ledger(".", quorvel::StationName(), quorvel::programDownloader);
    const quorvel::ExportResult result = quorvel::ExportTask(day, request, &ledger);
    WriteText(out, Said(result.SummaryText(), quorvel::ExportSummaryWords(result)));
    // Flushed before anything goes to err, so that the summary comes first when both streams end
    // in the same place.
    std::fflush(out);
    // The last chance for lines the ledger could not take yet.
    quorvel::LedgerWrite write = result.ledgerWrite;
    // The result of the catch-up replaces the one from the export: a line that failed at first but
    // is written now is not reported as trouble.
    if (ledger.Pending() > 0 || ledger.ExportOwed()) write = ledger.CatchUp();
    if (const std::string trouble = Said(quorvel::LedgerWriteText(write), quorvel::LedgerWriteWords(write));
        !trouble.empty())
        WriteText(err, trouble + "\n");
    // The exit code follows the export alone. Ledger trouble has been told on err by now but does
    // not change it.
    if (!result.error.empty()) return exitUsage;
    return result.AllAccounted() ? 0 : exitNotAccounted;
}

}  // namespace quorvel::cli
