#pragma once
// Choosing a range of the track and saving it: the manual selection of table
// rows, the task window taken from the task list, the competitor id check and
// the save itself. Free of widgets, so that the window and the headless
// downloader run the same rules; each keeps a SelectionState and shows it.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "flightlog/igcfiles.h"
#include "flightlog/logdata.h"
#include "selection/savepolicy.h"

namespace quorvel {

struct TaskList;

// A text read as a number, for task numbers and competitor ids: optional
// leading blanks, then decimal digits up to the end of the text. Anything
// else (empty, a sign, letters, a trailing blank, a value past the 32-bit
// range) is not an integer and reads as 0.
int ReadNumber(std::string_view text) noexcept;

inline constexpr std::string_view noTask = "--";
inline constexpr std::string_view noWindow = "Window?";

constexpr bool TaskNumberValid(int n) noexcept { return n >= 1 && n <= 99; }
constexpr bool CompetitorIdValid(int n) noexcept { return n >= 1 && n <= 999; }

// The competitor id as the panel leaves it when the operator leaves the
// field: 1..999 as three digits ("007"), anything else "???" (valid false:
// the window beeps).
struct CheckedId {
    std::string text;
    bool valid = false;
};
CheckedId CheckCompetitorId(std::string_view text);

// A task window's local date and times, as the task list holds them, to
// calendar time. Date "yyyy/mm/dd", time "hh:mm:ss" read by position (a
// leading blank in a field is allowed). The zone's own rules decide whether
// summer time applies on that date. Nothing for a field that is not a number,
// out of its calendar range, a local time that does not exist (the hour
// skipped when summer time begins) or a time before 1970.
std::optional<CalTime> LocalTaskTime(std::string_view date, std::string_view time);

// The window of one task from the list; from and to are 0 when unset. A bad
// start leaves both unset, a bad finish only the finish.
struct TaskWindow {
    CalTime from = 0;
    CalTime to = 0;
};
TaskWindow FindTaskWindow(const TaskList& tasks, std::string_view task);

// The task numbers the task-window page offers: every data row's "Task #"
// cell as the list's bytes, a blank one included, sorted. A number listed
// twice is one task (its lookups give the first row): it is offered once.
std::vector<std::string> TaskNumbers(const TaskList& tasks);
// text when it is one of items, else "--".
std::string PickTask(const std::vector<std::string>& items, std::string_view text);

// The selection pages' state. Times are 0 when unset; texts are what the
// read-only fields show. The front end shows them after each call.
struct ManualSelection {
    CalTime from = 0;
    CalTime to = 0;
    std::string fromText;
    std::string toText;
    std::string pointsText;
    std::string eventsText;
    std::int64_t points = 0;
    bool saveEnabled = false;
};

struct TaskSelection {
    CalTime from = 0;
    CalTime to = 0;
    std::string dateText;
    std::string fromText;
    std::string toText;
    std::string pointsText;
    std::string eventsText;
    TSegmentRange range;
    // Table rows (from 1) the window highlights: firstIndex+1..lastIndex+1,
    // or row 1 alone when nothing is selected.
    int firstRow = 1;
    int lastRow = 1;
    bool saveEnabled = false;
};

// The save of both pages: the range [from, to] with the competitor, task and
// pilot of header, the logger's identity the log holds and `now` as the
// transfer time, under a free name in folder. The driver says the outcome
// (DownloadDriver::SaveDone).
IgcSaveResult SaveSelection(const TMlrLogData& log, const IgcHeader& header, CalTime from, CalTime to,
                            CalTime now, const std::filesystem::path& folder = ".",
                            const NameEncodings& encodings = {});

class SelectionState {
public:
    ManualSelection man;
    TaskSelection task;
    // Who the saves are for, as the logger list holds the bytes (or as the
    // operator typed them for a logger it does not list). The front end sets
    // them from the lookup and from the operator's edits, shows them, and
    // passes them to the saves; nothing reads them back from a widget.
    std::string competitorId;
    std::string pilotNames;
    // The competitor comes from the logger list, and is not the operator's.
    bool competitorListed = false;
    // Listed, typed by the operator (an id other than the unlisted mark), or
    // the unlisted mark.
    Competitor::Source CompetitorSource() const noexcept;
    // Why each page's Save cannot write now (see CheckSave): the rows as
    // last chosen, the task window as last searched. way: the operator's
    // Save or the automatic save; copyOnDisk: the download copy was written.
    SaveRefusal RowsRefusal() const;
    SaveRefusal WindowRefusal(SaveWay way = SaveWay::TaskWindow, bool copyOnDisk = true) const;
    // The task of each page, as bytes of the task list: what the operator
    // chose or typed, or what the program chose for him.
    std::string manTask{noTask};
    std::string windowTask{noTask};

    // Table rows top..bottom selected on the manual page. Selected rows past
    // the closed segments stop at the last closed one. False (nothing
    // changed) while no segment is closed.
    bool UpdateManual(const TMlrLogData& log, int top, int bottom, bool local);
    // A new task chosen on the task-window page: derives the window from the
    // list and shows it in the display zone. Call UpdateTask afterwards.
    void SetTaskWindow(const TaskList& tasks, bool local);
    // The segments the window selects. downloadComplete: the download button
    // reads "Force download"; otherwise nothing changes. An unset window
    // shows "Window?" and disables Save; a set one selects segments, and the
    // front end then highlights firstRow..lastRow.
    enum class TaskUpdate { Unchanged, NoWindow, Selected };
    TaskUpdate UpdateTask(const TMlrLogData& log, bool downloadComplete);
    bool WindowSet() const noexcept { return task.from != 0 && task.to != 0; }

    // The time range each page's Save writes if pressed now, [first, second];
    // 0, 0 when it writes nothing. The task page searches the segments as
    // they are at that moment.
    std::pair<CalTime, CalTime> ManualRange() const noexcept { return {man.from, man.to}; }
    std::pair<CalTime, CalTime> TaskRange(const TMlrLogData& log) const;

    // The two Save buttons' actions, for the competitor, pilot names and
    // the page's task held above; the caller hands the outcome to the driver, which says it
    // (and beeps on failure). The task page searches the segments again at
    // the moment of saving.
    IgcSaveResult SaveManual(const TMlrLogData& log, CalTime now, const std::filesystem::path& folder = ".",
                             const NameEncodings& encodings = {}) const;
    IgcSaveResult SaveTask(const TMlrLogData& log, CalTime now, const std::filesystem::path& folder = ".",
                           const NameEncodings& encodings = {}) const;
    // A save of the same competitor and task in folder that already holds
    // exactly the fixes the page's Save would write: the saves that nobody
    // presses (the automatic one, the downloader's) are not made twice.
    std::optional<std::string> RowsSavedBefore(const TMlrLogData& log, const std::filesystem::path& folder,
                                               const NameEncodings& encodings = {}) const;
    std::optional<std::string> TaskSavedBefore(const TMlrLogData& log, const std::filesystem::path& folder,
                                               const NameEncodings& encodings = {}) const;

    // A new logger or a forced download: every stored time is unset and both
    // Save buttons disabled, so that no save mixes an earlier log's times
    // with the new log. The task window itself is kept (it comes from the
    // list, not the log) but its counts are emptied.
    void Reset();

    // Rewrites the texts of the times that are set in the display zone.
    void ShowZone(bool local);
};

}  // namespace quorvel
