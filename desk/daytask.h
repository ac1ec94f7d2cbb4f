#pragma once
// The day of one task as the desk shows it: which task when none is chosen,
// which downloads count for it, and the table's texts, the same in the
// window's Day view and in the downloader's --day.
#include <array>
#include <string>
#include <string_view>

#include "ledger/day.h"

namespace quorvel {

struct TaskList;

// The task of the day when none is chosen: of the tasks whose window has
// opened by now, the one that opened last; before any has, the one that
// opens first; "" when the list gives no task a window.
std::string DefaultDayTask(const TaskList& tasks, CalTime now);

// Downloads count for a task from its window's opening on, when the list
// gives it one: an earlier download brought an earlier flight.
DayOptions DayOptionsFor(const TaskList& tasks, std::string_view task);

// The table's columns.
enum class DayColumn { Id, Pilot, Logger, State, Downloaded, Saved, Findings, Mark };
inline constexpr std::size_t dayColumnCount = 8;
extern const std::array<std::string_view, dayColumnCount> dayColumnTitles;

// A cell's text (UTF-8): times as hh:mm:ss UTC with the station after them.
std::string DayCellText(const DayRow& row, DayColumn column);

// The counts, then a header row and a row per logger, tab-separated, LF;
// then a line for each unlisted logger and each journal not taken whole.
std::string DayTableText(const DayTable& table);

}  // namespace quorvel
