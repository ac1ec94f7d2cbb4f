#pragma once
// One line of the day's ledger: a file this program wrote into the data
// folder, or an operator's mark on a competitor. Every field is text as it
// goes into downloads.csv; empty where a column does not apply.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "link/records.h"

namespace quorvel {

// Export: a save handed to a scoring program, copied byte for byte under
// the program's name (file: where it went; source: the save).
enum class LedgerKind { Copy, Partial, Save, Mark, Export };

// "copy", "partial", "save", "mark", "export".
std::string_view KindText(LedgerKind kind) noexcept;
std::optional<LedgerKind> ParseKind(std::string_view text) noexcept;

struct LedgerRecord {
    std::string timeUtc;  // ISO 8601, "2026-06-15T10:15:02Z"
    std::string station;
    std::string program;  // "quorvel" or "quorvel-download"
    std::string port;
    std::string loggerSerial;
    std::string loggerType;
    std::string firmware;
    std::string competitorId;
    std::string pilot;  // UTF-8
    LedgerKind kind = LedgerKind::Copy;
    std::string task;
    std::string version;
    std::string file;
    std::string bytes;
    std::string sha256;
    std::string fixes;
    std::string firstFixUtc;
    std::string lastFixUtc;
    std::string fixesSha256;
    std::string source;
    std::string checks;  // findings, ';'-separated
    std::string note;

    bool operator==(const LedgerRecord&) const = default;
};

inline constexpr std::size_t ledgerColumns = 22;
using LedgerRow = std::array<std::string, ledgerColumns>;

// The column names, in the order of the columns.
extern const std::array<std::string_view, ledgerColumns> ledgerColumnNames;

LedgerRow ToRow(const LedgerRecord& record);
// Calls fn on each text field of the record (every column but the kind).
template <typename Fn>
void ForEachText(LedgerRecord& r, Fn&& fn) {
    for (std::string* field :
         {&r.timeUtc,  &r.station,      &r.program, &r.port,        &r.loggerSerial, &r.loggerType,
          &r.firmware, &r.competitorId, &r.pilot,   &r.task,        &r.version,      &r.file,
          &r.bytes,    &r.sha256,       &r.fixes,   &r.firstFixUtc, &r.lastFixUtc,   &r.fixesSha256,
          &r.source,   &r.checks,       &r.note})
        fn(*field);
}
// Nothing when the kind column holds no kind.
std::optional<LedgerRecord> FromRow(const LedgerRow& row);

// t as ISO 8601 in UTC with seconds and a "Z": "2026-06-15T10:15:02Z".
std::string IsoUtc(CalTime t);
// The time of an IsoUtc text; nothing for any other text.
std::optional<CalTime> ParseIsoUtc(std::string_view text) noexcept;

}  // namespace quorvel
