// What an export says: its outcomes, its counts and its summary, and which
// of a save's findings need action.
#include <algorithm>
#include <array>

#include "export/export.h"
#include "fileio/fileio.h"

namespace quorvel {

std::string_view ScoringProgramName(ScoringProgram program) noexcept {
    return program == ScoringProgram::Fs ? "FS" : "AirScore";
}

std::string_view ExportOutcomeText(ExportOutcome outcome) noexcept {
    switch (outcome) {
    case ExportOutcome::Exported:
        return "exported";
    case ExportOutcome::Absent:
        return "absent";
    case ExportOutcome::DidNotFly:
        return "did not fly";
    case ExportOutcome::Missing:
        return "missing";
    case ExportOutcome::OnlyPartial:
        return "only a partial";
    case ExportOutcome::OnlyBackup:
        return "only a backup";
    case ExportOutcome::Refused:
        return "not exported";
    }
    // Reached only by a value outside the enumeration. With no default label above, a compiler can
    // warn when a new outcome has no text.
    return {};
}

// Takes the findings one at a time and stops at the first that is not a known note. Unknown
// wording therefore counts as needing action, and a note reworded in the ledger has to be reworded
// here too. Empty text gives false.
bool ChecksNeedAction(std::string_view checks) noexcept {
    // The ledger holds the findings as the operator reads them, in UTC,
    // ';' between them; the notes among them begin so.
    constexpr std::array<std::string_view, 4> notes = {"no fix", "only ", "recording interval ",
                                                       "first fix at "};
    while (!checks.empty()) {
        const std::size_t end = checks.find(';');
        const std::string_view finding = checks.substr(0, end);
        checks = end == std::string_view::npos ? std::string_view() : checks.substr(end + 1);
        if (finding.empty()) continue;
        // "no fix" has to match whole, so a longer finding that begins with it still needs action.
        // The other entries are only beginnings; begin() + 1 relies on "no fix" staying first in
        // the array.
        const bool note = (finding == "no fix") || std::any_of(notes.begin() + 1, notes.end(), [&](auto n) {
                              return finding.starts_with(n);
                          });
        if (!note) return true;
    }
    return false;
}

std::size_t ExportResult::Count(ExportOutcome outcome) const noexcept {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const ExportLine& l) { return l.outcome == outcome; }));
}

// With no error and no lines this is true, since all_of holds for an empty range.
bool ExportResult::AllAccounted() const noexcept {
    return error.empty() &&
           std::all_of(lines.begin(), lines.end(), [](const ExportLine& l) { return l.Accounted(); });
}

std::string ExportResult::SummaryText() const {
    std::string text = "Task " + task + " for " + std::string(ScoringProgramName(program)) + ": ";
    if (!error.empty()) return text + error + "\n";
    std::size_t accounted = 0;
    for (const ExportLine& l : lines) accounted += l.Accounted() ? 1 : 0;
    // With 27 exported, 1 absent and 2 missing this reads "28 of 30 exported or marked: 27
    // exported, 1 absent; 2 not: 2 missing".
    text += std::to_string(accounted) + " of " + std::to_string(lines.size()) + " exported or marked";
    auto counts = [&](std::initializer_list<ExportOutcome> outcomes) {
        std::string part;
        for (const ExportOutcome o : outcomes) {
            // The exported count is shown even at zero, so the first list is never empty; other
            // outcomes appear only when they occurred.
            if (const std::size_t n = Count(o); n > 0 || o == ExportOutcome::Exported)
                part +=
                    (part.empty() ? "" : ", ") + std::to_string(n) + " " + std::string(ExportOutcomeText(o));
        }
        return part;
    };
    text += ": " + counts({ExportOutcome::Exported, ExportOutcome::Absent, ExportOutcome::DidNotFly});
    // The outcomes listed after "not:" must be those Accounted() turns down, or their counts would
    // no longer add up to this number.
    const std::size_t others = lines.size() - accounted;
    if (others == 0)
        text += "; none missing\n";
    else
        text += "; " + std::to_string(others) + " not: " +
                counts({ExportOutcome::Missing, ExportOutcome::OnlyPartial, ExportOutcome::OnlyBackup,
                        ExportOutcome::Refused}) +
                "\n";
    // make_preferred changes the path it is called on, so it works on a copy; this method is
    // const.
    text += "Into: " +
            (target.empty() ? std::string("nothing written")
                            : PathText(std::filesystem::path(target).make_preferred())) +
            "\n";
    for (const ExportLine& l : lines) {
        std::string what = std::string(ExportOutcomeText(l.outcome));
        if (l.outcome == ExportOutcome::Exported)
            what += " as " + l.file + (l.alreadyThere ? " (already there)" : "");
        // No exported name exists for these two, so the line names the save itself for the scorer
        // to find.
        if (l.outcome == ExportOutcome::OnlyPartial || l.outcome == ExportOutcome::Refused)
            what += ": " + l.save;
        // For OnlyBackup the backup is the outcome itself, "only a backup: backup/x.igc";
        // otherwise it is an addition, "exported as x.igc; backup: backup/y.igc".
        if (!l.backup.empty())
            what += (l.outcome == ExportOutcome::OnlyBackup ? ": " : "; backup: ") + l.backup;
        if (!l.note.empty()) what += "; " + l.note;
        text += l.competitorId + "\t" + l.pilot + "\t" + what + "\n";
    }
    return text;
}

}  // namespace quorvel
