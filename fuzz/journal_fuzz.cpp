// Journals as other stations, other programs or a damaged disk left them.
// Reading takes any bytes; every record read, written again, is the very
// line it was read from; and records built from any bytes come back from
// their lines as the writer cleaned them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "ledger/journal.h"

namespace {

using quorvel::FormatJournalLine;
using quorvel::JournalText;
using quorvel::LedgerRecord;
using quorvel::ReadJournalText;

// The lines of text with their line ends (LF, or CR LF) taken off; a last
// line without an LF is not one.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end + 1);
    }
    return lines;
}

void CheckRead(std::string_view text) {
    const JournalText read = ReadJournalText(text);
    const std::vector<std::string_view> lines = Lines(text);
    std::size_t empty = 0;
    for (const std::string_view line : lines) empty += line.empty();
    FUZZ_CHECK(read.records.size() + read.damaged + empty == lines.size());
    // Each record is a line of the input, in order, written back as it was.
    std::string written;
    std::size_t at = 0;
    for (const LedgerRecord& record : read.records) {
        const std::string line = FormatJournalLine(record);
        FUZZ_CHECK(line.size() >= 2 && line.ends_with("\r\n"));
        const std::string_view body = std::string_view(line).substr(0, line.size() - 2);
        while (at < lines.size() && lines[at] != body) ++at;
        FUZZ_CHECK(at < lines.size());
        ++at;
        written += line;
    }
    const JournalText again = ReadJournalText(written);
    FUZZ_CHECK(again.records == read.records);
    FUZZ_CHECK(again.damaged == 0 && !again.unfinished);
}

// A record whose 22 fields are the input cut at each 0x00 (the kind from the
// first byte): its line reads back as the record cleaned. A record is a few
// hundred bytes; the first kilobyte says all a longer input would.
void CheckWrite(std::string_view text) {
    if (text.empty()) return;
    text = text.substr(0, 1024);
    LedgerRecord record;
    record.kind = static_cast<quorvel::LedgerKind>(static_cast<unsigned char>(text.front()) % 4);
    text.remove_prefix(1);
    quorvel::LedgerRow row = quorvel::ToRow(record);
    for (std::size_t column = 0; column < row.size() && !text.empty(); ++column) {
        if (column == 9) continue;  // the kind is chosen above
        const std::size_t end = text.find('\0');
        row[column].assign(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    row[9] = std::string(quorvel::KindText(record.kind));
    record = *quorvel::FromRow(row);
    const std::string line = FormatJournalLine(record);
    FUZZ_CHECK(line.find('\n') == line.size() - 1);
    const JournalText read = ReadJournalText(line);
    FUZZ_CHECK(read.records.size() == 1 && read.damaged == 0);
    FUZZ_CHECK(read.records.front() == quorvel::CleanRecord(record));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRead(text);
    CheckWrite(text);
    return 0;
}
