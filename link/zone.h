#pragma once
// Calendar times broken down in UTC and in this computer's time zone, and a
// local date and time taken back to calendar time. On Linux the C library
// does it under TZ; on Windows the system's own zone, by that zone's rules
// for the date in question (summer time included, and rules that changed
// over the years).
#include <ctime>
#include <optional>
#include <string_view>

#include "link/records.h"

namespace quorvel {

// t broken down in UTC; false when its year does not fit std::tm.
bool BreakDownUtcTm(CalTime t, std::tm& fields) noexcept;

// t broken down in local time; offsetEast receives the seconds east of UTC
// in force at t. False when the year does not fit.
bool BreakDownLocalTm(CalTime t, std::tm& fields, long& offsetEast) noexcept;

// The calendar time of a local date and time (tm_year to tm_sec, taken as
// they are). Nothing for a date that does not exist (30 February) or a time
// that does not exist in the zone (the hour skipped when summer time starts).
std::optional<CalTime> LocalToCalTime(const std::tm& fields) noexcept;

// Reads the computer's zone again, should it have changed since.
void RefreshLocalZone() noexcept;

#ifdef _WIN32
// The Windows zone local times use in this process, by its key name ("W.
// Europe Standard Time"); empty: the computer's own again. False when there
// is no such zone (the zone is then left as it was). For tests.
bool UseWindowsZone(std::wstring_view keyName);
#endif

}  // namespace quorvel
