#pragma once
// Handing a task to the scorer: for each competitor of the logger list, the
// save that counts copied byte for byte under the name the scoring program
// matches its pilot by, into the task's tracklog folder (the competition
// program) or into one zip for a bulk upload (the web program).
//
// The save that counts is the newest complete save of the competitor's
// primary logger: the first one the list gives for the id. A pilot may carry
// a second logger, used only when the primary fails; its save goes into a
// backup folder beside the export, never among the task's tracks, so that no
// program takes two tracks of one pilot, and the summary names each
// competitor for whom the scorer has to choose.
//
// A file is never rewritten: a scorer's validation must see it as saved. A
// file already there with the same bytes is left; one with other bytes is
// not overwritten, and the competitor's line says why.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "export/fsdb.h"
#include "ledger/day.h"
#include "ledger/ledger.h"

namespace quorvel {

enum class ScoringProgram { Fs, AirScore };
// "FS", "AirScore".
std::string_view ScoringProgramName(ScoringProgram program) noexcept;

inline constexpr const char* backupFolderName = "backup";

enum class ExportOutcome {
    Exported,     // the primary's save is in the export (or was already, with the same bytes)
    Absent,       // marked absent, nothing saved
    DidNotFly,    // marked "did not fly", nothing saved
    Missing,      // nothing saved
    OnlyPartial,  // the primary's only saves were cut from a partial copy
    OnlyBackup,   // only the second logger's save is there
    Refused,      // a save to export, but it cannot be: the reason is in note
};
// "exported", "absent", "did not fly", "missing", "only a partial", "only a
// backup", "not exported".
std::string_view ExportOutcomeText(ExportOutcome outcome) noexcept;

struct ExportLine {
    std::string competitorId;  // as the list holds it
    std::string pilot;         // the name given to the scoring program (UTF-8)
    ExportOutcome outcome = ExportOutcome::Missing;
    std::string file;           // the exported name
    bool alreadyThere = false;  // the export held it already, same bytes
    std::string save;           // the save it was copied from
    std::string backup;         // the backup, as "backup/<name>"
    std::string note;           // what the scorer is to know

    bool Accounted() const noexcept {
        return outcome == ExportOutcome::Exported || outcome == ExportOutcome::Absent ||
               outcome == ExportOutcome::DidNotFly;
    }
};

struct ExportRequest {
    ScoringProgram program = ScoringProgram::Fs;
    std::string task;                  // as the task list writes it
    std::filesystem::path dataFolder;  // where the saves are
    // The competition's file, read: names, CIVL ids and the task's folder.
    const FsdbCompetition* fsdb = nullptr;
    std::filesystem::path fsdbFolder;
    // Where the export goes when the .fsdb gives no folder (the zip always);
    // without it, the data folder.
    std::optional<std::filesystem::path> to;
    CalTime now = 0;  // for the ledger's lines
    // The task window's opening, when the task list gives one: AirScore
    // takes only a track of the task's date.
    std::optional<CalTime> taskOpens;
};

struct ExportResult {
    std::string task;
    ScoringProgram program = ScoringProgram::Fs;
    std::filesystem::path target;   // the folder, or the zip written
    std::string error;              // the export as a whole could not be made; nothing written
    std::vector<ExportLine> lines;  // a line per competitor, in the list's order
    LedgerWrite ledgerWrite;        // the last ledger line's

    std::size_t Count(ExportOutcome outcome) const noexcept;
    bool AllAccounted() const noexcept;
    // The counts, where the export went, then a line per competitor:
    // "<id>\t<pilot>\t<what>\n".
    std::string SummaryText() const;
};

// Exports the task of day. ledger, when given, takes an "export" line for
// each file written.
ExportResult ExportTask(const DayTable& day, const ExportRequest& request, Ledger* ledger = nullptr);

// True when a save's checks (the ledger's text of its findings) hold a
// finding that needs action rather than a note.
bool ChecksNeedAction(std::string_view checks) noexcept;

}  // namespace quorvel
