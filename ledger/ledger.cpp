#include "ledger/ledger.h"

#ifdef _WIN32
#include <cstdlib>
#else
#include <unistd.h>
#endif

#include <algorithm>

#include "fileio/fileio.h"
#include "fileio/freshread.h"
#include "fileio/nametext.h"
#include "fileio/sharedlock.h"
#include "ledger/append.h"
#include "ledger/csv.h"
#include "ledger/igcfacts.h"

namespace quorvel {

namespace {

constexpr std::string_view journalPrefix = "downloads-";
constexpr std::string_view journalSuffix = ".journal";
constexpr std::size_t maxNamePart = 64;
// A journal holds a line per file written, a few hundred a day.
constexpr std::size_t maxJournalBytes = 64u * 1024 * 1024;

bool NameCharacter(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

std::string NamePart(std::string_view text, std::string_view fallback) {
    std::string part;
    for (const char c : text.substr(0, maxNamePart)) part += NameCharacter(c) ? c : '_';
    if (part.empty()) part = fallback;
    if (part.front() == '.') part.front() = '_';
    // Windows drops a trailing dot.
    if (part.back() == '.') part.back() = '_';
    return part;
}

}  // namespace

std::string StationName() {
    std::string name;
#ifdef _WIN32
    if (const char* computer = std::getenv("COMPUTERNAME")) name = computer;
#else
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) name = host;
#endif
    return name.empty() ? "station" : name;
}

std::string JournalFileName(std::string_view station, std::string_view program) {
    return std::string(journalPrefix) + NamePart(station, "station") + "-" + NamePart(program, "program") +
           std::string(journalSuffix);
}

bool IsJournalFileName(std::string_view name) noexcept {
    if (!name.starts_with(journalPrefix) || !name.ends_with(journalSuffix)) return false;
    name.remove_prefix(journalPrefix.size());
    name.remove_suffix(journalSuffix.size());
    if (name.size() < 3 || name.front() == '.' || name.back() == '.') return false;
    return std::all_of(name.begin(), name.end(), NameCharacter) && name.find('-') != std::string_view::npos;
}

std::string MarkNote(MarkKind mark, std::string_view who) {
    std::string note = mark == MarkKind::Absent      ? "absent"
                       : mark == MarkKind::DidNotFly ? "did not fly"
                                                     : "taken back";
    if (!who.empty()) note += " by " + std::string(who);
    return note;
}

MarkKind ParseMarkNote(std::string_view note) noexcept {
    const auto says = [&](std::string_view text) {
        return note == text || (note.starts_with(text) && note.substr(text.size()).starts_with(" by "));
    };
    if (says("absent")) return MarkKind::Absent;
    if (says("did not fly")) return MarkKind::DidNotFly;
    return MarkKind::TakenBack;
}

CompetitorFacts SaveCompetitorFacts(const IgcHeader& header, std::string_view fileName,
                                    const NameEncodings& encodings) {
    CompetitorFacts facts{
        header.competitorId, NameText(header.pilotNames, encodings.competitor), header.taskNumber, {}};
    for (const char version : saveVersions) {
        if (SaveRangeFileName(header.competitorId, header.taskNumber, version, header.pilotNames,
                              encodings) == fileName) {
            facts.version = std::string(1, version);
            break;
        }
    }
    return facts;
}

Ledger::Ledger(std::filesystem::path folder, std::string station, std::string program)
    : folder_(std::move(folder)),
      station_(std::move(station)),
      program_(std::move(program)),
      journalName_(JournalFileName(station_, program_)) {}

std::filesystem::path Ledger::JournalPath() const { return folder_ / Utf8Path(journalName_); }

LedgerWrite Ledger::Record(LedgerRecord record) {
    record.station = station_;
    record.program = program_;
    pending_.push_back(FormatJournalLine(record));
    exportOwed_ = true;
    const std::error_code journal = Append();
    const std::error_code exported = Export();
    return Result(journal, exported);
}

LedgerWrite Ledger::RecordFile(LedgerKind kind, const std::string& file, const LoggerFacts& logger,
                               const CompetitorFacts& competitor, std::string_view source,
                               std::string_view checks, CalTime now) {
    LedgerRecord record;
    record.timeUtc = IsoUtc(now);
    record.port = logger.port;
    record.loggerSerial = logger.serial;
    record.loggerType = logger.type;
    record.firmware = logger.firmware;
    record.competitorId = competitor.competitorId;
    record.pilot = competitor.pilot;
    record.kind = kind;
    record.task = competitor.task;
    record.version = competitor.version;
    record.file = file;
    record.source = source;
    record.checks = checks;
    IgcFacts facts;
    if (const std::error_code error = ReadIgcFile(folder_ / Utf8Path(file), facts)) {
        record.note = WithCause("not read back", error);
    } else {
        record.bytes = std::to_string(facts.bytes);
        record.sha256 = facts.sha256;
        record.fixes = std::to_string(facts.fixes);
        if (facts.firstFix) record.firstFixUtc = IsoUtc(*facts.firstFix);
        if (facts.lastFix) record.lastFixUtc = IsoUtc(*facts.lastFix);
        record.fixesSha256 = facts.fixesSha256;
    }
    return Record(std::move(record));
}

LedgerWrite Ledger::Mark(const CompetitorFacts& competitor, MarkKind mark, std::string_view who,
                         CalTime now) {
    LedgerRecord record;
    record.timeUtc = IsoUtc(now);
    record.kind = LedgerKind::Mark;
    record.competitorId = competitor.competitorId;
    record.pilot = competitor.pilot;
    record.task = competitor.task;
    record.note = MarkNote(mark, who);
    return Record(std::move(record));
}

LedgerWrite Ledger::CatchUp() {
    const std::error_code journal = pending_.empty() ? std::error_code{} : Append();
    const std::error_code exported = exportOwed_ ? Export() : std::error_code{};
    return Result(journal, exported);
}

std::vector<LedgerRecord> Ledger::HeldRecords() const {
    std::vector<LedgerRecord> records;
    for (const std::string& line : pending_) {
        std::string_view text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        if (auto record = ParseJournalLine(text)) records.push_back(std::move(*record));
    }
    return records;
}

LedgerWrite Ledger::Result(std::error_code journal, std::error_code exported) const {
    return {journal, exported, pending_.size()};
}

std::error_code Ledger::Append() {
    // One writer at a time per journal: two programs of one name on one
    // computer (or two computers of one name) share it.
    const std::filesystem::path journal = JournalPath();
    SharedLock lock;
    if (const std::error_code error =
            lock.Acquire(LockFileFor(journal), journalLockPatience, journalLockStale))
        return error;
    std::size_t written = 0;
    const std::error_code error = AppendLines(journal, pending_, written);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(written));
    return error;
}

std::error_code Ledger::Export() {
    const std::filesystem::path file = folder_ / exportFileName;
    SharedLock lock;
    if (const std::error_code error = lock.Acquire(LockFileFor(file), exportLockPatience, exportLockStale))
        return error;
    JournalsRead read = ReadJournals(folder_);
    // Lines this station still holds belong in the export all the same.
    for (LedgerRecord& record : HeldRecords()) read.records.push_back(std::move(record));
    SortRecords(read.records);
    const std::error_code error = ReplaceAtomically(file, FormatExport(read.records));
    exportOwed_ = static_cast<bool>(error);
    return error;
}

JournalsRead ReadJournals(const std::filesystem::path& folder) {
    JournalsRead read;
    std::vector<std::filesystem::path> journals;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = PathText(it->path().filename());
        if (IsJournalFileName(name)) journals.push_back(it->path());
    }
    if (error) read.unreadable.push_back(WithCause(PathText(folder), error));
    std::sort(journals.begin(), journals.end());
    for (const std::filesystem::path& journal : journals) {
        std::string bytes;
        if (const std::error_code cause = ReadFreshFile(journal, bytes, maxJournalBytes)) {
            read.unreadable.push_back(WithCause(PathText(journal.filename()), cause));
            continue;
        }
        JournalText text = ReadJournalText(bytes);
        read.damaged += text.damaged;
        if (text.damaged > 0) read.damagedIn.emplace_back(PathText(journal.filename()), text.damaged);
        std::move(text.records.begin(), text.records.end(), std::back_inserter(read.records));
    }
    SortRecords(read.records);
    return read;
}

void SortRecords(std::vector<LedgerRecord>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const LedgerRecord& a, const LedgerRecord& b) { return a.timeUtc < b.timeUtc; });
    // Equal records share their time, so they are neighbours within a run
    // of one time; a run is short.
    std::vector<LedgerRecord> once;
    once.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        bool seen = false;
        for (std::size_t j = i; j-- > 0 && records[j].timeUtc == records[i].timeUtc;) {
            if (records[j] == records[i]) {
                seen = true;
                break;
            }
        }
        if (!seen) once.push_back(records[i]);
    }
    records = std::move(once);
}

std::string FormatExport(const std::vector<LedgerRecord>& records) {
    std::string text;
    for (std::size_t i = 0; i < ledgerColumnNames.size(); ++i) {
        if (i > 0) text += ',';
        text += ledgerColumnNames[i];
    }
    text += "\r\n";
    for (const LedgerRecord& record : records) {
        const LedgerRow row = ToRow(record);
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            AppendCsvField(text, row[i]);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace quorvel
