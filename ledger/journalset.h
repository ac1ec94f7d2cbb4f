#pragma once
// The journals of a data folder as a reader last saw them, brought up to
// date by reading only what each journal gained since: a record costs the
// same to take in at the end of the day as at its start. A journal is only
// ever appended to by its writer; one that was replaced, shortened or has
// gone (a station's folder copied back from a stick, a journal edited by
// hand) is read again whole, and everything is merged again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fileio/freshread.h"
#include "ledger/record.h"

namespace quorvel {

struct JournalsRead;

// The merged records as ReadJournals gives them, shared between a writer
// and the views that read them, never changed once made.
using SharedRecord = std::shared_ptr<const LedgerRecord>;

class JournalSet {
public:
    explicit JournalSet(std::filesystem::path folder);

    // Reads what the journals gained, or the whole of those that changed
    // otherwise; names: the folder's journal file names, when the caller has
    // just listed it (nothing: the folder is listed here). True when the
    // records changed.
    bool Update();
    bool Update(const std::vector<std::string>& names, std::error_code listing);

    // Every record of every journal, sorted by time and each once, as
    // ReadJournals sorts them.
    const std::vector<SharedRecord>& Records() const noexcept { return merged_; }
    std::size_t Damaged() const noexcept;
    // Each journal with lines not taken, and how many, in the order of
    // their names.
    std::vector<std::pair<std::string, std::size_t>> DamagedIn() const;
    const std::vector<std::string>& Unreadable() const noexcept { return unreadable_; }
    // Counts changes of the records' order other than records added after
    // all the others: the export can grow by its new rows while it is the
    // same.
    std::uint64_t Order() const noexcept { return order_; }
    // A copy as ReadJournals gives it.
    JournalsRead Read() const;

    // Where a journal was read to, for a reader in another process to take
    // up: the bytes taken, the last of them and which file held them (a
    // journal put in its place since is read whole).
    struct Mark {
        std::string name;
        std::uint64_t offset = 0;
        std::string tail;
        FileIdentity identity;
    };
    // The newest record's place in the merged order, and the records of its
    // time (a line written twice is told by them).
    struct End {
        std::string timeUtc;
        std::string journal;
        std::uint64_t offset = 0;
        std::vector<LedgerRecord> run;
    };
    std::vector<Mark> Marks() const;
    std::optional<End> Last() const;
    // Takes up where another reader left, without the records before the
    // marks: Records() then holds only those read since. Anything but
    // records added after end makes it read every journal whole again.
    void Resume(const std::vector<Mark>& marks, End end);
    bool Resumed() const noexcept { return resumed_; }
    // Every journal read whole, when only a part was held.
    void Whole();

private:
    struct Journal {
        FileIdentity identity;
        std::uint64_t offset = 0;  // bytes taken: up to the end of the last whole line
        std::string tail;          // the last bytes before offset, to know the file again
        std::size_t damaged = 0;
        // The journal's records with their offsets, in its order.
        std::vector<std::pair<std::uint64_t, SharedRecord>> records;
    };
    struct Entry {
        SharedRecord record;
        const std::string* journal;
        std::uint64_t offset;
    };
    // Reads the journal named name from its offset (Again: it was not the
    // journal read before and was read whole; Unreadable: cause says why).
    enum class Outcome { Same, Grew, Again, Unreadable };
    Outcome ReadJournal(const std::string& name, Journal& journal, std::string& cause);
    static bool EntryBefore(const Entry& a, const Entry& b) noexcept;
    void Merge();
    void Rebuild(std::vector<Entry> all);
    void Append(std::vector<Entry> added);
    void AppendSorted(std::vector<Entry> added);

    std::filesystem::path folder_;
    std::map<std::string, Journal> journals_;
    std::vector<Entry> entries_;
    std::vector<SharedRecord> merged_;
    std::vector<std::string> unreadable_;
    std::uint64_t order_ = 0;
    bool resumed_ = false;
    End base_;
    bool behind_ = false;  // a record came before the base: read whole
};

}  // namespace quorvel
