#pragma once
// What the ledger says of an IGC file, read back from the file itself once
// it is written: the bytes on the disk are what a scorer receives.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "link/records.h"

namespace quorvel {

// A track of a few days at one fix a second is some tens of megabytes; a
// file far larger is no IGC file of ours.
inline constexpr std::size_t maxIgcFileBytes = 512u * 1024 * 1024;

struct IgcFacts {
    std::uintmax_t bytes = 0;
    std::string sha256;     // of the whole file
    std::size_t fixes = 0;  // B records
    std::optional<CalTime> firstFix;
    std::optional<CalTime> lastFix;
    // Of the B records alone, each as its text and CR LF: the same track in
    // two files (a copy and a save, or two versions) has the same value.
    std::string fixesSha256;
};

// The facts of an IGC file's bytes. A fix's date comes from the flight
// date record (HFDTE), the track date records (LVSKFDTETRACKDATE) and, in
// files without the latter, from a time of day that goes back past midnight.
IgcFacts ReadIgcFacts(std::string_view bytes);
std::error_code ReadIgcFile(const std::filesystem::path& file, IgcFacts& facts);

struct LedgerRecord;
// A ledger line's columns of its file: bytes, sha256, fixes, the first and
// last fix, fixes_sha256.
void TakeFileFacts(LedgerRecord& record, const IgcFacts& facts);

}  // namespace quorvel
