/*
 * Works out what the ledger records about a track file: its size and digest, how many B records it
 * has, when the first and last of them were, and a second digest over the B records alone.
 * ReadIgcFile loads the bytes under a size limit, ReadIgcFacts goes through them once line by
 * line, and TakeFileFacts copies the result into a ledger record. The date is carried from line to
 * line, so the lines' order matters.
 */
#include "ledger/igcfacts.h"

#include <chrono>

#include "fileio/freshread.h"
#include "ledger/record.h"
#include "ledger/sha256.h"

namespace quorvel {

namespace {

int Two(std::string_view text, std::size_t at) noexcept {
    if (at + 2 > text.size()) return -1;
    const char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

// "ddmmyy" at text[at] as days since 1970; nothing when it is no date.
std::optional<std::int64_t> DateAt(std::string_view text, std::size_t at) {
    const int d = Two(text, at), m = Two(text, at + 2), y = Two(text, at + 4);
    if (d < 0 || m < 0 || y < 0) return std::nullopt;
    using namespace std::chrono;
    // Two-digit years split at 80: 79 is 2079 and 80 is 1980, so "150626" is 2026-06-15.
    const year_month_day date{year{y < 80 ? 2000 + y : 1900 + y}, month{static_cast<unsigned>(m)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    return sys_days{date}.time_since_epoch().count();
}

// The date of a header or track date record: "HFDTEddmmyy",
// "HFDTEDATE:ddmmyy,nn" or "LVSKFDTETRACKDATE:ddmmyy".
std::optional<std::int64_t> RecordDate(std::string_view line) {
    // The bare HFDTE comes last since it also starts HFDTEDATE: lines; tried first, it would look
    // for digits in "DATE:" and find no date.
    for (const std::string_view prefix : {"HFDTEDATE:", "LVSKFDTETRACKDATE:", "HFDTE"}) {
        if (line.starts_with(prefix)) return DateAt(line, prefix.size());
    }
    return std::nullopt;
}

}  // namespace

IgcFacts ReadIgcFacts(std::string_view bytes) {
    IgcFacts facts;
    facts.bytes = bytes.size();
    facts.sha256 = Sha256Hex(bytes);
    Sha256 fixes;
    std::optional<std::int64_t> day;
    bool dated = false;  // a date record since the last fix
    int lastSecond = -1;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with('H') || line.starts_with('L')) {
            if (const auto date = RecordDate(line)) {
                day = date;
                dated = true;
            }
            continue;
        }
        if (!line.starts_with('B')) continue;
        // A B record counts and goes into the digest even when its time is unreadable or no date
        // is known yet; only the first and last fix need both.
        ++facts.fixes;
        fixes.Add(line);
        fixes.Add("\r\n");
        const int h = Two(line, 1), m = Two(line, 3), s = Two(line, 5);
        if (h < 0 || m < 0 || s < 0 || h > 23 || m > 59 || s > 59 || !day) continue;
        const int second = h * 3600 + m * 60 + s;
        // With no date record since the last timed fix, 23:59:59 (86399) followed by 00:00:01 (1)
        // moves to the next day; after one, the record's date already holds.
        if (!dated && lastSecond >= 0 && second < lastSecond) ++*day;
        dated = false;
        lastSecond = second;
        const CalTime t = *day * 86400 + second;
        if (!facts.firstFix) facts.firstFix = t;
        facts.lastFix = t;
    }
    facts.fixesSha256 = fixes.HexDigest();
    return facts;
}

std::error_code ReadIgcFile(const std::filesystem::path& file, IgcFacts& facts) {
    std::string bytes;
    if (const std::error_code error = ReadFreshFile(file, bytes, maxIgcFileBytes)) return error;
    facts = ReadIgcFacts(bytes);
    return {};
}

void TakeFileFacts(LedgerRecord& record, const IgcFacts& facts) {
    record.bytes = std::to_string(facts.bytes);
    record.sha256 = facts.sha256;
    record.fixes = std::to_string(facts.fixes);
    if (facts.firstFix) record.firstFixUtc = IsoUtc(*facts.firstFix);
    if (facts.lastFix) record.lastFixUtc = IsoUtc(*facts.lastFix);
    record.fixesSha256 = facts.fixesSha256;
}

}  // namespace quorvel
