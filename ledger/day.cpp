/*
 * Joins the logger list, the ledger's records and the folder's file names into one table for a
 * task. ReadDay gathers records and files, DayIndex sorts them by logger and by competitor, and
 * BuildDay looks up each competitor once and shares the result among the rows of its loggers. The
 * index keeps pointers to the records and files it was given, so these must outlive it and stay
 * where they are. Records must come in time order, because the last mark and the last download are
 * the ones that count.
 */
#include "ledger/day.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "ledger/igcfacts.h"

namespace quorvel {

namespace {

// Takes off blanks only; a tab stays part of the text.
std::string_view Trimmed(std::string_view text) noexcept {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool AllDigits(std::string_view text) noexcept {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What SameNumber compares: two texts are the same number exactly when
// their keys are equal (and not empty).
std::string NumberKey(std::string_view text) {
    // " 007" gives "#7", "00" gives "#0" and "A07" gives "=A07", zeros kept. SameNumber has the
    // same rules written out without building strings; change both together, or the index and
    // SaveVersion will disagree.
    text = Trimmed(text);
    if (text.empty()) return {};
    if (!AllDigits(text)) return "=" + std::string(text);
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    return "#" + std::string(text);
}

// What a save's name holds of its competitor and task, as the keys of their
// numbers; empty when either is empty.
std::string SaveKey(const std::string& id, const std::string& task) {
    if (id.empty() || task.empty()) return {};
    // The null byte marks where the competitor ends. Without it "a=b" with task "c" and "a" with
    // task "b=c" would both give "=a=b=c".
    return id + '\0' + task;
}

// The competitor's state and saves, shared by the rows of its loggers.
struct Competitor {
    std::string id;
    std::string nameId;  // the id and the task as a save's name holds them
    std::string nameTask;
    DayState state = DayState::Missing;
    std::vector<DaySave> saves;
    std::optional<bool> versionsDiffer;
    // The last mark for the task, or null; it points into the caller's records.
    const LedgerRecord* mark = nullptr;
};

std::size_t VersionRank(char version) noexcept {
    const std::size_t at = saveVersions.find(version);
    // A version that saveVersions does not hold sorts together with the first one.
    return at == std::string_view::npos ? 0 : at;
}

// The version of a save named file of the competitor for the task (both as
// a save's name holds them); nothing when the name is no such save. The
// numbers may be written with more or fewer leading zeros than the list's.
std::optional<char> SaveVersion(const Competitor& c, std::string_view file) {
    if (!file.ends_with(".igc")) return std::nullopt;
    // An id may itself hold a T and a task a V, so each split is tried until one fits.
    // "AT5T3V1.igc" first offers "A" as the id, then "AT5". Starting at 1 and at t + 2 leaves at
    // least one character for the id and for the task.
    for (std::size_t t = file.find('T', 1); t != std::string_view::npos; t = file.find('T', t + 1)) {
        if (!SameNumber(file.substr(0, t), c.nameId)) continue;
        for (std::size_t v = file.find('V', t + 2); v != std::string_view::npos; v = file.find('V', v + 1)) {
            // The length test comes first and keeps the reads at v + 1 and v + 2 inside the name.
            if (v + 5 > file.size() || !SameNumber(file.substr(t + 1, v - t - 1), c.nameTask)) continue;
            const char version = file[v + 1];
            const std::string_view rest = file.substr(v + 2);
            if (saveVersions.find(version) != std::string_view::npos &&
                (rest == ".igc" || rest.starts_with('_')))
                return version;
        }
    }
    return std::nullopt;
}

// Finding by exact name is what merges a file in the folder and its record into one save. The
// reference holds only until the next save is added, as the vector may move.
DaySave& SaveNamed(Competitor& c, const std::string& file) {
    for (DaySave& save : c.saves) {
        if (save.file == file) return save;
    }
    DaySave& save = c.saves.emplace_back();
    save.file = file;
    return save;
}

// Looks in the folder first and then in the ledger, so that what a record says is laid over what
// the file gave. A recorded save whose file is gone stays in the list, marked as not present.
void FindSaves(Competitor& c, const DayIndex& index) {
    if (const auto named = index.filesById_.find(SaveKey(NumberKey(c.nameId), NumberKey(c.nameTask)));
        named != index.filesById_.end()) {
        for (const std::string_view name : named->second) {
            // The key matched the id and the task only; the version and the rest of the name are
            // still to be tested.
            if (const auto version = SaveVersion(c, name)) {
                DaySave& save = SaveNamed(c, std::string(name));
                save.version = *version;
                // The lookup needs no test for a miss: SetFiles puts a name into filesById_ only
                // after it is in files_.
                save.fixesSha256 = index.files_.find(name)->second->fixesSha256;
            }
        }
    }
    // Records hold the id as the list writes it, file names hold it as a name can, hence c.id here
    // and c.nameId above.
    const auto own = index.ofCompetitor_.find(NumberKey(c.id));
    if (own == index.ofCompetitor_.end()) return;
    for (const LedgerRecord* record : own->second) {
        const LedgerRecord& r = *record;
        // Each later mark replaces the one before, so a mark taken back cancels the earlier ones.
        if (r.kind == LedgerKind::Mark) c.mark = &r;
        if (r.kind != LedgerKind::Save) continue;
        DaySave& save = SaveNamed(c, r.file);
        save.present = index.files_.contains(std::string_view(r.file));
        save.recorded = true;
        if (!r.version.empty()) save.version = r.version.front();
        // A version read from the name wins over the one in the record.
        if (const auto version = SaveVersion(c, r.file)) save.version = *version;
        save.timeUtc = r.timeUtc;
        save.station = r.station;
        save.checks = r.checks;
        save.loggerSerial = r.loggerSerial;
        save.source = r.source;
        save.incomplete = r.source.ends_with(partialCopySuffix);
        // An empty hash in the record must not wipe out one already read from the file.
        if (!r.fixesSha256.empty()) save.fixesSha256 = r.fixesSha256;
    }
}

void SortSaves(Competitor& c) {
    // Saves of equal rank keep the order in which FindSaves met them.
    std::stable_sort(c.saves.begin(), c.saves.end(), [](const DaySave& a, const DaySave& b) {
        return VersionRank(a.version) < VersionRank(b.version);
    });
}

// Needs the saves sorted by version: the last one still in the folder is the one that counts. With
// V1 and V2 present and V3 gone, V2 counts.
void Settle(Competitor& c) {
    DaySave* counts = nullptr;
    std::set<std::string> fixes;
    std::size_t present = 0;
    bool unknown = false;
    for (DaySave& save : c.saves) {
        if (!save.present) continue;
        ++present;
        counts = &save;
        if (save.fixesSha256.empty())
            unknown = true;
        else
            fixes.insert(save.fixesSha256);
    }
    if (counts) counts->counts = true;
    // Left unset with fewer than two files, or when a hash is missing, since then nobody can tell.
    // Two equal hashes make one entry in the set and give false, two different ones give true.
    if (present >= 2 && !unknown) c.versionsDiffer = fixes.size() > 1;
    // No mark at all is treated as one taken back, which leaves the state at Missing. A present
    // save outranks a mark of either kind.
    const MarkKind mark = c.mark ? ParseMarkNote(c.mark->note) : MarkKind::TakenBack;
    if (counts)
        c.state = DayState::Saved;
    else if (mark == MarkKind::Absent)
        c.state = DayState::Absent;
    else if (mark == MarkKind::DidNotFly)
        c.state = DayState::DidNotFly;
}

// Copies are found by the exact serial and kept in record order, whatever the task; downloadsSince
// is what narrows them down, and 0 means no limit.
std::vector<DayDownload> Downloads(std::string_view serial, const DayIndex& index,
                                   const DayOptions& options) {
    std::vector<DayDownload> downloads;
    const auto copies = index.ofLogger_.find(serial);
    if (copies == index.ofLogger_.end()) return downloads;
    for (const LedgerRecord* record : copies->second) {
        const LedgerRecord& r = *record;
        if (options.downloadsSince != 0) {
            const std::optional<CalTime> at = ParseIsoUtc(r.timeUtc);
            // With a limit set, a record whose time cannot be read is left out, as it cannot be
            // shown to be recent enough.
            if (!at || *at < options.downloadsSince) continue;
        }
        DayDownload& d = downloads.emplace_back();
        d.timeUtc = r.timeUtc;
        d.station = r.station;
        d.file = r.file;
        d.partial = r.kind == LedgerKind::Partial;
        d.present = index.files_.contains(std::string_view(r.file));
        d.checks = r.checks;
    }
    return downloads;
}

// The downloaded loggers the list does not hold, each with its last
// download for the task and a save for the task cut from it, if any.
std::vector<DayUnlisted> Unlisted(const LoggerList& loggers, const DayIndex& index,
                                  const DayOptions& options) {
    // Includes the serials of rows without a competitor, which BuildDay leaves out of the table;
    // their loggers are still listed ones.
    std::set<std::string_view> listed;
    for (const auto& row : loggers.rows) listed.insert(row[0]);
    std::vector<DayUnlisted> unlisted;
    for (const std::string_view serial : index.loggers_) {
        if (listed.contains(serial)) continue;
        std::vector<DayDownload> downloads = Downloads(serial, index, options);
        // Happens when the logger's copies are all older than downloadsSince.
        if (downloads.empty()) continue;
        DayUnlisted& u = unlisted.emplace_back();
        u.serial = serial;
        u.downloads = downloads.size();
        u.last = std::move(downloads.back());
        if (const auto saves = index.savesOfLogger_.find(serial); saves != index.savesOfLogger_.end()) {
            for (const LedgerRecord* save : saves->second) {
                // The last recorded save still in the folder wins; if none is there, savedFile
                // stays empty and the logger counts as not saved.
                if (index.files_.contains(std::string_view(save->file))) u.savedFile = save->file;
            }
        }
    }
    std::stable_sort(unlisted.begin(), unlisted.end(), [](const DayUnlisted& a, const DayUnlisted& b) {
        // Times are compared as text, which for ISO times of one form is their order in time.
        return a.last.timeUtc < b.last.timeUtc;
    });
    return unlisted;
}

// A downloaded competitor also counts as missing, because no flight is saved yet. Each competitor
// thus adds one to exactly one of saved, absent, didNotFly and missing.
void Count(DayTable& table, DayState state) {
    switch (state) {
    case DayState::Saved:
        ++table.saved;
        break;
    case DayState::Absent:
        ++table.absent;
        break;
    case DayState::DidNotFly:
        ++table.didNotFly;
        break;
    case DayState::Downloaded:
        ++table.downloaded;
        ++table.missing;
        break;
    case DayState::Missing:
        ++table.missing;
        break;
    }
}

}  // namespace

std::string_view DayStateText(DayState state) noexcept {
    switch (state) {
    case DayState::Missing:
        return "missing";
    case DayState::Downloaded:
        return "downloaded";
    case DayState::Saved:
        return "saved";
    case DayState::Absent:
        return "absent";
    case DayState::DidNotFly:
        return "did not fly";
    }
    return {};
}

// Walks from the newest copy back. A whole copy is preferred even when a partial one is newer; the
// newest partial is the fallback, and null means that no copy is in the folder. The result points
// into row.downloads.
const DayDownload* CopyToReopen(const DayRow& row) noexcept {
    const DayDownload* partial = nullptr;
    for (auto it = row.downloads.rbegin(); it != row.downloads.rend(); ++it) {
        if (!it->present) continue;
        if (!it->partial) return &*it;
        if (partial == nullptr) partial = &*it;
    }
    return partial;
}

// "007" and " 7" are the same, "7a" and "07a" are not, and two empty texts are not either. Digits
// are compared as text, so a number of any length works without overflow.
bool SameNumber(std::string_view a, std::string_view b) noexcept {
    a = Trimmed(a);
    b = Trimmed(b);
    if (!AllDigits(a) || !AllDigits(b)) return a == b && !a.empty();
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    return a == b;
}

// With 3 of 5 accounted for, 2 saved and 1 absent, task 4 reads "3 of 5 accounted for in task 4: 2
// saved, 1 absent; 2 missing". Saved and missing are stated even at zero, the others only when
// there are some.
std::string DayTable::CountsText() const {
    std::string text = std::to_string(Accounted()) + " of " + std::to_string(competitors) +
                       " accounted for in task " + task + ": " + std::to_string(saved) + " saved";
    if (absent > 0) text += ", " + std::to_string(absent) + " absent";
    if (didNotFly > 0) text += ", " + std::to_string(didNotFly) + " did not fly";
    text += missing == 0 ? std::string("; none missing") : "; " + std::to_string(missing) + " missing";
    // These loggers belong to no known competitor, so they stand apart from the counts before
    // them.
    if (const std::size_t unsaved = UnlistedNotSaved(); unsaved > 0)
        text += "; " + std::to_string(unsaved) + (unsaved == 1 ? " logger" : " loggers") +
                " not in loggers.tsv not saved";
    return text;
}

std::size_t DayTable::UnlistedNotSaved() const noexcept {
    return static_cast<std::size_t>(std::count_if(unlisted.begin(), unlisted.end(),
                                                  [](const DayUnlisted& u) { return u.savedFile.empty(); }));
}

std::vector<std::string> DayTable::NoteTexts() const {
    std::vector<std::string> notes;
    for (const DayUnlisted& u : unlisted) {
        // From "YYYY-MM-DDTHH:MM:SS" the eight characters at 11 are the time of day. A shorter
        // text is shown whole, since substr throws when it starts past the end.
        std::string text = "Logger " + u.serial + " is not in loggers.tsv: downloaded " +
                           (u.last.timeUtc.size() >= 19 ? u.last.timeUtc.substr(11, 8) : u.last.timeUtc);
        if (!u.last.station.empty()) text += " " + u.last.station;
        if (u.last.partial) text += ", partial";
        if (u.downloads > 1) text += " (" + std::to_string(u.downloads) + " downloads)";
        text += u.savedFile.empty() ? std::string(", not saved") : ", saved as " + u.savedFile;
        notes.push_back(std::move(text));
    }
    for (const DayJournalTrouble& j : journals) {
        if (!j.unreadable.empty()) notes.push_back("Journal not read: " + j.unreadable);
        if (j.linesNotTaken > 0)
            notes.push_back(std::to_string(j.linesNotTaken) +
                            (j.linesNotTaken == 1 ? " line of " : " lines of ") + j.journal +
                            " not taken (damaged or edited by hand)");
    }
    return notes;
}

// Copies and partial copies are filed under their logger whatever their task; other kinds only
// when they are for this index's task. The order of the calls is the order in which later lookups
// see the records.
void DayIndex::AddRecord(const LedgerRecord& r) {
    if (r.kind == LedgerKind::Copy || r.kind == LedgerKind::Partial) {
        auto [copies, added] = ofLogger_.try_emplace(r.loggerSerial);
        // Noted at the first copy only, so loggers_ holds each serial once, in order of first
        // download.
        if (added && !r.loggerSerial.empty()) loggers_.push_back(copies->first);
        copies->second.push_back(&r);
    } else if (SameNumber(r.task, task_)) {
        // A blank id is not filed under a competitor, yet such a save still counts for its logger
        // below.
        if (std::string key = NumberKey(r.competitorId); !key.empty())
            ofCompetitor_[std::move(key)].push_back(&r);
        if (r.kind == LedgerKind::Save && !r.loggerSerial.empty())
            savesOfLogger_[r.loggerSerial].push_back(&r);
    }
}

// Replaces the files of an earlier call and leaves the records alone.
void DayIndex::SetFiles(const std::vector<const DayFile*>& files) {
    files_.clear();
    filesById_.clear();
    files_.reserve(files.size());
    std::vector<std::string> keys;
    for (const DayFile* file : files) {
        // Of two entries with one name the first is kept.
        if (!files_.emplace(file->name, file).second) continue;
        const std::string_view name = file->name;
        if (!name.ends_with(".igc")) continue;
        keys.clear();
        // Files the name under each way of splitting it: "12T3V1.igc" goes under "#12" with "#3".
        // The bounds are those of SaveVersion and must stay so, as a split not filed here is not
        // offered to it later.
        for (std::size_t t = name.find('T', 1); t != std::string_view::npos; t = name.find('T', t + 1)) {
            const std::string id = NumberKey(name.substr(0, t));
            if (id.empty()) continue;
            for (std::size_t v = name.find('V', t + 2); v != std::string_view::npos;
                 v = name.find('V', v + 1)) {
                std::string key = SaveKey(id, NumberKey(name.substr(t + 1, v - t - 1)));
                if (key.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
                filesById_[key].push_back(name);
                keys.push_back(std::move(key));
            }
        }
    }
    // In the order of the names, as a walk over the folder's sorted names
    // finds them.
    for (auto& [key, names] : filesById_) std::sort(names.begin(), names.end());
}

DayTable BuildDay(const LoggerList& loggers, std::string_view task, const std::vector<LedgerRecord>& records,
                  const std::vector<DayFile>& files, const DayOptions& options) {
    DayIndex index(task);
    std::vector<const DayFile*> listed;
    listed.reserve(files.size());
    // Points at the caller's files, not at copies, so the pointers hold for the whole call.
    for (const DayFile& file : files) listed.push_back(&file);
    index.SetFiles(listed);
    for (const LedgerRecord& r : records) index.AddRecord(r);
    return BuildDay(loggers, index, options);
}

DayTable BuildDay(const LoggerList& loggers, const DayIndex& index, const DayOptions& options) {
    const std::string_view task = index.task_;
    DayTable table;
    table.task = task;
    std::vector<Competitor> competitors;
    std::map<std::string, std::size_t> competitorOf;
    std::vector<std::size_t> rowCompetitor;
    for (const auto& row : loggers.rows) {
        if (Trimmed(row[1]).empty()) continue;
        // "7" and "007" share a key and so one competitor, known by the id of its first row. The
        // map holds positions, not pointers, because the vector moves as it grows.
        const auto [known, added] = competitorOf.try_emplace(NumberKey(row[1]), competitors.size());
        auto it = competitors.begin() + static_cast<std::ptrdiff_t>(known->second);
        if (added) {
            Competitor c;
            c.id = row[1];
            // "<id>TV1.igc" and "T<task>V1.igc"
            const std::string id =
                SaveRangeFileName(row[1], "", '1', "", {loggers.encoding, TextEncoding::Utf8});
            const std::string named = SaveRangeFileName("", task, '1', "");
            // Taking the id out of a made-up name gives it the same replaced characters as in a
            // real save. "TV1.igc" is 7 characters: "12TV1.igc" has 9 and leaves "12".
            c.nameId = id.substr(0, id.size() - 7);
            // Here the T goes from the front and "V1.igc" from the end, 7 in all: "T3V1.igc" has 8
            // characters and leaves "3".
            c.nameTask = named.substr(1, named.size() - 7);
            FindSaves(c, index);
            SortSaves(c);
            Settle(c);
            competitors.push_back(std::move(c));
            // push_back may have moved the vector, so the iterator is taken afresh.
            it = competitors.end() - 1;
        }
        rowCompetitor.push_back(static_cast<std::size_t>(it - competitors.begin()));
        DayRow out;
        out.serial = row[0];
        out.competitorId = row[1];
        out.pilot = NameText(row[2], loggers.encoding);
        out.downloads = Downloads(row[0], index, options);
        table.rows.push_back(std::move(out));
    }
    // A competitor is downloaded when any of its loggers is.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // Needs all rows in place, as the copy may belong to a later one. If a competitor has two
        // loggers and only the second was downloaded, both rows come to read as downloaded in the
        // next loop.
        Competitor& c = competitors[rowCompetitor[i]];
        if (c.state == DayState::Missing && !table.rows[i].downloads.empty()) c.state = DayState::Downloaded;
    }
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const Competitor& c = competitors[rowCompetitor[i]];
        DayRow& row = table.rows[i];
        row.state = c.state;
        row.saves = c.saves;
        row.versionsDiffer = c.versionsDiffer;
        // A standing mark is shown even when a save has since decided the state.
        if (c.mark && ParseMarkNote(c.mark->note) != MarkKind::TakenBack) {
            row.markNote = c.mark->note;
            row.markStation = c.mark->station;
            row.markTimeUtc = c.mark->timeUtc;
        }
    }
    table.competitors = competitors.size();
    // Goes over competitors, not rows, so one with two loggers counts once.
    for (const Competitor& c : competitors) Count(table, c.state);
    table.unlisted = Unlisted(loggers, index, options);
    return table;
}

DayTable ReadDay(const std::filesystem::path& folder, const LoggerList& loggers, std::string_view task,
                 const DayOptions& options, const std::vector<LedgerRecord>& held) {
    JournalsRead journals = ReadJournals(folder);
    if (!held.empty()) {
        journals.records.insert(journals.records.end(), held.begin(), held.end());
        // The held records were put at the end; without sorting, an old one among them would pass
        // for the latest mark or download.
        SortRecords(journals.records);
    }
    std::set<std::string> recorded;
    for (const LedgerRecord& r : journals.records) {
        if (r.kind == LedgerKind::Save) recorded.insert(r.file);
    }
    std::vector<DayFile> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // A separate error, so that an entry whose kind cannot be read is skipped without ending
        // the walk.
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        DayFile file{PathText(it->path().filename()), {}};
        // Only saves that the ledger does not know are read: normally none.
        if (file.name.ends_with(".igc") && !file.name.starts_with("MLR-") && !recorded.contains(file.name)) {
            IgcFacts facts;
            // A file that cannot be read keeps an empty hash, and Settle then leaves open whether
            // the versions differ.
            if (!ReadIgcFile(it->path(), facts)) file.fixesSha256 = facts.fixesSha256;
        }
        files.push_back(std::move(file));
    }
    DayTable table = BuildDay(loggers, task, journals.records, files, options);
    // An entry carries either a count of lines or a reason for not reading, so NoteTexts writes
    // one note for it.
    for (const auto& [journal, lines] : journals.damagedIn) table.journals.push_back({journal, lines, {}});
    for (const std::string& why : journals.unreadable) table.journals.push_back({{}, 0, why});
    return table;
}

}  // namespace quorvel
