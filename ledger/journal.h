#pragma once
// A station's journal: the ledger's records in the order the station made
// them, one line each. Journals are read by every station (a shared folder,
// other programs, other versions), so the reader takes nothing on trust: a
// line counts only when it is whole and exactly as a writer makes it.
//
// A line is the record's 22 fields as CSV, a comma, and a check (the first 8
// hex digits of the SHA-256 of what precedes it), then CR LF:
//     2026-06-15T10:15:02Z,desk-1,quorvel,...,,3f2a9c01\r\n
// A writer killed in the middle of a line leaves a line that fails its
// check whether or not a later write ends it, so a half line is never taken.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/record.h"

namespace quorvel {

inline constexpr std::size_t journalCheckDigits = 8;
// A journal holds a line per file written, a few hundred a day; one far
// larger is no journal of ours.
inline constexpr std::size_t maxJournalBytes = 64u * 1024 * 1024;

// The record as a field may hold it in a journal: valid UTF-8 (bytes that
// are not are read as the Western code page), with every control character
// (a line end or a tab among them) a blank.
LedgerRecord CleanRecord(const LedgerRecord& record);

// The journal line of a record, CR LF included. The record is cleaned first.
std::string FormatJournalLine(const LedgerRecord& record);

// The record of one line (without its line end; a CR before the LF is part
// of the line end); nothing when the line is not exactly what
// FormatJournalLine makes of some record.
std::optional<LedgerRecord> ParseJournalLine(std::string_view line);

struct JournalText {
    std::vector<LedgerRecord> records;  // in the journal's order
    std::size_t damaged = 0;            // whole lines that were not taken
    bool unfinished = false;            // a last line without its line end, skipped
};

// Every record of a journal's bytes. Empty lines are skipped silently.
JournalText ReadJournalText(std::string_view bytes);

}  // namespace quorvel
