#pragma once
// --export-task: the task's saves handed to a scoring program, then the end.
#include <QCommandLineParser>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "export/export.h"

namespace quorvel {
struct LoggerList;
struct TaskList;
}  // namespace quorvel

namespace quorvel::cli {

struct Options;

struct ExportCommand {
    std::string task;
    quorvel::ScoringProgram program = quorvel::ScoringProgram::Fs;
    // Absolute, from where the program started: the data folder is entered
    // before they are used.
    std::optional<std::filesystem::path> fsdb;
    std::optional<std::filesystem::path> to;
};

// The options that go with --export-task (--for, --fsdb, --to, --data),
// from a parser that has read them; false with error set for any other.
bool ParseExportOptions(const QCommandLineParser& parser, Options& o, std::string& error);

// Exports the task from the data folder (the current directory) and prints
// the summary; 0 when every competitor is exported or marked, else
// exitNotAccounted; exitUsage when nothing could be exported at all.
int RunExport(const ExportCommand& command, const quorvel::LoggerList& loggers,
              const quorvel::TaskList& tasks, quorvel::CalTime now, std::FILE* out, std::FILE* err);

}  // namespace quorvel::cli
