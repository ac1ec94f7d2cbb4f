#pragma once
// Whether the folder already holds a track: the same fixes in an earlier
// file, decided from the files themselves so that it holds across restarts,
// stations and ports.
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
std::optional<std::string> FindSameFixes(const std::filesystem::path& folder,
                                         const std::function<bool(std::string_view)>& matches,
                                         const std::vector<std::string>& fixes);

// Names of the whole download copies of a logger (never partial copies).
std::function<bool(std::string_view)> CopiesOf(std::string_view serialNumber);

// Names of the saves of a competitor and task, any version and pilot names.
std::function<bool(std::string_view)> SavesOf(std::string_view competitorId, std::string_view taskNumber,
                                              const NameEncodings& encodings);

}  // namespace quorvel
