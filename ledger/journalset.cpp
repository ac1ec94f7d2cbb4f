/*
 * Keeps the records of a folder's journals merged in one order and refreshes them by reading on
 * from each journal's offset. Update drops journals no longer listed, reads the others through
 * ReadJournal, then either appends the new entries at the end or merges everything anew. After
 * Resume it holds only records past the given marks, with base_ standing for the newest one before
 * them; what cannot simply follow base_ goes through Whole, which forgets the marks and reads the
 * journals from the start. entries_ and merged_ run in parallel, and entries_ point at the keys of
 * journals_.
 */
#include "ledger/journalset.h"

#include <algorithm>

#include "fileio/fileio.h"
#include "ledger/journal.h"
#include "ledger/ledger.h"

namespace quorvel {

namespace {

// Enough of what was read last to tell the same journal from another one
// put in its place: the last line or so.
constexpr std::size_t tailBytes = 256;

}  // namespace

JournalSet::JournalSet(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::size_t JournalSet::Damaged() const noexcept {
    std::size_t damaged = 0;
    for (const auto& [name, journal] : journals_) damaged += journal.damaged;
    return damaged;
}

std::vector<std::pair<std::string, std::size_t>> JournalSet::DamagedIn() const {
    std::vector<std::pair<std::string, std::size_t>> damaged;
    for (const auto& [name, journal] : journals_) {
        if (journal.damaged > 0) damaged.emplace_back(name, journal.damaged);
    }
    return damaged;
}

JournalsRead JournalSet::Read() const {
    JournalsRead read;
    read.records.reserve(merged_.size());
    for (const SharedRecord& record : merged_) read.records.push_back(*record);
    read.damaged = Damaged();
    read.damagedIn = DamagedIn();
    read.unreadable = unreadable_;
    return read;
}

bool JournalSet::Update() {
    std::vector<std::string> names;
    const std::error_code error = ListNames(folder_, [&](std::string_view name) {
        if (IsJournalFileName(name)) names.emplace_back(name);
    });
    return Update(names, error);
}

bool JournalSet::Update(const std::vector<std::string>& listed, std::error_code listing) {
    std::vector<std::string> names = listed;
    std::sort(names.begin(), names.end());
    std::vector<std::string> unreadable;
    if (listing) unreadable.push_back(WithCause(PathText(folder_), listing));
    bool again = false;
    // A journal gone (or not listed) takes its records with it.
    for (auto it = journals_.begin(); it != journals_.end();) {
        if (std::binary_search(names.begin(), names.end(), it->first)) {
            ++it;
        } else {
            // Entries still point at the erased key and hold its records, so this has to lead to a
            // full merge before entries_ is used again.
            it = journals_.erase(it);
            again = true;
        }
    }
    std::vector<Entry> added;
    for (const std::string& name : names) {
        auto [it, fresh] = journals_.try_emplace(name);
        Journal& journal = it->second;
        const std::size_t before = journal.records.size();
        std::string cause;
        const Outcome read = ReadJournal(name, journal, cause);
        if (read == Outcome::Unreadable) {
            unreadable.push_back(std::move(cause));
            // A journal first seen in this call has no entries yet, so failing to read it needs no
            // new merge; one known before does.
            again = again || !fresh;
            journals_.erase(it);
            continue;
        }
        if (read == Outcome::Again) again = true;
        if (read != Outcome::Grew) continue;
        for (std::size_t i = before; i < journal.records.size(); ++i)
            added.push_back({journal.records[i].second, &it->first, journal.records[i].first});
    }
    const bool changed = again || !added.empty() || unreadable != unreadable_;
    unreadable_ = std::move(unreadable);
    if (again && resumed_) {
        // Only what followed the base is held: everything is read again.
        Whole();
        return true;
    }
    if (again)
        Merge();
    else if (!added.empty())
        Append(std::move(added));
    // Append may have found a record that belongs before the ones already taken; it added nothing
    // then, so the journals are read whole.
    if (behind_) Whole();
    return changed;
}

void JournalSet::Whole() {
    if (!resumed_) return;
    // Both flags are cleared before the Update below, which would otherwise come back here.
    resumed_ = false;
    behind_ = false;
    base_ = {};
    journals_.clear();
    entries_.clear();
    merged_.clear();
    ++order_;
    Update();
}

// Journals are set up with their offsets and tails but no records, so the next Update reads on
// from each mark. Raising order_ tells a holder of the old count that its rows no longer match
// Records().
void JournalSet::Resume(const std::vector<Mark>& marks, End end) {
    journals_.clear();
    entries_.clear();
    merged_.clear();
    for (const Mark& mark : marks) {
        Journal& journal = journals_[mark.name];
        journal.offset = mark.offset;
        journal.tail = mark.tail;
        journal.identity = mark.identity;
    }
    base_ = std::move(end);
    resumed_ = true;
    behind_ = false;
    ++order_;
}

std::vector<JournalSet::Mark> JournalSet::Marks() const {
    std::vector<Mark> marks;
    for (const auto& [name, journal] : journals_)
        marks.push_back({name, journal.offset, journal.tail, journal.identity});
    return marks;
}

// The run lists the records that share the newest time, in merged order, for AppendSorted to find
// twins after a later Resume. When the held entries all have base_'s time, base_'s run is put
// first: with A in base_'s run and a new B of the same second, the run is A, B.
std::optional<JournalSet::End> JournalSet::Last() const {
    if (entries_.empty()) {
        if (resumed_ && !base_.timeUtc.empty()) return base_;
        return std::nullopt;
    }
    const Entry& last = entries_.back();
    End end{last.record->timeUtc, *last.journal, last.offset, {}};
    std::size_t first = entries_.size();
    while (first > 0 && entries_[first - 1].record->timeUtc == end.timeUtc) --first;
    if (first == 0 && resumed_ && base_.timeUtc == end.timeUtc) end.run = base_.run;
    for (std::size_t i = first; i < entries_.size(); ++i) end.run.push_back(*entries_[i].record);
    return end;
}

JournalSet::Outcome JournalSet::ReadJournal(const std::string& name, Journal& journal, std::string& cause) {
    const std::filesystem::path path = folder_ / Utf8Path(name);
    const std::size_t overlap = journal.tail.size();
    std::string bytes;
    FileIdentity identity;
    // Reading starts at the tail, not at the offset: offset 1000 with a 256-byte tail reads from
    // 744, and the first 256 bytes must equal the tail before the rest counts as new.
    std::error_code error = ReadFreshFrom(path, journal.offset - overlap, bytes, maxJournalBytes, identity);
    Outcome result = Outcome::Grew;
    // A journal taken up from marks of a system without file numbers has no
    // identity.
    const bool known = journal.identity != FileIdentity{};
    if (!error && journal.offset > 0 &&
        ((known && identity != journal.identity) || bytes.size() < overlap ||
         bytes.compare(0, overlap, journal.tail) != 0)) {
        // Not the journal read before (replaced, or shortened): read whole.
        journal = Journal{};
        result = Outcome::Again;
        error = ReadFreshFrom(path, 0, bytes, maxJournalBytes, identity);
    } else {
        bytes.erase(0, overlap);
    }
    if (error) {
        cause = WithCause(name, error);
        return Outcome::Unreadable;
    }
    journal.identity = identity;
    // Only the text up to the last LF is taken; a half line stays beyond the offset and is read
    // again when it is complete. A journal read whole still reports Again without any line,
    // because its old records are gone.
    const std::size_t whole = bytes.rfind('\n');
    if (whole == std::string::npos) return result == Outcome::Again ? Outcome::Again : Outcome::Same;
    const std::uint64_t start = journal.offset;
    const std::string_view text(bytes.data(), whole + 1);
    const std::size_t records = journal.records.size();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end - at);
        const std::uint64_t offset = start + at;
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (std::optional<LedgerRecord> record = ParseJournalLine(line))
            journal.records.emplace_back(offset, std::make_shared<const LedgerRecord>(std::move(*record)));
        else
            ++journal.damaged;
    }
    journal.offset = start + text.size();
    // What the file holds just before the offset, for the next read to find
    // it still there.
    journal.tail.append(text.substr(text.size() - std::min(text.size(), tailBytes)));
    // A 100-byte gain after a full 256-byte tail makes 356 bytes, of which the first 100 go.
    if (journal.tail.size() > tailBytes) journal.tail.erase(0, journal.tail.size() - tailBytes);
    if (result == Outcome::Again) return Outcome::Again;
    return journal.records.size() > records ? Outcome::Grew : Outcome::Same;
}

namespace {

// Time first, compared as text, then journal name, then line offset. No two lines of one journal
// share an offset, so the order does not depend on how the records were gathered.
bool Before(const LedgerRecord& a, const std::string& aJournal, std::uint64_t aOffset, const LedgerRecord& b,
            const std::string& bJournal, std::uint64_t bOffset) noexcept {
    if (const int time = a.timeUtc.compare(b.timeUtc); time != 0) return time < 0;
    if (const int journal = aJournal.compare(bJournal); journal != 0) return journal < 0;
    return aOffset < bOffset;
}

}  // namespace

bool JournalSet::EntryBefore(const Entry& a, const Entry& b) noexcept {
    return Before(*a.record, *a.journal, a.offset, *b.record, *b.journal, b.offset);
}

void JournalSet::Merge() {
    std::vector<Entry> all;
    for (const auto& [name, journal] : journals_) {
        for (const auto& [offset, record] : journal.records) all.push_back({record, &name, offset});
    }
    Rebuild(std::move(all));
}

void JournalSet::Rebuild(std::vector<Entry> all) {
    ++order_;
    std::sort(all.begin(), all.end(), EntryBefore);
    entries_.clear();
    merged_.clear();
    AppendSorted(std::move(all));
}

// Needs at least one entry. Sorting first means that comparing the earliest new entry with the
// newest held one is enough to know whether all of them can go at the end.
void JournalSet::Append(std::vector<Entry> added) {
    std::sort(added.begin(), added.end(), EntryBefore);
    // Nothing is held yet after Resume, so base_ is what the new records must follow.
    if (resumed_ && entries_.empty() && !base_.timeUtc.empty()) {
        const LedgerRecord& first = *added.front().record;
        if (first.timeUtc < base_.timeUtc ||
            (first.timeUtc == base_.timeUtc &&
             (*added.front().journal < base_.journal ||
              (*added.front().journal == base_.journal && added.front().offset < base_.offset)))) {
            behind_ = true;
            return;
        }
    }
    if (resumed_ && !entries_.empty() && EntryBefore(added.front(), entries_.back())) {
        behind_ = true;
        return;
    }
    if (!entries_.empty() && EntryBefore(added.front(), entries_.back())) {
        // A record older than the newest one (a station catching up after a
        // failed write): everything is merged again.
        std::move(entries_.begin(), entries_.end(), std::back_inserter(added));
        Rebuild(std::move(added));
        return;
    }
    AppendSorted(std::move(added));
}

// Takes entries already in order and following entries_; pushing to merged_ and entries_ together
// keeps their indexes equal.
void JournalSet::AppendSorted(std::vector<Entry> added) {
    for (Entry& entry : added) {
        // The same line written twice (after a write that failed late)
        // counts once: its twin has the same time, within the last run.
        bool seen = false;
        // j wraps to the largest value only when the search ran off the front, which also happens
        // with no entries; stopping at an earlier time leaves it on a real index.
        std::size_t j = entries_.size();
        for (; j-- > 0 && entries_[j].record->timeUtc == entry.record->timeUtc;) {
            if (*entries_[j].record == *entry.record) {
                seen = true;
                break;
            }
        }
        // The run may go on before the records held: in the base's.
        if (!seen && j == static_cast<std::size_t>(-1) && resumed_ &&
            base_.timeUtc == entry.record->timeUtc) {
            for (const LedgerRecord& twin : base_.run) seen = seen || twin == *entry.record;
        }
        if (seen) continue;
        merged_.push_back(entry.record);
        entries_.push_back(std::move(entry));
    }
}

}  // namespace quorvel
