#pragma once
// The one way a front end records what it wrote into the data folder: the
// download copy, a partial copy, a save and an operator's mark, each as one
// ledger line with the logger's and the competitor's facts and the verdict
// of the track checks. The window and the downloader both record through
// here, so that a scorer cannot tell their lines apart but by the program.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flightlog/filenames.h"
#include "flightlog/logdata.h"
#include "ledger/ledger.h"
#include "trackchecks/trackchecks.h"

namespace quorvel {

struct TaskList;

// The window the task list gives task; nothing when it gives none (a task
// not listed, or a window without a valid start or finish).
std::optional<CheckWindow> TaskCheckWindow(const TaskList& tasks, std::string_view task);

// The verdict of what a pilot brings: the segments task's window selects
// when the list gives it one, else the newest flight.
TrackVerdict VerdictFor(const TMlrLogData& log, const TaskList& tasks, std::string_view task, CalTime now);

// The logger as it identified itself, on port.
LoggerFacts LoggerFactsOf(const TMlrLogData& log, std::string_view port);

// Who a save was for, as the front end holds the bytes, and the tasks it may
// have been saved for (the pages' tasks): the save's own name says which.
struct SaveWho {
    std::string competitorId;
    std::string pilotNames;
    std::vector<std::string> tasks;
    NameEncodings encodings;
};

class DeskRecorder {
public:
    // station: this computer's name; program: programWindow or programDownloader.
    DeskRecorder(std::filesystem::path folder, std::string program, std::string station = StationName());

    // A download copy (partial: what an incomplete transfer brought) just
    // written under file, with the checks of the track it holds.
    LedgerWrite Copy(const TMlrLogData& log, std::string_view file, bool partial, std::string_view port,
                     const TrackVerdict& verdict, CalTime now);
    // A save just written under file, cut from the download copy source;
    // checked for the window of the task its name carries.
    LedgerWrite Save(const TMlrLogData& log, std::string_view file, const SaveWho& who, const TaskList& tasks,
                     std::string_view port, std::string_view source, CalTime now);
    // An operator's mark on a competitor for a task (pilot: UTF-8).
    LedgerWrite Mark(std::string_view competitorId, std::string_view pilot, std::string_view task,
                     MarkKind mark, std::string_view who, CalTime now);
    // For a timer: writes what could not be written before.
    LedgerWrite CatchUp() { return ledger_.CatchUp(); }
    bool Owed() const noexcept { return ledger_.Pending() > 0 || ledger_.ExportOwed(); }

    Ledger& Book() noexcept { return ledger_; }
    const Ledger& Book() const noexcept { return ledger_; }
    const std::string& Station() const noexcept { return station_; }

private:
    std::string station_;
    Ledger ledger_;
};

// What the operator is told of a record that is not complete yet ("" when it
// is): the cause and that nothing is lost.
std::string LedgerWriteText(const LedgerWrite& write);

}  // namespace quorvel
