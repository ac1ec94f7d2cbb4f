/*
 * Exports the tracks of one task for a scoring program, as single files in a folder or gathered in
 * one zip. ExportTask settles the folder, groups the day's rows by competitor and hands each group
 * to Run::One, which reads the saves, places the backup, then the primary, and fills one line of
 * the result. For AirScore the primaries collect in a staged zip, and WriteZip has to run after
 * the last competitor to finish and name it. Existing files are compared and left as they are.
 * Ledger lines are recorded just for tracks newly put in place.
 */
#include "export/export.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>

#include "export/scorenames.h"
#include "export/zip.h"
#include "fileio/fileio.h"
#include "fileio/freshread.h"
#include "ledger/igcfacts.h"
#include "link/zone.h"

namespace quorvel {

namespace {

namespace fs = std::filesystem;

// One competitor: the rows of its loggers, the primary's first.
struct Competitor {
    std::string id;
    // Points into the DayTable, which must stay alive and unchanged during the export. There is at
    // least one row, and ReadSaves and One rely on it when they take front().
    std::vector<const DayRow*> rows;
};

// Keeps the order in which competitors first appear, and the order of rows within each. Rows of
// 12, 7, 12 give competitor 12 with two rows, then 7 with one.
std::vector<Competitor> Competitors(const DayTable& day) {
    std::vector<Competitor> competitors;
    for (const DayRow& row : day.rows) {
        auto it = std::find_if(competitors.begin(), competitors.end(),
                               [&](const Competitor& c) { return SameNumber(c.id, row.competitorId); });
        if (it == competitors.end()) {
            competitors.push_back({row.competitorId, {}});
            // push_back may have moved the vector, so the iterator is taken anew.
            it = competitors.end() - 1;
        }
        it->rows.push_back(&row);
    }
    return competitors;
}

// A save that is there, read.
struct Candidate {
    const DaySave* save = nullptr;
    std::string bytes;
    IgcFacts facts;
    std::string serial;
    bool partial = false;
};

// The serial number the file's A record gives ("AXXXXXX<type>,<serial>"),
// for a save the ledger does not know.
std::string SerialInFile(std::string_view bytes) {
    // Only the first line counts, and the serial is what follows its last comma. Without an A at
    // the start or a comma the serial is empty.
    if (!bytes.starts_with('A')) return {};
    const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
    const std::size_t comma = line.rfind(',');
    return comma == std::string_view::npos ? std::string() : std::string(line.substr(comma + 1));
}

enum class Placed { Written, Same, Different, Failed };
struct Placing {
    // An untouched Placing reads as a failure with no error code; PutBackup uses that for a track
    // that gets no name.
    Placed placed = Placed::Failed;
    std::error_code error;
};

// Puts bytes into folder under name, never over a file: one already there
// is compared, and left.
Placing PlaceExactly(const fs::path& folder, const std::string& name, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return {Placed::Failed, error};
    const fs::path file = folder / Utf8Path(name);
    // A second round is for a file that appears between the exists check and Place: the first
    // round ends in file_exists, the second finds the file and compares it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (fs::exists(file, error)) {
            std::string there;
            // The limit is at least one byte above the size of bytes, so a longer file that begins
            // with the same bytes cannot be taken for the same.
            if (const std::error_code unread =
                    ReadFreshFile(file, there, std::max(maxIgcFileBytes, bytes.size()) + 1))
                return {Placed::Failed, unread};
            return {there == bytes ? Placed::Same : Placed::Different, {}};
        }
        StagedFile staged;
        if ((error = staged.Create(file)) || (error = staged.Write(bytes)) || (error = staged.Finish()))
            return {Placed::Failed, error};
        // Exclusive makes the final step itself refuse an existing file; the exists check above
        // could not guarantee that alone.
        error = staged.Place(file, Placement::Exclusive);
        if (!error) return {Placed::Written, {}};
        if (error != std::errc::file_exists) return {Placed::Failed, error};
    }
    return {Placed::Different, {}};
}

LedgerRecord ExportRecord(const ExportRequest& rq, const ExportLine& line, const Candidate& c,
                          const fs::path& written, std::string note) {
    LedgerRecord r;
    r.timeUtc = IsoUtc(rq.now);
    r.loggerSerial = c.serial;
    r.competitorId = line.competitorId;
    r.pilot = line.pilot;
    r.kind = LedgerKind::Export;
    r.task = rq.task;
    r.version = std::string(1, c.save->version);
    // Empty for a track in the zip, whose final name is not known yet; WriteZip fills it in.
    r.file = PathText(written);
    TakeFileFacts(r, c.facts);
    r.source = c.save->file;
    r.checks = c.save->checks;
    r.note = std::move(note);
    return r;
}

// "YYYY-MM-DD" of t, in UTC or local time; "" when it cannot be broken down.
std::string DateText(CalTime t, bool local) {
    std::tm f{};
    long offset = 0;
    if (!(local ? BreakDownLocalTm(t, f, offset) : BreakDownUtcTm(t, f))) return {};
    // Room for any int the fields may hold, so nothing is cut.
    char text[40];
    // tm counts years from 1900 and months from 0: 124, 5 and 2 give "2024-06-02".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday);
    return text;
}

void Join(std::string& note, std::string_view more) {
    if (!note.empty()) note += "; ";
    note += more;
}

std::string ZipName(std::string_view task, int n) {
    std::string name = AirScoreZipName(task);
    // Goes in before the last four characters, the extension: for n = 2, "x.zip" becomes
    // "x-2.zip". The first zip keeps the plain name.
    if (n > 1) name.insert(name.size() - 4, "-" + std::to_string(n));
    return name;
}

// A competitor's saves that are there: the primary's newest complete one,
// else its newest partial one, and the second logger's newest (complete
// first).
struct Saves {
    std::optional<Candidate> primary, partial, backup;
};

// What a track's name takes besides the pilot's.
struct Names {
    std::string civl;
    std::string id;
};

// One export: where it goes, the lines, the zip as it grows.
struct Run {
    const ExportRequest& rq;
    Ledger* ledger;
    ExportResult& result;
    fs::path folder;  // the tracks (FS) or the zip's folder
    // The zip, written a track at a time under a temporary name, and the
    // ledger line of each track in it.
    std::unique_ptr<StagedFile> zipFile;
    ZipStream zip;
    // Once set it is not cleared, so AddToZip refuses every later track with the same cause.
    std::error_code zipError;
    // Holds indexes into result.lines, not pointers, because the vector may move as One adds
    // lines.
    std::vector<std::pair<std::size_t, LedgerRecord>> zipped;

    void Record(const ExportLine& line, const Candidate& c, const fs::path& written, std::string note) {
        if (ledger) result.ledgerWrite = ledger->Record(ExportRecord(rq, line, c, written, std::move(note)));
    }

    std::optional<std::string> NameOf(const ExportLine& line, const Candidate& c, std::string_view civl,
                                      std::string_view id) const {
        // The first fix dates the track; the time of the save stands in when the file has none.
        // With neither, the track cannot be named.
        std::optional<CalTime> at = c.facts.firstFix;
        if (!at) at = ParseIsoUtc(c.save->timeUtc);
        if (!at) return std::nullopt;
        return ScoreTrackName(line.pilot, *at, civl, id);
    }

    Saves ReadSaves(const Competitor& c, std::string& notes) const;
    void PutBackup(ExportLine& line, const Candidate& backup, const Names& names, std::string& notes);
    void PutPrimary(std::size_t index, const Candidate& primary, const Names& names, std::string& notes);
    void One(const Competitor& c);
    void AddToZip(std::size_t index, const Candidate& c);
    void RefuseZipped(const std::string& why);
    void WriteZip();
};

// Reads the saves of the competitor's first row; the other rows serve to recognise the second
// logger's serial. As versions come oldest first, a later one replaces an earlier one of its kind.
// A save that can't be read goes into the notes and leaves an older readable one in place.
Saves Run::ReadSaves(const Competitor& c, std::string& notes) const {
    const DayRow& first = *c.rows.front();
    Saves saves;
    for (const DaySave& save : first.saves) {  // oldest version first
        if (!save.present) continue;
        Candidate cand;
        cand.save = &save;
        if (const std::error_code error =
                ReadFreshFile(rq.dataFolder / Utf8Path(save.file), cand.bytes, maxIgcFileBytes)) {
            Join(notes, WithCause("can't read " + save.file, error));
            continue;
        }
        cand.facts = ReadIgcFacts(cand.bytes);
        cand.serial = save.loggerSerial.empty() ? SerialInFile(cand.bytes) : save.loggerSerial;
        cand.partial = save.source.ends_with("-partial.igc");
        // A save of a logger the list does not give this competitor is
        // taken as the primary's: it was saved for the competitor.
        const bool second = cand.serial != first.serial &&
                            std::any_of(c.rows.begin() + 1, c.rows.end(),
                                        [&](const DayRow* row) { return row->serial == cand.serial; });
        // Complete and partial primaries have separate slots, so a newer partial does not push out
        // a complete one. The backup has one slot: complete A followed by partial B keeps A, while
        // partial A followed by complete B gives B.
        if (!second) {
            (cand.partial ? saves.partial : saves.primary) = std::move(cand);
        } else if (!cand.partial || !saves.backup || saves.backup->partial) {
            saves.backup = std::move(cand);
        }
    }
    return saves;
}

// The backup goes into its own subfolder as a single file, for AirScore too, and stays out of the
// zip. Whatever happens here ends in the notes and does not touch the line's outcome.
void Run::PutBackup(ExportLine& line, const Candidate& backup, const Names& names, std::string& notes) {
    const std::optional<std::string> name = NameOf(line, backup, names.civl, names.id);
    const fs::path backups = folder / backupFolderName;
    const Placing placing = name ? PlaceExactly(backups, *name, backup.bytes) : Placing{};
    if (placing.placed == Placed::Written || placing.placed == Placed::Same) {
        line.backup = std::string(backupFolderName) + "/" + *name;
        // An identical file found in place is not recorded, so repeating an export adds no ledger
        // line.
        if (placing.placed == Placed::Written)
            Record(line, backup, backups / Utf8Path(*name),
                   std::string(ScoringProgramName(rq.program)) + " backup");
    } else if (placing.placed == Placed::Different) {
        Join(notes, "a different backup/" + *name + " is there already, not overwritten");
    } else {
        Join(notes, WithCause("backup of " + backup.save->file + " not written", placing.error));
    }
}

void Run::PutPrimary(std::size_t index, const Candidate& primary, const Names& names, std::string& notes) {
    ExportLine& line = result.lines[index];
    line.save = primary.save->file;
    const std::optional<std::string> name = NameOf(line, primary, names.civl, names.id);
    if (!name) {
        line.outcome = ExportOutcome::Refused;
        // A name needs both a numeric id and a time, so with a good id the time is what is
        // missing.
        Join(notes, IdNumber(names.id) ? "the save holds no time" : "the competitor id is no number");
        return;
    }
    line.file = *name;
    if (rq.program == ScoringProgram::AirScore) {
        // The fix is dated in UTC and the task's opening in local time. A first fix at 22:40 UTC
        // on 1 June for a task that opens on 2 June local time gets the note, but is exported all
        // the same.
        if (rq.taskOpens && primary.facts.firstFix) {
            const std::string flown = DateText(*primary.facts.firstFix, false);
            const std::string task = DateText(*rq.taskOpens, true);
            if (flown != task)
                Join(notes, "its first fix is dated " + flown + " (UTC), the task " + task +
                                ": AirScore takes a track of the task's date only");
        }
        // Set before AddToZip, which turns it into Refused if the track does not get in.
        line.outcome = ExportOutcome::Exported;
        AddToZip(index, primary);
        return;
    }
    const Placing placing = PlaceExactly(folder, *name, primary.bytes);
    line.outcome = placing.placed == Placed::Written || placing.placed == Placed::Same
                       ? ExportOutcome::Exported
                       : ExportOutcome::Refused;
    line.alreadyThere = placing.placed == Placed::Same;
    if (placing.placed == Placed::Written)
        Record(line, primary, folder / Utf8Path(*name), std::string(ScoringProgramName(rq.program)));
    else if (placing.placed == Placed::Different)
        Join(notes, "a different file of this name is there already, not overwritten");
    else if (placing.placed == Placed::Failed)
        Join(notes, WithCause("can't write it", placing.error));
}

void Run::One(const Competitor& c) {
    const std::size_t index = result.lines.size();
    // The reference holds through this call because lines are added nowhere else; the next call
    // may move them.
    ExportLine& line = result.lines.emplace_back();
    const DayRow& first = *c.rows.front();
    line.competitorId = first.competitorId;
    const FsdbParticipant* participant = rq.fsdb ? FindParticipant(*rq.fsdb, c.id) : nullptr;
    // The name in the .fsdb goes before the day list's, unless it is empty.
    line.pilot = participant && !participant->name.empty() ? participant->name : first.pilot;
    const Names names{participant ? participant->civlId : std::string(), c.id};
    std::string notes;
    if (rq.fsdb && !participant) Join(notes, "no participant of this id in the .fsdb");

    const Saves saves = ReadSaves(c, notes);
    // The backup comes before the primary, since the check on line.backup below needs to know
    // whether it was placed.
    if (saves.backup) PutBackup(line, *saves.backup, names, notes);
    if (saves.primary) {
        PutPrimary(index, *saves.primary, names, notes);
        if (!line.backup.empty() && ChecksNeedAction(saves.primary->save->checks))
            Join(notes, "the primary's track needs action");
    } else if (saves.partial) {
        // A partial track is named in the line but not exported.
        line.outcome = ExportOutcome::OnlyPartial;
        line.save = saves.partial->save->file;
    } else if (saves.backup) {
        line.outcome = ExportOutcome::OnlyBackup;
        line.save = saves.backup->save->file;
    } else if (first.state == DayState::Absent) {
        line.outcome = ExportOutcome::Absent;
    } else if (first.state == DayState::DidNotFly) {
        line.outcome = ExportOutcome::DidNotFly;
    } else {
        line.outcome = ExportOutcome::Missing;
        if (first.state == DayState::Downloaded) Join(notes, "downloaded, not saved");
    }
    // The zip may have said something of the track already.
    std::string zipNote = std::move(line.note);
    line.note = std::move(notes);
    if (!zipNote.empty()) Join(line.note, zipNote);
}

// Whether two files hold the same bytes, read a block at a time.
bool SameFiles(const fs::path& a, const fs::path& b) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(a, error);
    // Unequal sizes settle the question without reading any content.
    if (error || fs::file_size(b, error) != size || error) return false;
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    std::string x(64 * 1024, '\0'), y(64 * 1024, '\0');
    while (first && second) {
        first.read(x.data(), static_cast<std::streamsize>(x.size()));
        second.read(y.data(), static_cast<std::streamsize>(y.size()));
        // Only the bytes just read are compared, as a short last block leaves old data behind it.
        // A file of 100000 bytes takes a block of 65536 and one of 34464.
        if (first.gcount() != second.gcount() ||
            std::string_view(x).substr(0, static_cast<std::size_t>(first.gcount())) !=
                std::string_view(y).substr(0, static_cast<std::size_t>(second.gcount())))
            return false;
    }
    // Both streams must have stopped at their end; one stopped by a read error counts as
    // different.
    return first.eof() && second.eof();
}

// Adds a primary to the zip, whose staged file is created with the first track. A track that
// zip.Add turns down is refused alone, while a failed write also refuses those added before it.
void Run::AddToZip(std::size_t index, const Candidate& c) {
    ExportLine& line = result.lines[index];
    if (!zipFile && !zipError) {
        fs::create_directories(folder, zipError);
        zipFile = std::make_unique<StagedFile>();
        if (!zipError) zipError = zipFile->Create(folder / Utf8Path(ZipName(rq.task, 1)));
    }
    std::string chunk;
    if (zipError) {
        line.outcome = ExportOutcome::Refused;
        Join(line.note, WithCause("can't write " + ZipName(rq.task, 1), zipError));
    } else if (!zip.Add(line.file, c.bytes, c.facts.firstFix.value_or(0), chunk)) {
        line.outcome = ExportOutcome::Refused;
        Join(line.note, "the tracks are too many or too large for one zip");
    } else if ((zipError = zipFile->Write(chunk))) {
        // What the zip holds so far is no zip: none of its tracks is exported.
        line.outcome = ExportOutcome::Refused;
        Join(line.note, WithCause("can't write " + ZipName(rq.task, 1), zipError));
        RefuseZipped(WithCause("can't write " + ZipName(rq.task, 1), zipError));
    } else {
        // The ledger line is prepared now, while the candidate is at hand, and recorded in
        // WriteZip once the zip has its name.
        zipped.emplace_back(index, ExportRecord(rq, line, c, {}, "AirScore"));
    }
}

void Run::RefuseZipped(const std::string& why) {
    for (const auto& [index, record] : zipped) {
        ExportLine& line = result.lines[index];
        line.outcome = ExportOutcome::Refused;
        Join(line.note, why);
    }
    // Emptied so that WriteZip finds nothing to place and records no refused track.
    zipped.clear();
}

void Run::WriteZip() {
    // Without a track in it no zip is placed.
    if (!zipFile || zipped.empty()) return;
    const std::string first = ZipName(rq.task, 1);
    // Finish of the zip gives the closing bytes, which must be written before the staged file
    // itself is finished.
    if (std::error_code error = zipFile->Write(zip.Finish()); error || (error = zipFile->Finish()))
        return RefuseZipped(WithCause("can't write " + first, error));
    // An earlier export of the task with other tracks stays as it was: the
    // new one takes the next free name.
    for (int n = 1; n <= 99; ++n) {
        const fs::path target = folder / Utf8Path(ZipName(rq.task, n));
        const std::error_code error = zipFile->Place(target, Placement::Exclusive);
        bool same = false;
        // A taken name is fine if that zip holds the same bytes: the export then counts as already
        // there. Otherwise the next number is tried, so with two different zips present the third
        // name is used.
        if (error == std::errc::file_exists) {
            same = SameFiles(target, zipFile->TemporaryPath());
            if (!same) continue;
        } else if (error) {
            return RefuseZipped(WithCause("can't write " + PathText(target.filename()), error));
        }
        result.target = target;
        for (auto& [index, record] : zipped) {
            ExportLine& line = result.lines[index];
            line.alreadyThere = same;
            // The track's path is written as if the zip were a folder: the zip's path, then the
            // track's name.
            record.file = PathText(target / Utf8Path(line.file));
            if (!same && ledger) result.ledgerWrite = ledger->Record(std::move(record));
        }
        return;
    }
    RefuseZipped("99 other zips of the task are there already");
}

}  // namespace

// The ledger may be null, in which case nothing is recorded. The day and the request are used by
// reference throughout the call.
ExportResult ExportTask(const DayTable& day, const ExportRequest& rq, Ledger* ledger) {
    ExportResult result;
    result.task = rq.task;
    result.program = rq.program;
    fs::path folder = rq.to ? *rq.to : rq.dataFolder;
    // For FS, a tracklog folder named by the task in the .fsdb takes precedence over rq.to and the
    // data folder.
    if (rq.program == ScoringProgram::Fs && rq.fsdb) {
        if (const FsdbTask* task = FindTask(*rq.fsdb, rq.task); task && !task->tracklogFolder.empty()) {
            const std::optional<fs::path> tracks = TracklogFolder(rq.fsdbFolder, task->tracklogFolder);
            // A folder that leads outside ends the export before any competitor is handled, so the
            // result has an error and no lines.
            if (!tracks) {
                result.error = "the .fsdb's tracklog_folder \"" + task->tracklogFolder +
                               "\" leads out of the .fsdb's folder; nothing exported";
                return result;
            }
            folder = *tracks;
        }
    }
    // For AirScore the target stays unset until WriteZip has placed the zip or found the same one.
    if (rq.program == ScoringProgram::Fs) result.target = folder;
    Run run{rq, ledger, result, folder, {}, {}, {}, {}};
    for (const Competitor& c : Competitors(day)) run.One(c);
    if (rq.program == ScoringProgram::AirScore) run.WriteZip();
    return result;
}

}  // namespace quorvel
