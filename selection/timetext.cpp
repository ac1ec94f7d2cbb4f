#include "selection/timetext.h"

#include <cstdio>
#include <ctime>

#include "link/zone.h"

namespace quorvel {

std::string FormatTime(CalTime t, bool local, const char* pattern) {
    // Times past 2038 break down correctly; a time that cannot be broken
    // down gives "".
    std::tm fields{};
    long offset = 0;
    if (!(local ? BreakDownLocalTm(t, fields, offset) : BreakDownUtcTm(t, fields))) return {};
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, pattern, &fields);
    return std::string(text, n);
}

std::string FormatDateTime(CalTime t, bool local) { return FormatTime(t, local, "%Y/%m/%d  %H:%M:%S"); }

std::string FormatDate(CalTime t, bool local) { return FormatTime(t, local, "%Y/%m/%d"); }

std::string FormatClock(CalTime t, bool local) { return FormatTime(t, local, "%H:%M:%S"); }

std::string FormatDuration(std::uint32_t seconds) {
    const unsigned hours = seconds / 3600;
    const unsigned minutes = seconds % 3600 / 60;
    const unsigned secs = seconds % 60;
    // Seven hour digits at most (4294967295 s is 1193046 h): 13 characters.
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%2u:%02u:%02u", hours, minutes, secs);
    return std::string(text, static_cast<std::size_t>(n));
}

}  // namespace quorvel
