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

// What one port records of the files its driver and its saves write.
class PortDesk {
public:
    // task: the task the save options name ("" when none): its window is
    // checked; else the newest flight.
    PortDesk(DeskRecorder& recorder, const TaskList& tasks, Clock& clock, std::string port, std::string task);

    // The download copy of a completed download (or "" when none was
    // written): returns the verdict's text to print.
    std::string Completed(const TMlrLogData& log, std::string_view copyFile, bool local);
    // A partial copy kept; returns the verdict's text.
    std::string PartialKept(const TMlrLogData& log, std::string_view file, bool local);
    // A save written for the selection's competitor, cut from source.
    void Saved(const TMlrLogData& log, std::string_view file, const SelectionState& selection,
               TextEncoding competitorEncoding, std::string_view source);

    // What is left to say of the last record: "" when it was written whole.
    const std::string& Trouble() const noexcept { return trouble_; }

private:
    void Said(const LedgerWrite& write);

    DeskRecorder& recorder_;
    const TaskList& tasks_;
    Clock& clock_;
    std::string port_;
    std::string task_;
    std::string trouble_;
};

// --day: prints the day of task (or of the task of the day) to out and
// returns the exit code: 0 when every competitor is accounted for, else
// exitNotAccounted; exitUsage (with the reason on err) when there is no such task;
// exitNoCompetitors (with the reason on err) when the logger list has none.
int RunDay(std::string task, const LoggerList& loggers, const TaskList& tasks, CalTime now, std::FILE* out,
           std::FILE* err);

}  // namespace quorvel::cli
