#pragma once
// Times and durations as the operator reads them: the selection pages, the
// segment table and the downloader's report all show them this way.
#include <cstdint>
#include <string>

#include "link/records.h"

namespace quorvel {

// t broken down in local time (local) or UTC and formatted with strftime.
// The result has at most 39 characters; "" when the pattern would give more
// or the C library cannot break t down.
std::string FormatTime(CalTime t, bool local, const char* pattern);
std::string FormatDateTime(CalTime t, bool local);  // "%Y/%m/%d  %H:%M:%S"
std::string FormatDate(CalTime t, bool local);      // "%Y/%m/%d"
std::string FormatClock(CalTime t, bool local);     // "%H:%M:%S"
std::string FormatDuration(std::uint32_t seconds);  // "%2d:%02d:%02d", hours unlimited

}  // namespace quorvel
