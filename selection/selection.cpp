/*
 * Turns table rows or a listed task into a time range of the log, then saves that range or looks
 * for an earlier save of it. The helpers at the top read text fields strictly, and FindTaskWindow
 * uses them to give a task's window, in which 0 marks an unset time. SelectionState holds one
 * selection per page: UpdateManual fills man, while SetTaskWindow followed by UpdateTask fills
 * task. The refusal checks read the points and range that those updates stored. Both saves end in
 * SaveSelection, and the SavedBefore checks compare the same ranges as the saves.
 */
#include "selection/selection.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include "fileio/fileio.h"
#include "flightlog/samefixes.h"
#include "link/zone.h"
#include "lists/lists.h"
#include "selection/timetext.h"

namespace quorvel {

namespace {

std::optional<int> ParseInt(std::string_view text) noexcept {
    std::size_t i = 0;
    // Every number read here (task, competitor id, date and time fields) is
    // a count or a calendar field: a sign is no more valid than a letter.
    while (i < text.size() && text[i] == ' ') ++i;
    // Without this an empty or all-blank text would pass the loop below and count as a valid 0.
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after each digit, so value is at most 2147483647 before the next multiplication
        // and the 64-bit sum cannot overflow, however long the text is.
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(value);
}

// Characters [pos, pos + len) of text, as many as there are.
std::string_view Chars(std::string_view text, std::size_t pos, std::size_t len) noexcept {
    return pos < text.size() ? text.substr(pos, len) : std::string_view{};
}

// Reads a fixed position and does not look at what stands between fields, so "2026-06-20" reads
// like "2026/06/20". A text that ends early gives a shorter field ("7" for "07") or an empty one,
// which is refused.
std::optional<int> Field(std::string_view text, std::size_t pos, std::size_t len, int lo, int hi) {
    const std::optional<int> v = ParseInt(Chars(text, pos, len));
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
}

std::string CountText(std::int64_t n) { return std::to_string(n); }

}  // namespace

// 0 can stand for unreadable text because both valid ranges, 1..99 for tasks and 1..999 for
// competitors, begin at 1.
int ReadNumber(std::string_view text) noexcept { return ParseInt(text).value_or(0); }

CheckedId CheckCompetitorId(std::string_view text) {
    const int v = ReadNumber(text);
    if (!CompetitorIdValid(v)) return {std::string(noCompetitorId), false};
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%03d", v);
    return {buffer, true};
}

std::optional<CalTime> LocalTaskTime(std::string_view date, std::string_view time) {
    const auto year = Field(date, 0, 4, 1970, 9999);
    const auto month = Field(date, 5, 2, 1, 12);
    const auto day = Field(date, 8, 2, 1, 31);
    const auto hour = Field(time, 0, 2, 0, 23);
    const auto minute = Field(time, 3, 2, 0, 59);
    const auto second = Field(time, 6, 2, 0, 59);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0, so June 2026 becomes 126 and 5.
    fields.tm_year = *year - 1900;
    fields.tm_mon = *month - 1;
    fields.tm_mday = *day;
    fields.tm_hour = *hour;
    fields.tm_min = *minute;
    fields.tm_sec = *second;
    // The zone's rules for that very date decide whether summer time applies;
    // 30 February or a time in the hour skipped in spring is no window.
    const std::optional<CalTime> t = LocalToCalTime(fields);
    // 0 means unset in every window, so it cannot also be a time. The year check alone is not
    // enough: 00:30 on 1 January 1970 in a zone one hour ahead of UTC is -1800.
    if (!t || *t <= 0) return std::nullopt;
    return t;
}

TaskWindow FindTaskWindow(const TaskList& tasks, std::string_view task) {
    TaskWindow window;
    const auto date = tasks.FindTaskDate(task);
    const auto start = tasks.FindTaskStart(task);
    const auto finish = tasks.FindTaskFinish(task);
    // All three cells must be there: an empty finish leaves both ends unset, while one that is
    // present but unreadable leaves only `to` at 0.
    if (!date || !start || !finish || date->empty() || start->empty() || finish->empty()) return window;
    const auto from = LocalTaskTime(*date, *start);
    if (!from) return window;
    window.from = *from;
    // The finish is taken on the start's date, even when it is earlier.
    window.to = LocalTaskTime(*date, *finish).value_or(0);
    return window;
}

std::vector<std::string> TaskNumbers(const TaskList& tasks) {
    std::vector<std::string> items;
    items.reserve(tasks.rows.size());
    for (const auto& row : tasks.rows) items.push_back(row[0]);
    // std::unique drops only neighbouring equals, so the sort has to come first. The order is that
    // of the bytes, which puts "10" before "2".
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

// The match is byte for byte: "7" does not pick an item listed as "07".
std::string PickTask(const std::vector<std::string>& items, std::string_view text) {
    if (std::find(items.begin(), items.end(), text) != items.end()) return std::string(text);
    return std::string(noTask);
}

IgcSaveResult SaveSelection(const TMlrLogData& log, const IgcHeader& header, CalTime from, CalTime to,
                            CalTime now, const std::filesystem::path& folder,
                            const NameEncodings& encodings) {
    // The logger is the log's; `now` is when the track left it.
    IgcHeader full = header;
    // These two fields replace whatever the caller put in header, which itself stays unchanged.
    full.logger = LoggerOf(log);
    full.transferTime = now;
    return SaveRange(log, full, {from, to}, folder, encodings);
}

bool SelectionState::UpdateManual(const TMlrLogData& log, int top, int bottom, bool local) {
    const int n = static_cast<int>(log.segments.size());
    // Rows count from 1 and indexes from 0. With 3 closed segments, rows 2..5 give indexes 1..2,
    // and row 4 alone gives index 2. With none closed, first is -1 and the call stops before it
    // changes man.
    const int first = std::min(n, top) - 1;
    const int last = std::min(n, bottom) - 1;
    if (first < 0 || last < first) return false;
    man.from = log.segments[static_cast<std::size_t>(first)].start;
    man.to = log.segments[static_cast<std::size_t>(last)].finish;
    man.fromText = FormatDateTime(man.from, local);
    man.toText = FormatDateTime(man.to, local);
    std::int64_t points = 0;
    std::int64_t events = 0;
    for (int i = first; i <= last; ++i) {
        points += log.segments[static_cast<std::size_t>(i)].points;
        events += log.segments[static_cast<std::size_t>(i)].events;
    }
    man.points = points;
    man.pointsText = CountText(points);
    man.eventsText = CountText(events);
    // Comes after man.points is stored, because RowsRefusal reads it. It also reads the competitor
    // and manTask as they are now; changing those later does not refresh this flag by itself.
    man.saveEnabled = RowsRefusal() == SaveRefusal::None;
    return true;
}

// Works from windowTask, which must be set before the call. The range, counts and saveEnabled
// still belong to the previous window until UpdateTask runs.
void SelectionState::SetTaskWindow(const TaskList& tasks, bool local) {
    const TaskWindow window = FindTaskWindow(tasks, windowTask);
    task.from = window.from;
    task.to = window.to;
    task.dateText = task.from ? FormatDate(task.from, local) : std::string();
    task.fromText = task.from ? FormatClock(task.from, local) : std::string();
    task.toText = task.to ? FormatClock(task.to, local) : std::string();
}

SelectionState::TaskUpdate SelectionState::UpdateTask(const TMlrLogData& log, bool downloadComplete) {
    if (!downloadComplete) return TaskUpdate::Unchanged;
    // firstRow and lastRow keep their earlier values on this path; only the range, the counts and
    // Save are cleared.
    if (!WindowSet()) {
        task.range = TSegmentRange{};
        task.pointsText = std::string(noWindow);
        task.eventsText = std::string(noWindow);
        task.saveEnabled = false;
        return TaskUpdate::NoWindow;
    }
    task.range = log.FindSegmentRange(task.from, task.to);
    // Indexes from 0 become rows from 1: segments 2..4 highlight rows 3..5.
    task.firstRow = task.range.Empty() ? 1 : task.range.firstIndex + 1;
    task.lastRow = task.range.Empty() ? 1 : task.range.lastIndex + 1;
    task.pointsText = CountText(task.range.points);
    task.eventsText = CountText(task.range.events);
    // WindowRefusal reads task.range, so the new range must already be stored. Its default
    // arguments make this the answer for the operator's own Save.
    task.saveEnabled = WindowRefusal() == SaveRefusal::None;
    return TaskUpdate::Selected;
}

// Uses the times stored by the last UpdateManual, and does not consult saveEnabled or RowsRefusal
// itself.
IgcSaveResult SelectionState::SaveManual(const TMlrLogData& log, CalTime now,
                                         const std::filesystem::path& folder,
                                         const NameEncodings& encodings) const {
    const auto [from, to] = ManualRange();
    return SaveSelection(log, {competitorId, manTask, pilotNames}, from, to, now, folder, encodings);
}

// Searches afresh instead of using task.range, which dates from the last UpdateTask. The result is
// the times the search found, not the window's own bounds.
std::pair<CalTime, CalTime> SelectionState::TaskRange(const TMlrLogData& log) const {
    const TSegmentRange range = log.FindSegmentRange(task.from, task.to);
    return {range.firstTime, range.lastTime};
}

IgcSaveResult SelectionState::SaveTask(const TMlrLogData& log, CalTime now,
                                       const std::filesystem::path& folder,
                                       const NameEncodings& encodings) const {
    const auto [from, to] = TaskRange(log);
    return SaveSelection(log, {competitorId, windowTask, pilotNames}, from, to, now, folder, encodings);
}

Competitor::Source SelectionState::CompetitorSource() const noexcept {
    // The flag is tested first, so a listed competitor counts as listed even when its id is empty
    // or the unlisted mark.
    if (competitorListed) return Competitor::Source::Listed;
    if (competitorId.empty() || competitorId == noCompetitorId) return Competitor::Source::Unlisted;
    return Competitor::Source::Typed;
}

SaveRefusal SelectionState::RowsRefusal() const {
    return CheckSave({.way = SaveWay::Rows,
                      .source = CompetitorSource(),
                      .competitorId = competitorId,
                      .task = manTask,
                      .points = man.points});
}

SaveRefusal SelectionState::WindowRefusal(SaveWay way, bool copyOnDisk) const {
    return CheckSave({.way = way,
                      .source = CompetitorSource(),
                      .competitorId = competitorId,
                      .task = windowTask,
                      .windowSet = WindowSet(),
                      .rangeEmpty = task.range.Empty(),
                      .points = task.range.points,
                      .copyOnDisk = copyOnDisk});
}

std::optional<std::string> SelectionState::RowsSavedBefore(const TMlrLogData& log,
                                                           const std::filesystem::path& folder,
                                                           const NameEncodings& encodings) const {
    // The same range and task as SaveManual, so the comparison covers the fixes that save would
    // write.
    const auto [from, to] = ManualRange();
    return FindSameFixes(folder, SavesOf(competitorId, manTask, encodings), FixLinesOf(log, {from, to}));
}

std::optional<std::string> SelectionState::TaskSavedBefore(const TMlrLogData& log,
                                                           const std::filesystem::path& folder,
                                                           const NameEncodings& encodings) const {
    const auto [from, to] = TaskRange(log);
    return FindSameFixes(folder, SavesOf(competitorId, windowTask, encodings), FixLinesOf(log, {from, to}));
}

// task.from, task.to and their texts stay, as do windowTask and the competitor, so UpdateTask can
// search the new log without another SetTaskWindow.
void SelectionState::Reset() {
    man = ManualSelection{};
    task.range = TSegmentRange{};
    task.firstRow = task.lastRow = 1;
    task.pointsText.clear();
    task.eventsText.clear();
    task.saveEnabled = false;
}

void SelectionState::ShowZone(bool local) {
    if (man.from) man.fromText = FormatDateTime(man.from, local);
    if (man.to) man.toText = FormatDateTime(man.to, local);
    if (task.from) {
        // The date depends on the zone as well: 23:30 UTC on the 20th is 01:30 on the 21st two
        // hours ahead.
        task.dateText = FormatDate(task.from, local);
        task.fromText = FormatClock(task.from, local);
    }
    if (task.to) task.toText = FormatClock(task.to, local);
}

}  // namespace quorvel
