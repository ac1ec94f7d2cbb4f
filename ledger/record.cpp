/*
 * Turns ledger records into rows of text columns and back, and calendar seconds into ISO 8601 UTC
 * text and back. ToRow and FromRow work by column position, so they and the column names must keep
 * one shared order. The kind is the only column translated on the way; the other fields pass
 * through as text, unchecked. Both parsers answer bad input with an empty optional, not an
 * exception.
 */
#include "ledger/record.h"

#include <chrono>
#include <cstdio>

namespace quorvel {

namespace {

// Indexed by the enumerator's value: KindText casts the kind to an index and ParseKind casts the
// index back, so the order must follow LedgerKind.
constexpr std::array<std::string_view, 5> kindTexts = {"copy", "partial", "save", "mark", "export"};

// Digits at text[at, at + n) as a number; -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t n) noexcept {
    // Does no bounds check: the caller must know that text reaches at + n. "15" gives 1, then 1 *
    // 10 + 5 = 15.
    int value = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

const std::array<std::string_view, ledgerColumns> ledgerColumnNames = {
    "time_utc",     "station",       "program", "port",  "logger_serial", "logger_type",
    "firmware",     "competitor_id", "pilot",   "kind",  "task",          "version",
    "file",         "bytes",         "sha256",  "fixes", "first_fix_utc", "last_fix_utc",
    "fixes_sha256", "source",        "checks",  "note"};

std::string_view KindText(LedgerKind kind) noexcept { return kindTexts[static_cast<std::size_t>(kind)]; }

// The match is exact, so "Copy" or an empty text yields nothing.
std::optional<LedgerKind> ParseKind(std::string_view text) noexcept {
    for (std::size_t i = 0; i < kindTexts.size(); ++i) {
        if (kindTexts[i] == text) return static_cast<LedgerKind>(i);
    }
    return std::nullopt;
}

LedgerRow ToRow(const LedgerRecord& r) {
    return {r.timeUtc,    r.station,     r.program,      r.port,        r.loggerSerial,
            r.loggerType, r.firmware,    r.competitorId, r.pilot,       std::string(KindText(r.kind)),
            r.task,       r.version,     r.file,         r.bytes,       r.sha256,
            r.fixes,      r.firstFixUtc, r.lastFixUtc,   r.fixesSha256, r.source,
            r.checks,     r.note};
}

std::optional<LedgerRecord> FromRow(const LedgerRow& row) {
    // Column 9, counted from 0, is the kind; it is parsed first because a row without a known kind
    // makes no record.
    const std::optional<LedgerKind> kind = ParseKind(row[9]);
    if (!kind) return std::nullopt;
    LedgerRecord r;
    r.timeUtc = row[0];
    r.station = row[1];
    r.program = row[2];
    r.port = row[3];
    r.loggerSerial = row[4];
    r.loggerType = row[5];
    r.firmware = row[6];
    r.competitorId = row[7];
    r.pilot = row[8];
    r.kind = *kind;
    r.task = row[10];
    r.version = row[11];
    r.file = row[12];
    r.bytes = row[13];
    r.sha256 = row[14];
    r.fixes = row[15];
    r.firstFixUtc = row[16];
    r.lastFixUtc = row[17];
    r.fixesSha256 = row[18];
    r.source = row[19];
    r.checks = row[20];
    r.note = row[21];
    return r;
}

std::string IsoUtc(CalTime t) {
    using namespace std::chrono;
    const sys_seconds at{seconds{t}};
    // floor, not truncation, keeps the clock part non-negative before 1970: -1 becomes
    // 1969-12-31T23:59:59Z.
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss clock{at - day};
    char text[48];
    const int n =
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                      static_cast<int>(clock.seconds().count()));
    return std::string(text, static_cast<std::size_t>(n));
}

std::optional<CalTime> ParseIsoUtc(std::string_view text) noexcept {
    // yyyy-mm-ddThh:mm:ssZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    // The length test above keeps these fixed offsets inside the text.
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    // A second of 60 is refused, so leap seconds have no value here.
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0 || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Catches what the digits alone allow, such as month 13 or February 30.
    if (!date.ok()) return std::nullopt;
    // 1970-01-02T01:01:01Z gives 86400 + 3600 + 60 + 1 = 90061.
    return sys_days{date}.time_since_epoch().count() * 86400 + h * 3600 + mi * 60 + s;
}

}  // namespace quorvel
