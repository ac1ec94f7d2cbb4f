// Times and durations as the operator reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "link/gpstime.h"
#include "selection/timetext.h"
#include "support/zone_guard.h"

namespace quorvel {
namespace {

// Runs a test under a given TZ and puts the process's zone back afterwards.
using TimeZone = test::ZoneGuard;

// POSIX zone strings need no zone database: the sign is west-positive.
TEST(TimeText, TheLoggersBaseReadsTheSameInEveryZoneInUtc) {
    // Apart from UTC0, each zone would show another hour if the flag were ignored: 14:00 in
    // LINT-14, and noon of the day before in BIT+12.
    for (const char* tz : {"UTC0", "LINT-14", "BIT+12", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
        SCOPED_TRACE(tz);
        TimeZone zone(tz);
        EXPECT_EQ(FormatDateTime(gpsTimeBase, false), "1980/01/06  00:00:00");
        EXPECT_EQ(FormatDate(gpsTimeBase, false), "1980/01/06");
        EXPECT_EQ(FormatClock(gpsTimeBase, false), "00:00:00");
    }
}

// The same zone string must give one hour in January and two in July, so noon UTC on 1 July reads
// 14:00.
TEST(TimeText, LocalFormattingFollowsTheZone) {
    struct Row {
        const char* tz;
        CalTime t;
        const char* dateTime;
    };
    constexpr CalTime july1Noon = 1183291200;  // 2007-07-01 12:00:00 UTC
    const Row rows[] = {
        {"CET-1", gpsTimeBase, "1980/01/06  01:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", gpsTimeBase, "1980/01/06  01:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", july1Noon, "2007/07/01  14:00:00"},
        {"LINT-14", gpsTimeBase, "1980/01/06  14:00:00"},
        {"BIT+12", gpsTimeBase, "1980/01/05  12:00:00"},
#ifndef _WIN32  // no Windows zone is three and a half hours west without summer time
        {"NST+3:30", july1Noon, "2007/07/01  08:30:00"},
#endif
        {"UTC0", july1Noon, "2007/07/01  12:00:00"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.tz) + " " + r.dateTime);
        TimeZone zone(r.tz);
        const std::string expected = r.dateTime;
        EXPECT_EQ(FormatDateTime(r.t, true), expected);
        // The full text has ten characters of date, two blanks and then the clock from position
        // 12, so one expected string serves all three functions.
        EXPECT_EQ(FormatDate(r.t, true), expected.substr(0, 10));
        EXPECT_EQ(FormatClock(r.t, true), expected.substr(12));
        // The UTC form ignores the zone.
        EXPECT_EQ(FormatDateTime(r.t, false), FormatTime(r.t, false, "%Y/%m/%d  %H:%M:%S"));
    }
    {
        TimeZone zone("UTC0");
        // The check in the loop compares two formatting calls with each other; this one ties the
        // UTC form to a fixed text.
        EXPECT_EQ(FormatDateTime(july1Noon, false), "2007/07/01  12:00:00");
    }
}

// Both results are held before either is checked. If they shared a buffer, first would show the
// later date.
TEST(TimeText, ResultsAreIndependentStrings) {
    const std::string first = FormatDateTime(gpsTimeBase, false);
    const std::string second = FormatDateTime(gpsTimeBase + 86400, false);
    EXPECT_EQ(first, "1980/01/06  00:00:00");
    EXPECT_EQ(second, "1980/01/07  00:00:00");
}

TEST(TimeText, DatesPast2038) {
    // 2147483647 is the largest signed 32-bit value; the next second must not wrap.
    EXPECT_EQ(FormatDateTime(2147483647, false), "2038/01/19  03:14:07");
    EXPECT_EQ(FormatDateTime(2147483648, false), "2038/01/19  03:14:08");
    // The largest logger time is 49710 days and 6:28:15 after the 1980 base.
    EXPECT_EQ(FormatDateTime(LoggerToCalTime(0xFFFFFFFFu), false), "2116/02/12  06:28:15");
    TimeZone zone("CET-1");
    EXPECT_EQ(FormatDateTime(LoggerToCalTime(0xFFFFFFFFu), true), "2116/02/12  07:28:15");
}

TEST(TimeText, PatternLongerThanTheBufferGivesEmptyText) {
    // Text that doesn't fit comes back empty, not cut short, and a later call with a short pattern
    // works as usual.
    const std::string pattern(60, 'x');
    EXPECT_EQ(FormatTime(gpsTimeBase, false, pattern.c_str()), "");
    EXPECT_EQ(FormatTime(gpsTimeBase, false, "%Y"), "1980");
}

TEST(FormatDuration, HoursUnlimited) {
    const std::pair<std::uint32_t, const char*> rows[] = {
        {0, " 0:00:00"},     {59, " 0:00:59"},      {60, " 0:01:00"},
        {3599, " 0:59:59"},  {3661, " 1:01:01"},    {86399, "23:59:59"},
        {36000, "10:00:00"}, {360000, "100:00:00"}, {4294967295u, "1193046:28:15"},
    };
    // Hours are padded to two places with a blank and grow as needed: 4294967295 s is 1193046 full
    // hours plus 1695 s, or 28:15.
    for (const auto& [seconds, text] : rows) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(FormatDuration(seconds), text);
    }
}

}  // namespace
}  // namespace quorvel
