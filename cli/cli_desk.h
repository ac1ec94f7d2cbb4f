#pragma once
// The downloader's side of the day: each file it writes into the data folder
// goes into the ledger with the verdict of the track checks, which is also
// printed with the download's report; and --day prints the day of a task.
#include <cstdio>
#include <string>
#include <string_view>

#include "desk/deskrecord.h"
#include "download/interfaces.h"
#include "selection/selection.h"

namespace quorvel {
struct LoggerList;
struct TaskList;
}  // namespace quorvel

namespace quorvel::cli {

// The verdict as the downloader prints it: a line that sums it up ("Track
// check (task 03): no finding"), then a line per finding.
std::string VerdictText(const TrackVerdict& verdict, std::string_view what, bool local);

// --day: prints the day of task (or of the task of the day) to out and
// returns the exit code: 0 when every competitor is accounted for, else
// exitNotAccounted; exitUsage (with the reason on err) when there is no such task;
// exitNoCompetitors (with the reason on err) when the logger list has none.
int RunDay(std::string task, const LoggerList& loggers, const TaskList& tasks, CalTime now, std::FILE* out,
           std::FILE* err);

}  // namespace quorvel::cli
