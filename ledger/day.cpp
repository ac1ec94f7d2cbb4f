#include "ledger/day.h"

#include <algorithm>
#include <map>
#include <set>

#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "ledger/igcfacts.h"

namespace quorvel {

namespace {

std::string_view Trimmed(std::string_view text) noexcept {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool AllDigits(std::string_view text) noexcept {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The competitor's state and saves, shared by the rows of its loggers.
struct Competitor {
    std::string id;
    std::string savePrefix;  // "<id>T<task>V" as a save's name begins
    DayState state = DayState::Missing;
    std::vector<DaySave> saves;
    std::optional<bool> versionsDiffer;
    const LedgerRecord* mark = nullptr;
};

std::size_t VersionRank(char version) noexcept {
    const std::size_t at = saveVersions.find(version);
    return at == std::string_view::npos ? 0 : at;
}

// The version of a save of the competitor named file; nothing when the name
// is not one of its saves.
std::optional<char> SaveVersion(const Competitor& c, std::string_view file) {
    if (!file.starts_with(c.savePrefix) || file.size() < c.savePrefix.size() + 1 + 4) return std::nullopt;
    const char version = file[c.savePrefix.size()];
    const std::string_view rest = file.substr(c.savePrefix.size() + 1);
    if (saveVersions.find(version) == std::string_view::npos) return std::nullopt;
    if (!rest.ends_with(".igc") || (rest != ".igc" && !rest.starts_with('_'))) return std::nullopt;
    return version;
}

DaySave& SaveNamed(Competitor& c, const std::string& file) {
    for (DaySave& save : c.saves) {
        if (save.file == file) return save;
    }
    DaySave& save = c.saves.emplace_back();
    save.file = file;
    return save;
}

void FindSaves(Competitor& c, std::string_view task, const std::vector<LedgerRecord>& records,
               const std::map<std::string, const DayFile*>& files) {
    for (const auto& [name, file] : files) {
        if (const auto version = SaveVersion(c, name)) {
            DaySave& save = SaveNamed(c, name);
            save.version = *version;
            save.fixesSha256 = file->fixesSha256;
        }
    }
    for (const LedgerRecord& r : records) {
        if (r.kind == LedgerKind::Mark && SameNumber(r.competitorId, c.id) && SameNumber(r.task, task)) c.mark = &r;
        if (r.kind != LedgerKind::Save || !SameNumber(r.competitorId, c.id) || !SameNumber(r.task, task)) continue;
        DaySave& save = SaveNamed(c, r.file);
        save.present = files.contains(r.file);
        save.recorded = true;
        if (!r.version.empty()) save.version = r.version.front();
        if (const auto version = SaveVersion(c, r.file)) save.version = *version;
        save.timeUtc = r.timeUtc;
        save.station = r.station;
        save.checks = r.checks;
        if (!r.fixesSha256.empty()) save.fixesSha256 = r.fixesSha256;
    }
    std::stable_sort(c.saves.begin(), c.saves.end(), [](const DaySave& a, const DaySave& b) {
        return VersionRank(a.version) < VersionRank(b.version);
    });
}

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
    if (present >= 2 && !unknown) c.versionsDiffer = fixes.size() > 1;
    const MarkKind mark = c.mark ? ParseMarkNote(c.mark->note) : MarkKind::TakenBack;
    if (counts)
        c.state = DayState::Saved;
    else if (mark == MarkKind::Absent)
        c.state = DayState::Absent;
    else if (mark == MarkKind::DidNotFly)
        c.state = DayState::DidNotFly;
}

std::vector<DayDownload> Downloads(std::string_view serial, const std::vector<LedgerRecord>& records,
                                   const std::map<std::string, const DayFile*>& files, const DayOptions& options) {
    std::vector<DayDownload> downloads;
    for (const LedgerRecord& r : records) {
        if ((r.kind != LedgerKind::Copy && r.kind != LedgerKind::Partial) || r.loggerSerial != serial) continue;
        if (options.downloadsSince != 0) {
            const std::optional<CalTime> at = ParseIsoUtc(r.timeUtc);
            if (!at || *at < options.downloadsSince) continue;
        }
        DayDownload& d = downloads.emplace_back();
        d.timeUtc = r.timeUtc;
        d.station = r.station;
        d.file = r.file;
        d.partial = r.kind == LedgerKind::Partial;
        d.present = files.contains(r.file);
        d.checks = r.checks;
    }
    return downloads;
}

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

bool SameNumber(std::string_view a, std::string_view b) noexcept {
    a = Trimmed(a);
    b = Trimmed(b);
    if (!AllDigits(a) || !AllDigits(b)) return a == b && !a.empty();
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    return a == b;
}

std::string DayTable::CountsText() const {
    std::string text = std::to_string(Accounted()) + " of " + std::to_string(competitors) +
                       " accounted for in task " + task + ": " + std::to_string(saved) + " saved";
    if (absent > 0) text += ", " + std::to_string(absent) + " absent";
    if (didNotFly > 0) text += ", " + std::to_string(didNotFly) + " did not fly";
    text += missing == 0 ? std::string("; none missing") : "; " + std::to_string(missing) + " missing";
    return text;
}

DayTable BuildDay(const LoggerList& loggers, std::string_view task, const std::vector<LedgerRecord>& records,
                  const std::vector<DayFile>& files, const DayOptions& options) {
    DayTable table;
    table.task = task;
    std::map<std::string, const DayFile*> present;
    for (const DayFile& file : files) present.emplace(file.name, &file);
    std::vector<Competitor> competitors;
    std::vector<std::size_t> rowCompetitor;
    for (const auto& row : loggers.rows) {
        if (Trimmed(row[1]).empty()) continue;
        auto it = std::find_if(competitors.begin(), competitors.end(),
                               [&](const Competitor& c) { return SameNumber(c.id, row[1]); });
        if (it == competitors.end()) {
            Competitor c;
            c.id = row[1];
            const std::string first = SaveRangeFileName(row[1], task, '1', "", {loggers.encoding, TextEncoding::Utf8});
            c.savePrefix = first.substr(0, first.size() - 5);
            FindSaves(c, task, records, present);
            Settle(c);
            competitors.push_back(std::move(c));
            it = competitors.end() - 1;
        }
        rowCompetitor.push_back(static_cast<std::size_t>(it - competitors.begin()));
        DayRow out;
        out.serial = row[0];
        out.competitorId = row[1];
        out.pilot = NameText(row[2], loggers.encoding);
        out.downloads = Downloads(row[0], records, present, options);
        table.rows.push_back(std::move(out));
    }
    // A competitor is downloaded when any of its loggers is.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        Competitor& c = competitors[rowCompetitor[i]];
        if (c.state == DayState::Missing && !table.rows[i].downloads.empty()) c.state = DayState::Downloaded;
    }
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const Competitor& c = competitors[rowCompetitor[i]];
        DayRow& row = table.rows[i];
        row.state = c.state;
        row.saves = c.saves;
        row.versionsDiffer = c.versionsDiffer;
        if (c.mark && ParseMarkNote(c.mark->note) != MarkKind::TakenBack) {
            row.markNote = c.mark->note;
            row.markStation = c.mark->station;
            row.markTimeUtc = c.mark->timeUtc;
        }
    }
    table.competitors = competitors.size();
    for (const Competitor& c : competitors) Count(table, c.state);
    return table;
}

DayTable ReadDay(const std::filesystem::path& folder, const LoggerList& loggers, std::string_view task,
                 const DayOptions& options) {
    const JournalsRead journals = ReadJournals(folder);
    std::set<std::string> recorded;
    for (const LedgerRecord& r : journals.records) {
        if (r.kind == LedgerKind::Save) recorded.insert(r.file);
    }
    const std::string taskInName = "T" + NameText(task, TextEncoding::Utf8) + "V";
    std::vector<DayFile> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        DayFile file{PathText(it->path().filename()), {}};
        // Only this task's saves that the ledger does not know are read.
        if (file.name.ends_with(".igc") && file.name.find(taskInName) != std::string::npos &&
            !recorded.contains(file.name)) {
            IgcFacts facts;
            if (!ReadIgcFile(it->path(), facts)) file.fixesSha256 = facts.fixesSha256;
        }
        files.push_back(std::move(file));
    }
    return BuildDay(loggers, task, journals.records, files, options);
}

}  // namespace quorvel
