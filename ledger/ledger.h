#pragma once
// The day's ledger: every file this program writes into the data folder and
// every operator's mark, from every station sharing the folder.
//
// Shared folders do not make appends atomic and a spreadsheet locks the file
// it shows, so each station appends only to a journal of its own,
//     downloads-<station>-<program>.journal
// one whole line per write, flushed; and downloads.csv, which a scorer
// imports, is the merged export of all journals, kept under the folder's
// lock: grown by its new rows while it is as this ledger wrote it and the
// records only grew, else rebuilt and put in place by a rename. The
// journals are read from where they were read last. Nothing waits on
// anyone for long: a line that cannot be written now is kept and written
// first at the next chance, an export that cannot be replaced now (an open
// copy on Windows, a read-only file, a full disk) is rebuilt at the next.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "flightlog/filenames.h"
#include "flightlog/igc.h"
#include "flightlog/logdata.h"
#include "flightlog/samefixes.h"
#include "ledger/journal.h"
#include "ledger/journalset.h"
#include "ledger/record.h"

namespace quorvel {

inline constexpr const char* exportFileName = "downloads.csv";
inline constexpr const char* programWindow = "quorvel";
inline constexpr const char* programDownloader = "quorvel-download";

// How long a record waits for a lock another station holds before it goes on
// and tries again next time, and how long a lock must stay with one owner to
// be taken as left by a station killed under it. Appending a line takes
// milliseconds, rebuilding the export a little more; the wait ends after the
// takeover would, so that a dead station's lock never stops the ledger.
inline constexpr std::chrono::milliseconds journalLockStale{2000};
inline constexpr std::chrono::milliseconds journalLockPatience{3000};
inline constexpr std::chrono::milliseconds exportLockStale{5000};
inline constexpr std::chrono::milliseconds exportLockPatience{6000};

// This computer's name, the default station name; "station" when the system
// gives none.
std::string StationName();

// "downloads-<station>-<program>.journal", the station and program reduced
// to what every file system takes in a name (ASCII letters, digits, '-', '_'
// and '.', no leading dot; any other character '_'; at most 64 each).
std::string JournalFileName(std::string_view station, std::string_view program);
// True for a name JournalFileName can give.
bool IsJournalFileName(std::string_view name) noexcept;

// Who wrote a file: the logger's side of a record.
struct LoggerFacts {
    std::string port;
    std::string serial;
    std::string type;
    std::string firmware;
};

// The competitor's side: id, pilot names (UTF-8), task and version (a save's
// version character). Empty for a download copy.
struct CompetitorFacts {
    std::string competitorId;
    std::string pilot;
    std::string task;
    std::string version;
};

// The competitor's side of a save from what the save was given: the pilot
// names as UTF-8 (read in the logger list's encoding), and the version
// character that the saved file's name carries (empty when the name is no
// save of that header).
CompetitorFacts SaveCompetitorFacts(const IgcHeader& header, std::string_view fileName,
                                    const NameEncodings& encodings = {});

// The marks an operator sets on a competitor for a task, and the record that
// takes a mark back.
enum class MarkKind { Absent, DidNotFly, TakenBack };
// "absent", "did not fly", "taken back"; with " by <who>" when who is given.
std::string MarkNote(MarkKind mark, std::string_view who);
// The mark a note says; TakenBack for a note that says none.
MarkKind ParseMarkNote(std::string_view note) noexcept;

// What a record came to. The record is never lost: a line not yet in the
// journal is held (pending) and written before the next one.
struct LedgerWrite {
    std::error_code journal;   // the journal could not take the line(s) now
    std::error_code exported;  // downloads.csv could not be rebuilt now
    std::size_t pending = 0;   // lines held for the next chance
    // Records (and catch-ups) handed to the ledger's own thread and not yet
    // done: none of them failed, they are on their way.
    std::size_t queued = 0;
    bool Complete() const noexcept { return !journal && !exported && pending == 0 && queued == 0; }
};

class Ledger {
public:
    // station: this computer's name (StationName()); program: programWindow
    // or programDownloader.
    Ledger(std::filesystem::path folder, std::string station, std::string program);
    // With its own thread: the records handed over are written first.
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // From now on the ledger's reads and writes run on a thread of its own,
    // one record after another in the order handed over: Record, RecordFile,
    // Mark and CatchUp return at once (LedgerWrite::queued), and written is
    // called on that thread after each round of writing (LastWrite says how
    // it went). For a front end whose thread must never wait on the disk.
    void WriteOffThread(std::function<void()> written);
    // Waits until everything handed over has been written (or tried).
    void Flush();
    // How the last round of writing on the ledger's thread went.
    LedgerWrite LastWrite() const;
    // Keeps what downloads.csv holds in a file of this folder (a cache of
    // this computer's, not the data folder), so that the next program run
    // on the data folder appends to the export instead of reading every
    // journal and rewriting it. For a program run once per download.
    void KeepExportIndexIn(std::filesystem::path folder);
    // The journals the data folder held when the program listed it at its
    // start (names IsJournalFileName takes): the first export that takes up
    // from the index reads these, the index's and this ledger's own, instead
    // of listing the folder once more. A journal made since by a run on this
    // computer is in the index, one made elsewhere changed the export.
    void ListedJournals(std::vector<std::string> names);

    // Appends the record (station and program set to this ledger's) to the
    // journal, after any held lines, and rebuilds downloads.csv.
    LedgerWrite Record(LedgerRecord record);
    // A record of a file just written in the folder (a bare name), its
    // bytes, hashes, fixes and fix times read back from the file. checks:
    // the track checks' findings, ';'-separated (TrackVerdict's LedgerText).
    // A file that cannot be read is recorded all the same, with those
    // columns empty and the cause in note.
    LedgerWrite RecordFile(LedgerKind kind, const std::string& file, const LoggerFacts& logger,
                           const CompetitorFacts& competitor, std::string_view source,
                           std::string_view checks, CalTime now);
    // An operator's mark on a competitor for a task.
    LedgerWrite Mark(const CompetitorFacts& competitor, MarkKind mark, std::string_view who, CalTime now);
    // Writes the held lines and rebuilds downloads.csv when either is owed;
    // for a timer, so that a station catches up without a new record.
    LedgerWrite CatchUp();

    // Records not yet in the journal: held after a failed write, or on
    // their way on the ledger's thread.
    std::size_t Pending() const;
    // The records held for the journal, for a view that shows them before
    // they are written (ReadJournals cannot see them).
    std::vector<LedgerRecord> HeldRecords() const;
    bool ExportOwed() const noexcept { return exportOwed_; }
    std::filesystem::path JournalPath() const;

private:
    // A record to write (its file's facts read back first), or none: a
    // catch-up.
    struct Job {
        std::optional<LedgerRecord> record;
        bool readBack = false;
    };
    struct Worker {
        std::thread thread;
        std::condition_variable wake;
        std::condition_variable idle;
        bool stop = false;
        std::function<void()> written;
        LedgerWrite last;
    };
    LedgerWrite Submit(std::optional<LedgerRecord> record, bool readBack);
    void Work();
    // Writes what was handed over, then the journal and the export.
    LedgerWrite Write();
    void ReadBack(LedgerRecord& record) const;
    bool HasPending() const;
    // Brings the files' facts that the same-fixes check asks up to date
    // with the journals.
    void IndexFiles();
    std::error_code Append();
    std::error_code Export();
    // Appends the rows the export lacks when it is still as written last
    // and the records only grew since. Else it must be rewritten: the
    // records are not as they were (reordered), or the file is not the one
    // this ledger wrote last (changed).
    enum class Growth { grown, reordered, changed };
    Growth GrowExport(const std::filesystem::path& file);
    // Writes the export whole from every record of every journal.
    std::error_code RebuildExport(const std::filesystem::path& file);
    void Exported(std::size_t rows, std::string_view written);
    // Takes up from the export index when it and the export agree: the
    // journals are then read from where the index says. False (and nothing
    // changed) when they do not.
    bool TakeUp(const std::filesystem::path& file);
    // Reads what the journals gained since the take-up, from the journals
    // listed at the start when they are there to use.
    void UpdateTakenUp();
    void KeepIndex() const;

    // What downloads.csv holds since this ledger wrote it last.
    struct ExportState {
        bool exact = false;       // the header and rows records[0, rows), nothing else
        std::uint64_t order = 0;  // the journals' order then
        std::size_t rows = 0;
        std::uint64_t bytes = 0;
        std::string lastRow;    // its last line, CR LF included
        FileIdentity identity;  // the file written
    };

    std::filesystem::path folder_;
    std::string station_;
    std::string program_;
    std::string journalName_;
    // Guards what the caller's thread and the ledger's share: the jobs, the
    // held lines, the last outcome.
    mutable std::mutex mutex_;
    std::deque<Job> queue_;
    std::deque<Job> working_;
    bool writing_ = false;
    std::vector<std::string> pending_;  // whole lines, CR LF included
    std::atomic<bool> exportOwed_ = false;
    std::unique_ptr<Worker> worker_;
    JournalSet journals_;
    ExportState exported_;
    // What the journals say of each file (its size and the hash of its
    // fixes), for the same-fixes check of this folder: shared with the
    // check's filters, which may outlive the ledger.
    struct KnownFiles {
        std::mutex mutex;
        std::map<std::string, std::pair<std::string, std::string>> files;
    };
    std::shared_ptr<KnownFiles> known_ = std::make_shared<KnownFiles>();
    std::size_t indexed_ = 0;
    std::uint64_t indexedOrder_ = ~std::uint64_t{0};
    std::unique_ptr<FolderFixesHints> hints_;
    std::filesystem::path indexFile_;
    bool tookUp_ = false;
    std::optional<std::vector<std::string>> listed_;
};

// Every record of every journal in folder, sorted by time (records of one
// time in the order of their journals' names and lines), each record once.
struct JournalsRead {
    std::vector<LedgerRecord> records;
    std::size_t damaged = 0;  // lines not taken
    // Each journal with lines not taken, and how many: a line damaged or
    // edited by hand.
    std::vector<std::pair<std::string, std::size_t>> damagedIn;
    std::vector<std::string> unreadable;  // journals that could not be read, with the cause
};
JournalsRead ReadJournals(const std::filesystem::path& folder);

// Records sorted by time and each once (the same line written twice, after a
// write that failed late, counts once).
void SortRecords(std::vector<LedgerRecord>& records);

// downloads.csv's bytes: the header row, then a row per record, CR LF,
// quoted where needed, UTF-8 without a byte-order mark.
std::string FormatExport(const std::vector<LedgerRecord>& records);
// The header row alone, and the rows of records[from, end) appended to text.
std::string ExportHeader();
void AppendExportRows(std::string& text, const std::vector<SharedRecord>& records, std::size_t from);
// An export far larger than a day's is no export of ours.
inline constexpr std::size_t maxExportBytes = 512u * 1024 * 1024;

}  // namespace quorvel
