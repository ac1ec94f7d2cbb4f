/*
 * Turns calendar times into UTC fields, either one at a time through the C library or in a run
 * through UtcBreaker, which keeps the last date and computes only the time of day while the day
 * stays the same.
 */
#include "flightlog/utctime.h"

#include <ctime>
#include <limits>

#include "link/zone.h"

namespace quorvel {

static_assert(sizeof(std::time_t) >= 8, "times past 2038 need a 64-bit time_t");

std::optional<UtcFields> BreakDownUtc(CalTime t) noexcept {
    std::tm fields{};
    if (!BreakDownUtcTm(t, fields)) return std::nullopt;
    // Years the C library can represent but ours cannot.
    if (fields.tm_year > std::numeric_limits<int>::max() - 1900) return std::nullopt;
    UtcFields utc;
    utc.year = fields.tm_year + 1900;
    utc.month = fields.tm_mon + 1;
    utc.day = fields.tm_mday;
    utc.hour = fields.tm_hour;
    utc.minute = fields.tm_min;
    utc.second = fields.tm_sec;
    return utc;
}

std::optional<UtcFields> UtcBreaker::operator()(CalTime t) noexcept {
    using namespace std::chrono;
    // Rounded down, so that times before 1970 fall into the right day.
    const sys_seconds at{seconds{t}};
    const sys_days day = floor<days>(at);
    // day_ starts out as 1970-01-01, so without known_ a first time on that day would get the
    // empty date_.
    if (!known_ || day != day_) {
        const std::optional<UtcFields> full = BreakDownUtc(t);
        // A failure leaves the kept day and date as they were, still matching each other.
        if (!full) return std::nullopt;
        date_ = *full;
        day_ = day;
        known_ = true;
        return full;
    }
    UtcFields utc = date_;
    // For t = -1 the day is 1969-12-31 and the difference 86399 seconds, giving 23:59:59.
    const hh_mm_ss clock{at - day};
    utc.hour = static_cast<int>(clock.hours().count());
    utc.minute = static_cast<int>(clock.minutes().count());
    utc.second = static_cast<int>(clock.seconds().count());
    return utc;
}

}  // namespace quorvel
