#pragma once
// Whether the folder already holds a track: the same fixes in an earlier
// file, decided from the files themselves so that it holds across restarts,
// stations and ports.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flightlog/filenames.h"
#include "flightlog/igc.h"
#include "flightlog/logdata.h"

namespace quorvel {

// The fix (B) records of an IGC text, in order, without their line ends.
std::vector<std::string> FixLines(std::string_view igcText);

// The fix records a file of range of log would hold, without line ends.
std::vector<std::string> FixLinesOf(const TMlrLogData& log, IgcRange range);

// The bare name of a file in folder whose name passes matches and whose fix
// records are exactly fixes; nothing when there is none (or fixes is empty).
// A file that the folder's hints (below) rule out is not read.
std::optional<std::string> FindSameFixes(const std::filesystem::path& folder,
                                         const std::function<bool(std::string_view)>& matches,
                                         const std::vector<std::string>& fixes);

// What a record of the folder's files says without reading them: false when
// the file of this name and size is known to hold other fixes than those
// asked for, true when it may hold them (or nothing is known of it). A first
// filter only: a file that may hold them is read, and decides.
using FixesFilter = std::function<bool(std::string_view name, std::uintmax_t bytes)>;
// The filter for fixes (as FixLines gives them).
using FixesHints = std::function<FixesFilter(const std::vector<std::string>& fixes)>;

// While it lives, FindSameFixes in folder asks hints first. The day's ledger
// of a folder holds one, so that a check reads only the files its records
// do not rule out; the last one made for a folder is asked.
class FolderFixesHints {
public:
    FolderFixesHints(const std::filesystem::path& folder, FixesHints hints);
    ~FolderFixesHints();
    FolderFixesHints(const FolderFixesHints&) = delete;
    FolderFixesHints& operator=(const FolderFixesHints&) = delete;

private:
    std::string folder_;
    unsigned long long id_;
};

// Names of the whole download copies of a logger (never partial copies).
std::function<bool(std::string_view)> CopiesOf(std::string_view serialNumber);

// Names of the saves of a competitor and task, any version and pilot names.
std::function<bool(std::string_view)> SavesOf(std::string_view competitorId, std::string_view taskNumber,
                                              const NameEncodings& encodings);

}  // namespace quorvel
