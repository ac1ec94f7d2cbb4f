#pragma once
// The logger's time base.
#include <chrono>
#include <cstdint>

#include "link/records.h"

namespace quorvel {

// Days from 1970-01-01 to the given proleptic Gregorian date (years within
// the calendar's -32767 to 32767). A day past the month's end counts on
// into the next month.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) noexcept {
    using namespace std::chrono;
    return sys_days{year{static_cast<int>(y)} / month{m} / day{d}}.time_since_epoch().count();
}

// 1980-01-06 00:00:00 UTC, where the logger's seconds count from.
inline constexpr CalTime gpsTimeBase =
    std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{1980} / std::chrono::January / 6}}
        .time_since_epoch()
        .count();
static_assert(gpsTimeBase == 315964800);

// Logger seconds (unsigned 32-bit) to calendar time; no leap seconds.
constexpr CalTime LoggerToCalTime(std::uint32_t loggerSeconds) noexcept {
    return static_cast<CalTime>(loggerSeconds) + gpsTimeBase;
}

}  // namespace quorvel
