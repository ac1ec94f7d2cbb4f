/*
 * Carries ledger records to the station's journal and from the folder's journals into the export.
 * Submit queues each job; Write, on the worker's thread once WriteOffThread has started one and
 * else on the caller's, turns jobs into lines, appends them to the journal, brings the export up
 * to date and indexes files for the same-fixes check. What fails stays in pending_ or exportOwed_
 * for the next write. mutex_ guards the queues and is released during file work. The export grows
 * by its new rows where exported_ still describes the file, and is rebuilt from the journals
 * otherwise.
 */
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
#include "ledger/exportindex.h"
#include "ledger/igcfacts.h"
#include "ledger/journal.h"
#include "ledger/sha256.h"

namespace quorvel {

namespace {

constexpr std::string_view journalPrefix = "downloads-";
constexpr std::string_view journalSuffix = ".journal";
constexpr std::size_t maxNamePart = 64;

bool NameCharacter(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

// Keeps the first 64 bytes and puts '_' for each byte outside the plain set, so "desk 1" becomes
// "desk_1". With a fallback that is not empty, the part has at least one character and no dot at
// either end, as IsJournalFileName demands.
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

// The reverse of MarkNote: the words must be the whole note or be followed by " by ", so
// "absentees" is not Absent. Whatever is not recognised, an empty note included, reads as
// TakenBack.
MarkKind ParseMarkNote(std::string_view note) noexcept {
    const auto says = [&](std::string_view text) {
        return note == text || (note.starts_with(text) && note.substr(text.size()).starts_with(" by "));
    };
    if (says("absent")) return MarkKind::Absent;
    if (says("did not fly")) return MarkKind::DidNotFly;
    return MarkKind::TakenBack;
}

// The version is not read out of the name but found by building the file name for each version and
// comparing; when none matches, version stays empty.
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
      journalName_(JournalFileName(station_, program_)),
      journals_(folder_) {
    hints_ = std::make_unique<FolderFixesHints>(
        folder_, [known = known_](const std::vector<std::string>& fixes) -> FixesFilter {
            // Each line is hashed with CR LF, as ReadIgcFacts does for fixesSha256; the two
            // digests can only be compared while both use the same form.
            Sha256 digest;
            for (const std::string& line : fixes) {
                digest.Add(line);
                digest.Add("\r\n");
            }
            // True means the file has to be read. The lambdas hold known, not the Ledger, and lock
            // its own mutex, so a filter does not need mutex_.
            return [known, hash = digest.HexDigest()](std::string_view name, std::uintmax_t bytes) {
                const std::lock_guard lock(known->mutex);
                const auto it = known->files.find(std::string(name));
                // A file not recorded, or changed since, is read.
                if (hash.empty() || it == known->files.end() || it->second.first != std::to_string(bytes))
                    return true;
                return it->second.second == hash;
            };
        });
}

// Takes in only the records added since the last call, as long as the order has not changed;
// otherwise it starts from the first one. Rows are taken in order, so a file recorded twice keeps
// its later size and digest.
void Ledger::IndexFiles() {
    const std::vector<SharedRecord>& records = journals_.Records();
    const std::lock_guard lock(known_->mutex);
    if (indexedOrder_ != journals_.Order() || indexed_ > records.size()) {
        known_->files.clear();
        indexed_ = 0;
        indexedOrder_ = journals_.Order();
    }
    for (; indexed_ < records.size(); ++indexed_) {
        const LedgerRecord& r = *records[indexed_];
        if (r.kind == LedgerKind::Mark || r.file.empty() || r.bytes.empty() || r.fixesSha256.empty())
            continue;
        known_->files[r.file] = {r.bytes, r.fixesSha256};
    }
}

std::filesystem::path Ledger::JournalPath() const { return folder_ / Utf8Path(journalName_); }

Ledger::~Ledger() {
    hints_.reset();
    if (!worker_) return;
    {
        const std::lock_guard lock(mutex_);
        // Setting stop under the mutex keeps the worker from missing it between testing its
        // condition and going to sleep. The join lasts until the queue is written.
        worker_->stop = true;
    }
    worker_->wake.notify_all();
    worker_->thread.join();
}

// A second call does nothing, its callback included. Work calls the callback on the worker's
// thread after each write, without mutex_, so it may ask LastWrite or Pending.
void Ledger::WriteOffThread(std::function<void()> written) {
    if (worker_) return;
    worker_ = std::make_unique<Worker>();
    worker_->written = std::move(written);
    worker_->thread = std::thread([this] { Work(); });
    // The journals are read at once, so that the same-fixes check knows the
    // folder's files before the first record.
    (void)CatchUp();
}

void Ledger::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        worker_->wake.wait(lock, [this] { return worker_->stop || !queue_.empty(); });
        // Stopping, the queue is written first: nothing handed over is lost.
        if (queue_.empty()) return;
        working_.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
        queue_.clear();
        lock.unlock();
        const LedgerWrite write = Write();
        lock.lock();
        worker_->last = write;
        worker_->idle.notify_all();
        if (worker_->written) {
            lock.unlock();
            worker_->written();
            lock.lock();
        }
    }
}

// working_ is emptied before the journal and the export are written, so writing_ is what keeps
// this waiting through the file work. Without a worker, Submit has already written before
// returning.
void Ledger::Flush() {
    if (!worker_) return;
    std::unique_lock lock(mutex_);
    worker_->idle.wait(lock, [this] { return queue_.empty() && working_.empty() && !writing_; });
}

LedgerWrite Ledger::LastWrite() const {
    const std::lock_guard lock(mutex_);
    return worker_ ? worker_->last : LedgerWrite{};
}

// A job without a record, as CatchUp sends, adds no line but still makes Write try the pending
// lines and an owed export again. Station and program are overwritten with this ledger's own,
// whatever the record held.
LedgerWrite Ledger::Submit(std::optional<LedgerRecord> record, bool readBack) {
    if (record) {
        record->station = station_;
        record->program = program_;
    }
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({std::move(record), readBack});
        if (worker_) {
            LedgerWrite queued;
            queued.pending = pending_.size();
            queued.queued = queue_.size() + working_.size();
            worker_->wake.notify_one();
            return queued;
        }
        working_.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
        queue_.clear();
    }
    return Write();
}

LedgerWrite Ledger::Write() {
    {
        const std::lock_guard lock(mutex_);
        writing_ = true;
    }
    // One line per record, in the order handed over; the file's facts are
    // read here, off the caller's thread.
    std::size_t taken = 0;
    for (;;) {
        std::optional<LedgerRecord> record;
        bool readBack = false;
        {
            const std::lock_guard lock(mutex_);
            if (taken == working_.size()) break;
            // Copied, not moved: the job in working_ stays whole for HeldRecords while ReadBack
            // works on the copy without the lock.
            record = working_[taken].record;
            readBack = working_[taken].readBack;
        }
        if (record) {
            if (readBack) ReadBack(*record);
            std::string line = FormatJournalLine(*record);
            const std::lock_guard lock(mutex_);
            pending_.push_back(std::move(line));
            // Set as soon as a line exists, so a failed export stays owed and the next write, even
            // one without a record, tries it again.
            exportOwed_ = true;
        }
        ++taken;
    }
    {
        const std::lock_guard lock(mutex_);
        working_.clear();
    }
    const std::error_code journal = HasPending() ? Append() : std::error_code{};
    const bool exporting = exportOwed_;
    const std::error_code exported = exporting ? Export() : std::error_code{};
    // The journals as they are now, for the same-fixes check, also when
    // nothing was to be written.
    if (!exporting) journals_.Update();
    IndexFiles();
    const std::lock_guard lock(mutex_);
    writing_ = false;
    return {journal, exported, pending_.size()};
}

// A file that cannot be read does not lose the record: it is written with the cause as its note,
// in place of any note it had, and without the facts read from the file.
void Ledger::ReadBack(LedgerRecord& record) const {
    IgcFacts facts;
    if (const std::error_code error = ReadIgcFile(folder_ / Utf8Path(record.file), facts)) {
        record.note = WithCause("not read back", error);
        return;
    }
    TakeFileFacts(record, facts);
}

bool Ledger::HasPending() const {
    const std::lock_guard lock(mutex_);
    return !pending_.empty();
}

std::size_t Ledger::Pending() const {
    const std::lock_guard lock(mutex_);
    std::size_t held = pending_.size();
    for (const Job& job : working_) held += job.record ? 1 : 0;
    for (const Job& job : queue_) held += job.record ? 1 : 0;
    return held;
}

LedgerWrite Ledger::Record(LedgerRecord record) { return Submit(std::move(record), false); }

// Submits with read-back on, so size, digests and fix times come from the file in the folder when
// Write reaches the job, not from the caller. The record's time is the caller's now.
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
    return Submit(std::move(record), true);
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

LedgerWrite Ledger::CatchUp() { return Submit(std::nullopt, false); }

// Pending lines are parsed back after their CR LF is cut, since ParseJournalLine expects a bare
// line; the jobs follow, working_ before queue_, which keeps the order they were handed over in.
std::vector<LedgerRecord> Ledger::HeldRecords() const {
    std::vector<LedgerRecord> records;
    const std::lock_guard lock(mutex_);
    for (const std::string& line : pending_) {
        std::string_view text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        if (auto record = ParseJournalLine(text)) records.push_back(std::move(*record));
    }
    // Handed over and not yet in a line: as recorded, without the facts
    // that are read back from the file.
    for (const std::deque<Job>* jobs : {&working_, &queue_}) {
        for (const Job& job : *jobs) {
            if (job.record) records.push_back(CleanRecord(*job.record));
        }
    }
    return records;
}

std::error_code Ledger::Append() {
    // One writer at a time per journal: two programs of one name on one
    // computer (or two computers of one name) share it.
    const std::filesystem::path journal = JournalPath();
    SharedLock lock;
    if (const std::error_code error =
            lock.Acquire(LockFileFor(journal), journalLockPatience, journalLockStale))
        return error;
    std::vector<std::string> lines;
    {
        const std::lock_guard held(mutex_);
        lines = pending_;
    }
    std::size_t written = 0;
    const std::error_code error = AppendLines(journal, lines, written);
    const std::lock_guard held(mutex_);
    // The count is used after a failed append too: with 3 of 5 lines written, the first 3 are
    // dropped and 2 wait for the next write. New lines join at the end, so the front still matches
    // the copy.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(written));
    return error;
}

// Holds the export's lock from the check of the file to the writing of the index, so other writers
// that take the same lock cannot change the file in between. Appending is tried first, then taking
// up from the index and appending, then a rebuild.
std::error_code Ledger::Export() {
    const std::filesystem::path file = folder_ / exportFileName;
    SharedLock lock;
    if (const std::error_code error = lock.Acquire(LockFileFor(file), exportLockPatience, exportLockStale))
        return error;
    // A run's first export takes up from the index an earlier run kept.
    const bool first = !tookUp_;
    tookUp_ = true;
    if (first && journals_.Records().empty() && TakeUp(file))
        UpdateTakenUp();
    else
        journals_.Update();
    listed_.reset();
    std::error_code error;
    if (HasPending()) {
        // A set that took up from an index lacks the older records, and this branch writes the
        // file whole, so they are loaded first.
        journals_.Whole();
        // Lines this station still holds belong in the export all the same,
        // after the journals' lines of their time: the export is made whole.
        JournalsRead read = journals_.Read();
        for (LedgerRecord& record : HeldRecords()) read.records.push_back(std::move(record));
        SortRecords(read.records);
        error = ReplaceAtomically(file, FormatExport(read.records));
        // This file may hold rows the journals do not, so exported_ does not describe it and no
        // index is kept of it; the next export cannot grow from exported_.
        exported_ = {};
    } else if (const Growth growth = GrowExport(file); growth != Growth::grown) {
        // Another run of the program may have grown the export since, and
        // said so in the index: taken up from there, only its new rows are
        // appended. Else it is rebuilt from every journal.
        const bool grown = growth == Growth::changed && TakeUp(file) &&
                           (journals_.Update(), GrowExport(file) == Growth::grown);
        if (!grown) error = RebuildExport(file);
    }
    if (!error && exported_.exact) KeepIndex();
    exportOwed_ = static_cast<bool>(error);
    return error;
}

std::error_code Ledger::RebuildExport(const std::filesystem::path& file) {
    // A ledger that took up holds only the records read since: the rows
    // before them are in no other place than the journals.
    journals_.Whole();
    const std::vector<SharedRecord>& records = journals_.Records();
    std::string text = ExportHeader();
    AppendExportRows(text, records, 0);
    // Forgotten before the file is replaced: if that fails, nothing stale is left to grow from,
    // and Exported takes the text as the whole file.
    exported_ = {};
    if (const std::error_code error = ReplaceAtomically(file, text)) return error;
    Exported(records.size(), text);
    // Which file it is now, to know it again: the rename made a new one.
    std::string none;
    // Reading from the expected end gives the identity and, if the file is as written, no bytes.
    // An error or further bytes clear exact, and the next export does not append on the strength
    // of this one.
    if (ReadFreshFrom(file, text.size(), none, maxExportBytes, exported_.identity) || !none.empty())
        exported_.exact = false;
    return {};
}

// The index is named by the digest of the data folder's absolute path, so one folder can keep the
// indexes of several ledgers. An empty folder leaves the setting as it is.
void Ledger::KeepExportIndexIn(std::filesystem::path folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    const std::string key =
        Sha256Hex(PathText(std::filesystem::absolute(folder_, ignored).lexically_normal()));
    indexFile_ = std::move(folder) / (key.substr(0, 24) + ".ledger-index");
}

namespace {

// Where a system has no file numbers, a file is told by its bytes alone.
bool MaybeSameFile(const FileIdentity& a, const FileIdentity& b) noexcept {
    return a == FileIdentity{} || b == FileIdentity{} || a == b;
}

}  // namespace

bool Ledger::TakeUp(const std::filesystem::path& file) {
    if (indexFile_.empty()) return false;
    std::string text;
    if (ReadFreshFile(indexFile_, text, maxExportBytes)) return false;
    const std::optional<ExportIndex> index = ParseExportIndex(text);
    // The last row has at least its CR LF and cannot be longer than the file, which keeps the
    // subtraction below from wrapping.
    if (!index || index->lastRowBytes > index->bytes || index->lastRowBytes < 2) return false;
    // The export must be the file the index was written of, to its last
    // byte; its last row read from where the index says it starts is all
    // that follows.
    std::string tail;
    FileIdentity identity;
    // With 5000 bytes and a last row of 300, reading starts at 4700 and has to give exactly those
    // 300: more means rows were added since, fewer that the file was cut.
    if (ReadFreshFrom(file, index->bytes - index->lastRowBytes, tail, maxExportBytes, identity) ||
        tail.size() != index->lastRowBytes || Sha256Hex(tail) != index->lastRowSha256 ||
        !MaybeSameFile(identity, index->identity))
        return false;
    // Resume comes before exported_ is filled, because it changes Order(). The row count is 0
    // since Records() then holds only what follows the marks, so GrowExport appends from the first
    // of them.
    journals_.Resume(index->marks, index->end.value_or(JournalSet::End{}));
    exported_ = {true, journals_.Order(), 0, index->bytes, std::move(tail), identity};
    return true;
}

void Ledger::ListedJournals(std::vector<std::string> names) { listed_ = std::move(names); }

// Update drops a journal missing from the names, and in a set taken up that means reading
// everything whole. The marks' names and this station's own journal, which Append may have made
// after the listing, are therefore added to it.
void Ledger::UpdateTakenUp() {
    if (!listed_) {
        journals_.Update();
        return;
    }
    std::vector<std::string> names = std::move(*listed_);
    listed_.reset();
    for (const JournalSet::Mark& mark : journals_.Marks()) names.push_back(mark.name);
    names.push_back(journalName_);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    journals_.Update(names, {});
    // One gone since the listing (or never made): as the folder is now.
    if (!journals_.Unreadable().empty()) journals_.Update();
}

// Failures are ignored because the index only saves work: TakeUp checks it against the file, and
// without it the export is rebuilt.
void Ledger::KeepIndex() const {
    if (indexFile_.empty()) return;
    const ExportIndex index{exported_.bytes,          Sha256Hex(exported_.lastRow),
                            exported_.lastRow.size(), exported_.identity,
                            journals_.Marks(),        journals_.Last()};
    std::error_code ignored;
    std::filesystem::create_directories(indexFile_.parent_path(), ignored);
    (void)ReplaceAtomically(indexFile_, FormatExportIndex(index));
}

// Grown means the file has the rows of all held records, also when there was nothing to add.
// Changed means the file is not known to be the one last written; reordered, that new rows do not
// simply follow the old ones, so appending cannot help.
Ledger::Growth Ledger::GrowExport(const std::filesystem::path& file) {
    const std::vector<SharedRecord>& records = journals_.Records();
    if (!exported_.exact) return Growth::changed;
    if (exported_.order != journals_.Order() || exported_.rows > records.size()) return Growth::reordered;
    // The file must still be the one written last, to its last byte: a
    // station may have rebuilt it since, or a scorer saved it.
    std::string tail;
    FileIdentity identity;
    if (ReadFreshFrom(file, exported_.bytes - exported_.lastRow.size(), tail, maxExportBytes, identity) ||
        tail != exported_.lastRow || !MaybeSameFile(identity, exported_.identity))
        return Growth::changed;
    exported_.identity = identity;
    if (exported_.rows == records.size()) return Growth::grown;
    std::string rows;
    AppendExportRows(rows, records, exported_.rows);
    std::size_t written = 0;
    // The new rows go as one piece, so a count of 1 means all of them are in. On failure the
    // file's end is unknown and exported_ is cleared, which leads to a rebuild unless the index
    // still fits.
    if (AppendLines(file, {rows}, written) || written != 1) {
        // Maybe a part of them went in.
        exported_ = {};
        return Growth::changed;
    }
    Exported(records.size(), rows);
    return Growth::grown;
}

// Called after a write: with exact set, written is the added rows and its size is added; with
// exported_ cleared it is the whole file. It has to end in CR LF.
void Ledger::Exported(std::size_t rows, std::string_view written) {
    const std::size_t bytes = exported_.exact ? exported_.bytes + written.size() : written.size();
    exported_.exact = true;
    exported_.order = journals_.Order();
    exported_.rows = rows;
    exported_.bytes = bytes;
    // The last row (or the header): up to its line end, from the one before.
    const std::size_t end = written.size() - 2;
    // For "A\r\nB\r\n" end is 4, the search from 3 finds the LF at 2, and the last row is "B\r\n".
    // A header alone has no earlier LF and is taken whole.
    const std::size_t start = written.rfind('\n', end == 0 ? 0 : end - 1);
    exported_.lastRow = std::string(written.substr(start == std::string_view::npos ? 0 : start + 1));
}

// Reads everything once, without a JournalSet. Journals are taken in path order and SortRecords is
// stable, so records of one time stay in order of journal and line. A journal that cannot be read
// is named in unreadable and the rest still count.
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
        // Looks back only while the time is the same; the first of equal records is kept. Three
        // records of times 1, 1, 2 with the first two equal leave two.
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

namespace {

void AppendExportRow(std::string& text, const LedgerRecord& record) {
    const LedgerRow row = ToRow(record);
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) text += ',';
        AppendCsvField(text, row[i]);
    }
    text += "\r\n";
}

}  // namespace

std::string ExportHeader() {
    std::string text;
    for (std::size_t i = 0; i < ledgerColumnNames.size(); ++i) {
        if (i > 0) text += ',';
        text += ledgerColumnNames[i];
    }
    text += "\r\n";
    return text;
}

void AppendExportRows(std::string& text, const std::vector<SharedRecord>& records, std::size_t from) {
    for (std::size_t i = from; i < records.size(); ++i) AppendExportRow(text, *records[i]);
}

std::string FormatExport(const std::vector<LedgerRecord>& records) {
    std::string text = ExportHeader();
    for (const LedgerRecord& record : records) AppendExportRow(text, record);
    return text;
}

}  // namespace quorvel
