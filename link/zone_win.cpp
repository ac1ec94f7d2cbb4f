// Times in the Windows zone: the zone and its yearly rules come from the
// system (GetDynamicTimeZoneInformation, GetTimeZoneInformationForYear), not
// from the C library, whose local time applies this year's summer time rule
// to every year and reads TZ in a format of its own.
#include <windows.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "link/zone.h"

namespace quorvel {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// FILETIME counts 100 ns from 1601-01-01.
constexpr std::int64_t kFileTimeEpoch = 11644473600;
constexpr std::int64_t kTicksPerSecond = 10000000;
// What SYSTEMTIME holds.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;

// Days since 1970-01-01 to a proleptic Gregorian date and back, for any
// 64-bit count (H. Hinnant's algorithms).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) noexcept {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month;  // 1 to 12
    int day;
};

constexpr Civil CivilFromDays(std::int64_t z) noexcept {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}
static_assert(DaysFromCivil(1980, 1, 6) == 3657);
static_assert(CivilFromDays(3657).year == 1980 && CivilFromDays(3657).month == 1 &&
              CivilFromDays(3657).day == 6);
static_assert(CivilFromDays(-1).year == 1969 && CivilFromDays(-1).day == 31);

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

struct Zone {
    std::mutex lock;
    bool known = false;
    bool chosen = false;  // by UseWindowsZone: kept over a refresh
    DYNAMIC_TIME_ZONE_INFORMATION dynamic{};
    // The rules of the year asked last, as most times asked share a year.
    int rulesYear = 0;
    TIME_ZONE_INFORMATION rules{};
};

Zone& TheZone() {
    static Zone zone;
    return zone;
}

// The zone's rules for year; the caller holds the lock.
const TIME_ZONE_INFORMATION& RulesFor(Zone& zone, int year) {
    if (!zone.known) {
        if (GetDynamicTimeZoneInformation(&zone.dynamic) == TIME_ZONE_ID_INVALID) zone.dynamic = {};
        zone.known = true;
        zone.rulesYear = 0;
    }
    if (zone.rulesYear != year) {
        if (!GetTimeZoneInformationForYear(static_cast<USHORT>(year), &zone.dynamic, &zone.rules)) {
            // A zone without yearly rules: its standing rules.
            zone.rules = {};
            zone.rules.Bias = zone.dynamic.Bias;
            zone.rules.StandardBias = zone.dynamic.StandardBias;
            zone.rules.DaylightBias = zone.dynamic.DaylightBias;
            zone.rules.StandardDate = zone.dynamic.StandardDate;
            zone.rules.DaylightDate = zone.dynamic.DaylightDate;
        }
        zone.rulesYear = year;
    }
    return zone.rules;
}

bool ToSystemTime(CalTime t, SYSTEMTIME& st) noexcept {
    const std::int64_t seconds = t + kFileTimeEpoch;
    if (seconds < 0 || seconds > INT64_MAX / kTicksPerSecond) return false;
    const std::uint64_t ticks = static_cast<std::uint64_t>(seconds) * kTicksPerSecond;
    FILETIME ft{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    return FileTimeToSystemTime(&ft, &st) != 0;
}

CalTime FromSystemTime(const SYSTEMTIME& st) noexcept {
    return DaysFromCivil(st.wYear, st.wMonth, st.wDay) * kSecondsPerDay + st.wHour * 3600 + st.wMinute * 60 +
           st.wSecond;
}

// Seconds east of UTC in force at t.
long OffsetAt(CalTime t) noexcept {
    SYSTEMTIME utc{};
    Zone& zone = TheZone();
    std::lock_guard guard(zone.lock);
    if (!ToSystemTime(t, utc) || utc.wYear < kFirstYear || utc.wYear > kLastYear) {
        RulesFor(zone, kLastYear);
        return -60L * zone.dynamic.Bias;
    }
    const TIME_ZONE_INFORMATION& rules = RulesFor(zone, utc.wYear);
    SYSTEMTIME local{};
    if (!SystemTimeToTzSpecificLocalTime(&rules, &utc, &local)) return -60L * rules.Bias;
    return static_cast<long>(FromSystemTime(local) - FromSystemTime(utc));
}

}  // namespace

bool BreakDownUtcTm(CalTime t, std::tm& fields) noexcept {
    const std::int64_t days = FloorDiv(t, kSecondsPerDay);
    const std::int64_t second = t - days * kSecondsPerDay;
    const Civil date = CivilFromDays(days);
    if (date.year - 1900 > INT32_MAX || date.year - 1900 < INT32_MIN) return false;
    fields = {};
    fields.tm_year = static_cast<int>(date.year - 1900);
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = static_cast<int>(second / 3600);
    fields.tm_min = static_cast<int>(second % 3600 / 60);
    fields.tm_sec = static_cast<int>(second % 60);
    // 1970-01-01 was a Thursday.
    fields.tm_wday = static_cast<int>(((days % 7) + 11) % 7);
    fields.tm_yday = static_cast<int>(days - DaysFromCivil(date.year, 1, 1));
    return true;
}

bool BreakDownLocalTm(CalTime t, std::tm& fields, long& offsetEast) noexcept {
    offsetEast = OffsetAt(t);
    if (!BreakDownUtcTm(t + offsetEast, fields)) return false;
    Zone& zone = TheZone();
    std::lock_guard guard(zone.lock);
    fields.tm_isdst = offsetEast != -60L * (zone.dynamic.Bias + zone.dynamic.StandardBias);
    return true;
}

std::optional<CalTime> LocalToCalTime(const std::tm& fields) noexcept {
    const std::int64_t year = static_cast<std::int64_t>(fields.tm_year) + 1900;
    if (fields.tm_mon < 0 || fields.tm_mon > 11 || fields.tm_mday < 1 || fields.tm_hour < 0 ||
        fields.tm_hour > 23 || fields.tm_min < 0 || fields.tm_min > 59 || fields.tm_sec < 0 ||
        fields.tm_sec > 59)
        return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, fields.tm_mon + 1, fields.tm_mday);
    const CalTime wall = days * kSecondsPerDay + fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;
    // Whichever offset, of those in force a day either side, gives back the
    // same wall clock is the one; none does in the hour skipped in spring.
    // Of two (the hour repeated in autumn) the earlier, summer time, counts.
    std::optional<CalTime> found;
    for (const CalTime probe : {wall - kSecondsPerDay, wall + kSecondsPerDay}) {
        const CalTime t = wall - OffsetAt(probe);
        std::tm back{};
        long offset = 0;
        if (!BreakDownLocalTm(t, back, offset)) continue;
        if (back.tm_year == fields.tm_year && back.tm_mon == fields.tm_mon &&
            back.tm_mday == fields.tm_mday && back.tm_hour == fields.tm_hour &&
            back.tm_min == fields.tm_min && back.tm_sec == fields.tm_sec && (!found || t < *found))
            found = t;
    }
    return found;
}

void RefreshLocalZone() noexcept {
    Zone& zone = TheZone();
    std::lock_guard guard(zone.lock);
    if (!zone.chosen) zone.known = false;
}

bool UseWindowsZone(std::wstring_view keyName) {
    Zone& zone = TheZone();
    std::lock_guard guard(zone.lock);
    if (keyName.empty()) {
        zone.known = false;
        zone.chosen = false;
        return true;
    }
    // The system's zones, read once: reading them is slow.
    static const std::vector<DYNAMIC_TIME_ZONE_INFORMATION> zones = [] {
        std::vector<DYNAMIC_TIME_ZONE_INFORMATION> all;
        DYNAMIC_TIME_ZONE_INFORMATION candidate{};
        for (DWORD i = 0; EnumDynamicTimeZoneInformation(i, &candidate) == ERROR_SUCCESS; ++i)
            all.push_back(candidate);
        return all;
    }();
    for (const DYNAMIC_TIME_ZONE_INFORMATION& candidate : zones) {
        if (keyName == candidate.TimeZoneKeyName) {
            zone.dynamic = candidate;
            zone.known = true;
            zone.chosen = true;
            zone.rulesYear = 0;
            return true;
        }
    }
    return false;
}

}  // namespace quorvel
