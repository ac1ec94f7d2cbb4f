/*
 * Chooses the task a day view falls back on, sets from when downloads count, and turns ledger rows
 * into text. DefaultDayTask and DayOptionsFor read the task list and pass over a window that lacks
 * either end. DayTableText builds the whole table by asking DayCellText for one cell after
 * another, so a single cell and the full text share their wording. Nothing here keeps state
 * between calls.
 */
#include "desk/daytask.h"

#include <optional>

#include "lists/lists.h"
#include "selection/selection.h"

namespace quorvel {

// Indexed by DayColumn's values from 0, so the titles, the enum and dayColumnCount have to change
// together and keep one order.
const std::array<std::string_view, dayColumnCount> dayColumnTitles{
    "Id", "Pilot", "Logger", "State", "Downloaded (UTC)", "Saved", "Findings", "Mark"};

// One pass keeps two candidates: the latest opening up to now and the earliest after it. With
// openings at 09:00 and 13:00, a now of 12:00 gives the first task, and so does 08:00, as the next
// to come. The window's end is not compared with now, so a closed task stays the default until
// another opens. On equal openings the one met first stays.
std::string DefaultDayTask(const TaskList& tasks, CalTime now) {
    std::optional<std::pair<CalTime, std::string>> opened, coming;
    for (const std::string& task : TaskNumbers(tasks)) {
        const TaskWindow window = FindTaskWindow(tasks, task);
        if (window.from == 0 || window.to == 0) continue;
        if (window.from <= now) {
            if (!opened || window.from > opened->first) opened.emplace(window.from, task);
        } else if (!coming || window.from < coming->first) {
            coming.emplace(window.from, task);
        }
    }
    if (opened) return opened->second;
    return coming ? coming->second : std::string();
}

DayOptions DayOptionsFor(const TaskList& tasks, std::string_view task) {
    DayOptions options;
    const TaskWindow window = FindTaskWindow(tasks, task);
    if (window.from != 0 && window.to != 0) options.downloadsSince = window.from;
    return options;
}

namespace {

// "10:15:02 desk-1" of "2026-06-15T10:15:02Z" and the station.
std::string At(const std::string& timeUtc, const std::string& station) {
    // A text under 19 characters does not reach the seconds and is shown whole; substr would throw
    // on one shorter than 11.
    std::string text = timeUtc.size() >= 19 ? timeUtc.substr(11, 8) : timeUtc;
    if (!station.empty()) text += (text.empty() ? "" : " ") + station;
    return text;
}

const DaySave* CountingSave(const DayRow& row) {
    for (const DaySave& save : row.saves) {
        if (save.counts) return &save;
    }
    return nullptr;
}

std::string DownloadedText(const DayRow& row) {
    if (row.downloads.empty()) return {};
    // Only the last entry gives time, station and flags; the others show just in the count, as in
    // "10:15:02 desk-1, partial (2 downloads)".
    const DayDownload& last = row.downloads.back();
    std::string text = At(last.timeUtc, last.station);
    if (last.partial) text += ", partial";
    if (!last.present) text += ", file gone";
    if (row.downloads.size() > 1) text += " (" + std::to_string(row.downloads.size()) + " downloads)";
    return text;
}

std::string SavedText(const DayRow& row) {
    std::string text;
    const DaySave* counting = CountingSave(row);
    if (counting) text = counting->file;
    // A truncated track must not pass for the pilot's flight.
    if (counting && counting->incomplete) text += " (incomplete)";
    std::size_t gone = 0;
    for (const DaySave& save : row.saves) gone += save.present ? 0 : 1;
    // Files that are gone do not count as versions: of three saves with one gone, the text says
    // "of 2 counts" and ends in "; 1 recorded save gone".
    const std::size_t present = row.saves.size() - gone;
    if (present > 1) {
        text +=
            " (version " + std::string(1, counting->version) + " of " + std::to_string(present) + " counts";
        if (row.versionsDiffer) text += *row.versionsDiffer ? "; their fixes differ" : "; same fixes";
        text += ")";
    }
    if (gone > 0) {
        if (!text.empty()) text += "; ";
        text += std::to_string(gone) + (gone == 1 ? " recorded save gone" : " recorded saves gone");
    }
    return text;
}

std::string FindingsText(const DayRow& row) {
    // The counting save goes before any download, even when it is unrecorded and has no checks to
    // show.
    if (const DaySave* counting = CountingSave(row))
        return counting->recorded ? counting->checks : "not recorded";
    if (!row.downloads.empty()) return row.downloads.back().checks;
    return {};
}

}  // namespace

std::string DayCellText(const DayRow& row, DayColumn column) {
    switch (column) {
    case DayColumn::Id:
        return row.competitorId;
    case DayColumn::Pilot:
        return row.pilot;
    case DayColumn::Logger:
        return row.serial;
    case DayColumn::State:
        return std::string(DayStateText(row.state));
    case DayColumn::Downloaded:
        return DownloadedText(row);
    case DayColumn::Saved:
        return SavedText(row);
    case DayColumn::Findings:
        return FindingsText(row);
    case DayColumn::Mark:
        if (row.markNote.empty()) return {};
        return row.markNote + " (" + At(row.markTimeUtc, row.markStation) + ")";
    }
    return {};
}

std::string DayTableText(const DayTable& table) {
    std::string out = table.CountsText() + "\n";
    for (std::size_t c = 0; c < dayColumnCount; ++c) {
        if (c) out += '\t';
        out += dayColumnTitles[c];
    }
    out += '\n';
    for (const DayRow& row : table.rows) {
        for (std::size_t c = 0; c < dayColumnCount; ++c) {
            if (c) out += '\t';
            out += DayCellText(row, static_cast<DayColumn>(c));
        }
        out += '\n';
    }
    for (const std::string& note : table.NoteTexts()) out += note + '\n';
    return out;
}

}  // namespace quorvel
