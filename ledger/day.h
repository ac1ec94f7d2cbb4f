#pragma once
// The day view's model: for one task, every competitor of the logger list
// and where each stands (saved, marked absent or "did not fly", downloaded
// only, or missing), reconciled from the ledger and the files in the folder.
// The files are the truth and the ledger a record of them: a save in the
// folder without its ledger line counts as saved, a recorded file that is
// gone shows as gone and counts for nothing.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ledger/ledger.h"
#include "ledger/record.h"
#include "link/records.h"
#include "lists/lists.h"

namespace quorvel {

enum class DayState { Missing, Downloaded, Saved, Absent, DidNotFly };
// "missing", "downloaded", "saved", "absent", "did not fly".
std::string_view DayStateText(DayState state) noexcept;

// A file in the data folder; fixesSha256 when known without its ledger line
// (read from the file), else empty.
struct DayFile {
    std::string name;
    std::string fixesSha256;
};

// One save of the competitor for the task.
struct DaySave {
    std::string file;
    char version = '1';
    bool present = true;    // false: recorded, but the file is gone
    bool recorded = false;  // the ledger has its line
    bool counts = false;    // the version that counts: the newest present one
    std::string timeUtc;    // from the ledger
    std::string station;
    std::string checks;  // the findings recorded with it
    std::string fixesSha256;
    std::string loggerSerial;  // from the ledger; empty when not recorded
    std::string source;        // the download copy it was cut from, as recorded
    bool incomplete = false;   // cut from a partial copy: the track is not whole
};

// One download copy (or partial copy) of the row's logger.
struct DayDownload {
    std::string timeUtc;
    std::string station;
    std::string file;
    bool partial = false;
    bool present = true;
    std::string checks;
};

// A row per logger of the list (a competitor with two loggers has two rows,
// sharing the competitor's state, saves and mark).
struct DayRow {
    std::string serial;        // as the list holds it
    std::string competitorId;  // as the list holds it
    std::string pilot;         // the list's names as UTF-8
    DayState state = DayState::Missing;
    std::vector<DaySave> saves;          // the competitor's, oldest version first
    std::vector<DayDownload> downloads;  // this logger's, oldest first
    // Whether the present saves hold different fixes; nothing when fewer
    // than two are present or a fix hash is unknown.
    std::optional<bool> versionsDiffer;
    std::string markNote;  // the mark in force, as recorded ("absent by Ann")
    std::string markStation;
    std::string markTimeUtc;
};

// A logger downloaded for the task that the logger list does not hold: the
// pilot still needs a hand unless a save was made for it all the same.
struct DayUnlisted {
    std::string serial;
    DayDownload last;  // its last download
    std::size_t downloads = 0;
    std::string savedFile;  // a save for the task cut from its download ("": none)
};

// A journal the day could not take whole.
struct DayJournalTrouble {
    std::string journal;
    std::size_t linesNotTaken = 0;  // damaged or edited by hand
    std::string unreadable;         // why it could not be read at all ("" when it was)
};

struct DayTable {
    std::string task;
    std::vector<DayRow> rows;
    std::vector<DayUnlisted> unlisted;  // in the order of their last download
    std::vector<DayJournalTrouble> journals;
    // Competitors (distinct ids of the list), and how many of them are in
    // each state.
    std::size_t competitors = 0;
    std::size_t saved = 0;
    std::size_t absent = 0;
    std::size_t didNotFly = 0;
    std::size_t downloaded = 0;  // downloaded but not yet saved
    std::size_t missing = 0;     // downloaded or nothing: not accounted for

    std::size_t Accounted() const noexcept { return saved + absent + didNotFly; }
    // Unlisted loggers downloaded with no save for the task.
    std::size_t UnlistedNotSaved() const noexcept;
    // Every competitor accounted for, and no unlisted logger left unsaved.
    bool AllAccounted() const noexcept { return Accounted() == competitors && UnlistedNotSaved() == 0; }
    // "37 of 42 accounted for in task 03: 35 saved, 2 absent; 5 missing",
    // then "; 1 logger not in loggers.tsv not saved" when there is one.
    std::string CountsText() const;
    // A line for each unlisted logger and each journal not taken whole:
    // "Logger 4711 is not in loggers.tsv: downloaded 10:15:02 desk-1, not saved",
    // "2 lines of journal-desk-1-quorvel.csv not taken (damaged or edited by hand)".
    std::vector<std::string> NoteTexts() const;
};

struct DayOptions {
    // A download counts for the task when made at or after this time (the
    // task window's opening); 0: every download.
    CalTime downloadsSince = 0;
};

DayTable BuildDay(const LoggerList& loggers, std::string_view task, const std::vector<LedgerRecord>& records,
                  const std::vector<DayFile>& files, const DayOptions& options = {});

// The records and files a day of one task is built from, looked up by what
// a competitor or a logger asks: each list in the order of the records (or
// of the files' names), so that the lookups find what a walk over all of
// them would. It grows by a record at a time, so that a day read again and
// again costs what changed; the records and files it was given must stay
// where they are while it is used.
class DayIndex {
public:
    explicit DayIndex(std::string_view task) : task_(task) {}

    const std::string& Task() const noexcept { return task_; }
    // Records come in their merged order.
    void AddRecord(const LedgerRecord& record);
    // The folder's files, in place of those given before.
    void SetFiles(const std::vector<const DayFile*>& files);

    // What BuildDay looks up.
    std::string task_;
    std::unordered_map<std::string_view, const DayFile*> files_;
    // Saves by the keys of each competitor and task their name may hold
    // (the parts before a 'T' and between it and a 'V'), sorted.
    std::unordered_map<std::string, std::vector<std::string_view>> filesById_;
    // Saves and marks of the task, by the key of their competitor.
    std::unordered_map<std::string, std::vector<const LedgerRecord*>> ofCompetitor_;
    // Copies and partial copies, by logger.
    std::unordered_map<std::string_view, std::vector<const LedgerRecord*>> ofLogger_;
    // The loggers of the copies, in the order of each one's first.
    std::vector<std::string_view> loggers_;
    // Saves of the task, by the logger they were cut from.
    std::unordered_map<std::string_view, std::vector<const LedgerRecord*>> savesOfLogger_;
};

// The day as BuildDay gives it for the index's task.
DayTable BuildDay(const LoggerList& loggers, const DayIndex& index, const DayOptions& options = {});

// The day from the folder as it is now: its journals, its files (the saves
// without a ledger line read for their fixes), and the list; held: the
// records this station's ledger still holds for its journal.
DayTable ReadDay(const std::filesystem::path& folder, const LoggerList& loggers, std::string_view task,
                 const DayOptions& options = {}, const std::vector<LedgerRecord>& held = {});

// The download copy a row's logger is reopened from: its newest whole copy
// still in the folder, else its newest partial one; nullptr when none is.
const DayDownload* CopyToReopen(const DayRow& row) noexcept;

// The numbers of two ids or task numbers are the same ("3" and "03"); texts
// that are not numbers must be equal.
bool SameNumber(std::string_view a, std::string_view b) noexcept;

}  // namespace quorvel
