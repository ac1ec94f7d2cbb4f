// The body records' text, the float-to-integer rules and the UTC breakdown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>

#include "flightlog/igcrecords.h"
#include "flightlog/logdata.h"
#include "flightlog/utctime.h"
#include "sample_flight.h"
#include "support/igc_write.h"

namespace quorvel::test {
namespace {

// Checks the text of B, E and track date records, the number formatting and truncation beneath
// them, the UTC breakdown and the header's handling of line breaks. Clock and Point build the
// inputs for the record tests; Clock fixes the date at 2026-03-14 and takes the time as given,
// without a range check. Expected values are literal records where the format itself is tested.
// Where a standard function defines the answer, as for zero padding, the result is compared with
// that, and the cached UTC breakdown is compared with the uncached one.
UtcFields Clock(int h, int m, int s) {
    UtcFields utc;
    utc.year = 2026;
    utc.month = 3;
    utc.day = 14;
    utc.hour = h;
    utc.minute = m;
    utc.second = s;
    return utc;
}

MlrPoint Point(double lat, double lon, double alt) {
    MlrPoint p;
    p.latitude = lat;
    p.longitude = lon;
    p.altitude = alt;
    return p;
}

struct BCase {
    const char* what;
    double lat, lon, alt;
    const char* expected;
};

// Minutes are the fraction of a degree times 60, cut to thousandths: 151.203125 gives 151 and
// 12.1875, written 15112187E. Rounding 45.9999999 would give 60.000 minutes, which ParseBRecord
// refuses. The altitude is written twice.
TEST(IgcRecords, BRecordTable) {
    const BCase cases[] = {
        {"worked example", 45.5, -7.25, 1234.9, "B1234564530000N00715000WA0123401234"},
        {"minutes truncate, never round", 45.9999999, 9.99999999, 0.0, "B1234564559999N00959999EA0000000000"},
        {"a hair south of the equator is S", -0.0000001, 0.0, 0.0, "B1234560000000S00000000EA0000000000"},
        {"east of 100 degrees, south", -33.875, 151.203125, 45.6, "B1234563352500S15112187EA0004500045"},
        {"just west of the date line", 0.0, -179.984375, 5.0, "B1234560000000N17959062WA0000500005"},
        {"altitude just under the cap truncates", 1.0, 1.0, 99998.999, "B1234560100000N00100000EA9999899998"},
        {"altitude at the cap", 1.0, 1.0, 99999.0, "B1234560100000N00100000EA9999999999"},
        {"altitude over the cap", 1.0, 1.0, 123456.7, "B1234560100000N00100000EA9999999999"},
        {"a negative altitude keeps printf's sign", 1.0, 1.0, -12.7, "B1234560100000N00100000EA-0012-0012"},
    };
    for (const BCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormatBRecord(Point(c.lat, c.lon, c.alt), Clock(12, 34, 56)), c.expected);
    }
}

TEST(IgcRecords, ERecordAndTrackDate) {
    EXPECT_EQ(FormatERecord(Clock(12, 34, 56), igcPilotEvent), "E123456PEV");
    EXPECT_EQ(FormatERecord(Clock(0, 0, 4), igcTrackRunStart), "E000004GCN");
    char text[igcRecordCapacity];
    UtcFields date = Clock(0, 0, 0);
    date.year = 2105;
    date.month = 1;
    date.day = 2;
    // PutTrackDate returns the length it wrote, and that length bounds the string. The call runs
    // before the constructor copies from the buffer. Of 2105 only the digits 05 remain.
    EXPECT_EQ(std::string(text, PutTrackDate(text, date)), "LVSKFDTETRACKDATE:020105");
}

TEST(IgcRecords, ZeroPaddingMatchesPrintf) {
    const long long values[] = {0,
                                7,
                                -7,
                                42,
                                -42,
                                12345,
                                -1234,
                                99999,
                                100000,
                                123456789,
                                std::numeric_limits<std::int64_t>::max(),
                                std::numeric_limits<std::int64_t>::min()};
    for (long long v : values) {
        // The width counts the sign and is a minimum: -7 gives -7, -07 and -0007, and 100000 keeps
        // its six digits at width 5.
        for (int width : {2, 3, 5}) {
            // 32 characters are enough: the smallest 64-bit value takes 20 with its sign.
            char expected[32];
            std::snprintf(expected, sizeof expected, "%0*lld", width, v);
            char text[32];
            EXPECT_EQ(std::string(text, PutZeroPadded(text, v, width)), expected) << v << " width " << width;
        }
    }
}

TEST(IgcRecords, TruncationTowardZeroWithoutUndefinedCasts) {
    EXPECT_EQ(TruncateTowardZero(2.9), 2);
    EXPECT_EQ(TruncateTowardZero(-2.9), -2);
    EXPECT_EQ(TruncateTowardZero(-0.5), 0);
    // In C++ a cast from NaN or from a value outside the integer's range is undefined. Here NaN
    // must give 0 and the others the nearest limit.
    EXPECT_EQ(TruncateTowardZero(std::nan("")), 0);
    EXPECT_EQ(TruncateTowardZero(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TruncateTowardZero(-HUGE_VAL), std::numeric_limits<std::int64_t>::min());
    // A corrupt coordinate still gives one bounded record.
    const std::string b = FormatBRecord(Point(HUGE_VAL, std::nan(""), 1e300), Clock(1, 2, 3));
    // Only the length is checked, as there is no right text for an infinite or NaN angle.
    EXPECT_LT(b.size(), igcRecordCapacity);
}

TEST(UtcBreakdown, PastTheYear2038) {
    // One second more than a signed 32-bit time can hold.
    const auto utc = BreakDownUtc(CalTime{1} << 31);  // 2038-01-19 03:14:08
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->year, 2038);
    EXPECT_EQ(utc->month, 1);
    EXPECT_EQ(utc->day, 19);
    EXPECT_EQ(utc->hour, 3);
    EXPECT_EQ(utc->minute, 14);
    EXPECT_EQ(utc->second, 8);
    // The year of the largest CalTime does not fit, so the result must be empty and not a wrapped
    // date.
    EXPECT_FALSE(BreakDownUtc(std::numeric_limits<CalTime>::max()));
}

TEST(UtcBreakdown, DayCacheAgreesWithTheCLibrary) {
    // Runs forwards, backwards and across midnights, before 1970 and after 2038.
    const CalTime starts[] = {-86400 * 2 - 5, -3, 0, march14 - 7, (CalTime{1} << 31) - 86400 - 9};
    // One breaker serves all the runs, so each new run meets the day left in the cache by the one
    // before.
    UtcBreaker breaker;
    for (CalTime start : starts) {
        // 86399 is a second short of a day, so nearly every call lands on another date, while
        // steps of 1 stay on one date for long. With -7 the runs go back over midnight. Times
        // before 1970 are negative: -3 is 23:59:57 on 31 December 1969.
        for (CalTime step : {CalTime{1}, CalTime{3599}, CalTime{-7}, CalTime{86399}}) {
            for (int k = 0; k < 200; ++k) {
                const CalTime t = start + step * k;
                const auto fast = breaker(t);
                const auto slow = BreakDownUtc(t);
                ASSERT_TRUE(fast && slow);
                ASSERT_TRUE(fast->SameDate(*slow) && fast->hour == slow->hour &&
                            fast->minute == slow->minute && fast->second == slow->second)
                    << "t = " << t;
            }
        }
    }
}

TEST(IgcHeader, LineBreaksInIdentityTextsStayInsideTheirRecord) {
    // A serial number or name with a CR or LF inside (a damaged sentence, a
    // pasted name) must not split a record into two lines.
    TMlrLogData log = SampleFlight();
    log.serialNumber = "12\n34";
    log.firmwareVersion = "2.1\r\n";
    std::ostringstream out;
    ASSERT_TRUE(WriteIgcAt(out, log, {"0\n12", "0\r3", "Jo\rhn"}, log.trackPoints.front().time,
                           log.trackPoints.back().time, transferTime));
    const std::string text = out.str();
    std::size_t lines = 0;
    // Together the two checks allow CR and LF only as a pair.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lines;
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        } else if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
        }
    }
    // A break inside a text becomes a space and is not dropped; a CR LF therefore leaves two, as
    // in the firmware version below.
    EXPECT_NE(text.find("AXXXXXX" + log.loggerType + ",12 34\r\n"), std::string::npos);
    EXPECT_NE(text.find("HSPLTPILOT:Jo hn\r\n"), std::string::npos);
    EXPECT_NE(text.find("HFRFWFIRMWAREVERSION:2.1  \r\n"), std::string::npos);
    EXPECT_EQ(log.serialNumber, "12\n34");  // the log itself is untouched
    // Keeps the loop above from passing on an empty or nearly empty text.
    EXPECT_GT(lines, 20u);
}

}  // namespace
}  // namespace quorvel::test
