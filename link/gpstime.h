#pragma once
// The logger's time base and the display formats of times and durations.
#include <cstdint>
#include <string>

#include "link/records.h"

namespace quorvel {

// Days from 1970-01-01 to the given proleptic Gregorian date.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) noexcept {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// 1980-01-06 00:00:00 UTC, where the logger's seconds count from.
inline constexpr CalTime gpsTimeBase = DaysFromCivil(1980, 1, 6) * 86400;
static_assert(gpsTimeBase == 315964800);

// Kept for the start-up sequence; the base is a constant and needs no work.
void GpsTimeInit() noexcept;

// Logger seconds (unsigned 32-bit) to calendar time; no leap seconds.
constexpr CalTime LoggerToCalTime(std::uint32_t loggerSeconds) noexcept {
    return static_cast<CalTime>(loggerSeconds) + gpsTimeBase;
}

// t broken down in local time (local) or UTC and formatted with strftime.
// The result has at most 39 characters; "" when the pattern would give more
// or the C library cannot break t down.
std::string FormatTime(CalTime t, bool local, const char* pattern);
std::string FormatDateTime(CalTime t, bool local);  // "%Y/%m/%d  %H:%M:%S"
std::string FormatDate(CalTime t, bool local);      // "%Y/%m/%d"
std::string FormatClock(CalTime t, bool local);     // "%H:%M:%S"
std::string FormatDuration(std::uint32_t seconds);  // "%2d:%02d:%02d", hours unlimited

}  // namespace quorvel
