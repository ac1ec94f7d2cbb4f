#pragma once
// What downloads.csv holds, kept for the next writer: how far it took each
// journal (and which file each was), its newest record's place, and the
// export's size, last row and file to know it again. A program that starts (a downloader run once per logger)
// takes up from here and appends the new rows instead of reading every
// journal and writing the whole export again. It is only a shortcut: an
// export or a journal that is not as it says sends the writer the long way.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fileio/freshread.h"
#include "ledger/journalset.h"

namespace quorvel {

// ".downloads.csv.quorvel-index", beside downloads.csv.
inline constexpr const char* exportIndexFileName = ".downloads.csv.quorvel-index";

struct ExportIndex {
    std::uint64_t bytes = 0;    // downloads.csv's size
    std::string lastRowSha256;  // of its last line (the header when no row), CR LF included
    std::size_t lastRowBytes = 0;
    FileIdentity identity;  // downloads.csv's
    std::vector<JournalSet::Mark> marks;
    std::optional<JournalSet::End> end;
};

std::string FormatExportIndex(const ExportIndex& index);
// Nothing when the text is not one FormatExportIndex made.
std::optional<ExportIndex> ParseExportIndex(std::string_view text);

}  // namespace quorvel
