#include "link/zone.h"

namespace quorvel {

bool BreakDownUtcTm(CalTime t, std::tm& fields) noexcept {
    const std::time_t tt = static_cast<std::time_t>(t);
    return gmtime_r(&tt, &fields) != nullptr;
}

bool BreakDownLocalTm(CalTime t, std::tm& fields, long& offsetEast) noexcept {
    const std::time_t tt = static_cast<std::time_t>(t);
    if (localtime_r(&tt, &fields) == nullptr) return false;
    offsetEast = fields.tm_gmtoff;
    return true;
}

std::optional<CalTime> LocalToCalTime(const std::tm& fields) noexcept {
    std::tm converted = fields;
    // The zone's rules for that very date decide whether summer time applies;
    // a fixed flag would put every winter time an hour off.
    converted.tm_isdst = -1;
    const std::time_t t = std::mktime(&converted);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime quietly moves 30 February to March and a time in the skipped
    // hour of spring forward; such a time would be wrong, not approximate.
    if (converted.tm_year != fields.tm_year || converted.tm_mon != fields.tm_mon ||
        converted.tm_mday != fields.tm_mday || converted.tm_hour != fields.tm_hour ||
        converted.tm_min != fields.tm_min || converted.tm_sec != fields.tm_sec)
        return std::nullopt;
    return static_cast<CalTime>(t);
}

void RefreshLocalZone() noexcept { tzset(); }

}  // namespace quorvel
