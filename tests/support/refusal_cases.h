#pragma once
// Why a completed download is not saved, one case per row: the logger
// list's entry for the logger and the task chosen, with the reason and the
// words that every way of saving must give alike (the window's Save, its
// automatic save, the downloader's save option).
#include <ostream>
#include <string>
#include <string_view>

#include "flightlog/refusal.h"

namespace quorvel::test {

// What the logger list says of the logger downloaded.
enum class Entry {
    Listed,       // with a valid competitor id
    ListedNoId,   // listed, the id left empty
    ListedBadId,  // listed, an id past 999
    Unlisted,     // not in the list, nobody typed its competitor
};

// The task the save goes through.
enum class Task {
    Overlapping,  // a window that overlaps segments of the flight
    InGap,        // a window inside a gap between two segments
    NoWindow,     // a task the list gives no valid window (month 13)
    None,         // no task chosen ("--")
};

struct RefusalCase {
    const char* name;
    Entry entry;
    Task task;
    SaveRefusal refusal;
    // The reason in the operator's words; "{logger}" stands for the serial
    // number. Empty when the save is made.
    const char* words;
};

inline const RefusalCase refusalCases[] = {
    {"ListedInAWindow", Entry::Listed, Task::Overlapping, SaveRefusal::None, ""},
    {"ListedWindowInAGap", Entry::Listed, Task::InGap, SaveRefusal::NoSegment, "window selects no segment"},
    {"ListedTaskWithoutAWindow", Entry::Listed, Task::NoWindow, SaveRefusal::NoWindow,
     "choose a task window"},
    {"ListedNoTask", Entry::Listed, Task::None, SaveRefusal::NoWindow, "choose a task window"},
    {"ListedWithoutAnId", Entry::ListedNoId, Task::Overlapping, SaveRefusal::BadCompetitor,
     "no valid competitor id"},
    {"ListedWithAnIdPast999", Entry::ListedBadId, Task::Overlapping, SaveRefusal::BadCompetitor,
     "no valid competitor id"},
    // The competitor is asked about before the task.
    {"ListedWithoutAnIdNoTask", Entry::ListedNoId, Task::None, SaveRefusal::BadCompetitor,
     "no valid competitor id"},
    {"UnlistedInAWindow", Entry::Unlisted, Task::Overlapping, SaveRefusal::NotListed,
     "logger {logger} not listed"},
    {"UnlistedWindowInAGap", Entry::Unlisted, Task::InGap, SaveRefusal::NotListed,
     "logger {logger} not listed"},
    {"UnlistedNoTask", Entry::Unlisted, Task::None, SaveRefusal::NotListed, "logger {logger} not listed"},
};

// A failing case is named, not dumped as bytes.
inline void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// The case's words for the logger with this serial number.
inline std::string RefusalWords(const RefusalCase& c, std::string_view serial) {
    std::string words = c.words;
    constexpr std::string_view mark = "{logger}";
    if (const std::size_t at = words.find(mark); at != std::string::npos)
        words.replace(at, mark.size(), serial);
    return words;
}

// The logger list's line for the logger, as the entry says (empty: none).
inline std::string LoggerLine(Entry entry, std::string_view serial, std::string_view names) {
    const std::string start = std::string(serial) + "\t";
    const std::string end = "\t" + std::string(names) + "\r\n";
    switch (entry) {
    case Entry::Listed:
        return start + "007" + end;
    case Entry::ListedNoId:
        return start + end;
    case Entry::ListedBadId:
        return start + "1000" + end;
    case Entry::Unlisted:
        return {};
    }
    return {};
}

// The case's name, as GoogleTest names a row.
inline std::string RefusalCaseName(const RefusalCase& c) { return c.name; }

}  // namespace quorvel::test
