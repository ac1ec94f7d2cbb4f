/*
 * Turns ledger records into journal lines and back, each line closed by a short SHA-256 check.
 * Writing cleans the fields first, and reading accepts a line only if formatting the parsed record
 * again gives the same text, so both directions share RowText, Check and the cleaning and must
 * change together. ReadJournalText applies this to a journal's whole bytes and counts what it
 * refuses.
 */
#include "ledger/journal.h"

#include "fileio/nametext.h"
#include "ledger/csv.h"
#include "ledger/sha256.h"

namespace quorvel {

namespace {

bool Plain(std::string_view field) noexcept {
    for (const char c : field) {
        if (c < 0x20 || c == 0x7F) return false;  // negative: bytes from 0x80 on
    }
    return true;
}

void CleanField(std::string& field) {
    // Nearly every field is printable ASCII and stays as it is.
    if (Plain(field)) return;
    // Converting comes before blanking, so the loop sees the converted text and blanks the control
    // characters in that.
    std::string text = NameText(field, DetectEncoding(field));
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    field = std::move(text);
}

std::string RowText(const LedgerRow& row) {
    std::string line;
    line.reserve(512);
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) line += ',';
        AppendCsvField(line, row[i]);
    }
    return line;
}

std::string Check(std::string_view text) { return Sha256Hex(text).substr(0, journalCheckDigits); }

}  // namespace

LedgerRecord CleanRecord(const LedgerRecord& record) {
    LedgerRecord clean = record;
    ForEachText(clean, CleanField);
    return clean;
}

std::string FormatJournalLine(const LedgerRecord& record) {
    std::string line = RowText(ToRow(CleanRecord(record)));
    line += ',';
    // The check covers the row without the comma just added, the same span ParseJournalLine cuts
    // off as text.
    line += Check(line.substr(0, line.size() - 1));
    line += "\r\n";
    return line;
}

std::optional<LedgerRecord> ParseJournalLine(std::string_view line) {
    if (line.size() < journalCheckDigits + 1) return std::nullopt;
    // The size test above keeps this subtraction from wrapping: with 8 digits and a comma, a line
    // under 9 bytes is refused.
    const std::string_view text = line.substr(0, line.size() - journalCheckDigits - 1);
    if (line[text.size()] != ',' || line.substr(text.size() + 1) != Check(text)) return std::nullopt;
    const std::optional<std::vector<std::string>> fields = ParseCsvLine(text);
    if (!fields || fields->size() != ledgerColumns) return std::nullopt;
    LedgerRow row;
    bool plain = true;
    for (std::size_t i = 0; i < ledgerColumns; ++i) {
        row[i] = std::move((*fields)[i]);
        plain = plain && Plain(row[i]);
    }
    std::optional<LedgerRecord> record = FromRow(row);
    if (!record) return std::nullopt;
    // Only the writer's own form: cleaned fields, quoted where needed and
    // nowhere else. Anything else was not written by a ledger. Plain fields
    // are clean as they are, and the row is the record's.
    const std::string canonical = plain ? RowText(row) : RowText(ToRow(CleanRecord(*record)));
    if (canonical != text) return std::nullopt;
    return record;
}

JournalText ReadJournalText(std::string_view bytes) {
    JournalText journal;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // Bytes after the last LF may be a line still being written, so they set a flag and are
        // not counted as damaged.
        if (end == std::string_view::npos) {
            journal.unfinished = true;
            break;
        }
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (std::optional<LedgerRecord> record = ParseJournalLine(line))
            journal.records.push_back(std::move(*record));
        else
            ++journal.damaged;
    }
    return journal;
}

}  // namespace quorvel
