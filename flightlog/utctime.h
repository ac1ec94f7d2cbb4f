#pragma once
// Calendar times broken down in UTC for the IGC files.
#include <chrono>
#include <cstdint>
#include <optional>

#include "link/records.h"

namespace quorvel {

struct UtcFields {
    int year = 0;   // with century
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool SameDate(const UtcFields& other) const noexcept {
        return day == other.day && month == other.month && year == other.year;
    }
};

// gmtime_r on the 64-bit time; nothing when the year does not fit the C
// library's broken-down time.
std::optional<UtcFields> BreakDownUtc(CalTime t) noexcept;

// Breaks down a run of times that mostly share a UTC date: the date is
// asked of the C library once per day, the time of day is plain arithmetic
// (calendar time has no leap seconds). A million B records stay cheap.
class UtcBreaker {
public:
    std::optional<UtcFields> operator()(CalTime t) noexcept;

private:
    std::chrono::sys_days day_{};
    bool known_ = false;
    UtcFields date_;
};

}  // namespace quorvel
