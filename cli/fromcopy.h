#pragma once
// The downloader's save from a download copy: the flight is read back from
// the copy instead of a logger, shown as after a download and saved as the
// save options ask, with no port opened.
#include <filesystem>
#include <optional>
#include <string>

#include "cli/ledgercache.h"
#include "cli/options.h"
#include "flightlog/igcfiles.h"

namespace quorvel {
struct LoggerList;
struct TaskList;
}  // namespace quorvel

namespace quorvel::cli {

struct CopySave {
    int exitCode = 0;
    // The copy's bare name: what the save was made from.
    std::string copyName;
    // What the writer did; nothing when it was not asked to write.
    std::optional<IgcSaveResult> saved;
};

// Reads the copy at path and saves from it into the data folder (current)
// for the logger's competitor, as opt.save asks, with the copy's transfer
// time: the save the live download would have made then. The report of the
// flight and the save's status line go to stdout, why nothing was saved to
// stderr; a copy that is not read whole, and every save refused or failed,
// end with exitSave. listing: the data folder as the run found it.
CopySave SaveFromCopy(const Options& opt, const std::filesystem::path& path, const LoggerList& loggers,
                      const TaskList& tasks, const StartListing& listing);

}  // namespace quorvel::cli
