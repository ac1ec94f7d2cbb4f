#pragma once
// The downloader's command line: its options, its exit codes and its usage.
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_save.h"
#include "cli/export_cmd.h"

namespace quorvel::cli {

constexpr int exitUsage = 1;
constexpr int exitPort = 2;
constexpr int exitTimeout = 3;
constexpr int exitSave = 4;
constexpr int exitIncomplete = 5;
constexpr int exitStopped = 6;
// --day: a competitor of the logger list is neither saved nor marked.
constexpr int exitNotAccounted = 7;
// --day: loggers.tsv lists no competitor, so nobody can be accounted for.
constexpr int exitNoCompetitors = 8;
constexpr int defaultStallSeconds = 30;

struct Options {
    std::vector<std::string> ports;
    std::string data = ".";
    std::optional<std::string> log;
    bool once = false;
    bool quiet = false;
    bool utc = false;
    int timeoutSeconds = 0;  // 0: none
    int stallSeconds = defaultStallSeconds;
    bool help = false;
    bool version = false;
    // --day: print the day of a task (dayTask, or the task of the day) and end.
    bool day = false;
    std::string dayTask;
    quorvel::SaveRequest save;
    // A download copy to save from instead of a logger: no port is opened.
    std::optional<std::string> fromCopy;
    // --export-task: hand the task to a scoring program and end.
    std::optional<ExportCommand> exportTask;
};

extern const char* const usage;
// usage in the operator's language, as UTF-8.
std::string UsageText();

// Fills o from the command line (the program's name first); false with
// error set (possibly empty) when it is not one this program takes.
bool ParseOptions(const QStringList& args, Options& o, std::string& error);

// Pilot names must reach the saved file's name exactly as typed, whatever
// their encoding: each argument's bytes as the core takes them.
std::string Bytes(const QString& text);

// A command line's fault in the operator's language (text as marked with
// QT_TRANSLATE_NOOP("quorvel-download", ...)), with %1, %2... put in as the
// bytes the command line gave.
std::string FaultWords(const char* text, std::initializer_list<std::string> args = {});

}  // namespace quorvel::cli
