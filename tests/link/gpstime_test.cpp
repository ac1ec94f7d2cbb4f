#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "link/gpstime.h"
#include "support/zone_guard.h"

namespace quorvel {
namespace {

// Runs a test under a given TZ and puts the process's zone back afterwards.
using TimeZone = test::ZoneGuard;

// POSIX zone strings need no zone database: the sign is west-positive.
TEST(GpsTime, BaseIsTheSameInEveryZone) {
    for (const char* tz :
         {"UTC0", "LINT-14", "BIT+12", "CET-1CEST,M3.5.0,M10.5.0/3", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
        SCOPED_TRACE(tz);
        TimeZone zone(tz);
        EXPECT_EQ(gpsTimeBase, 315964800);
        EXPECT_EQ(LoggerToCalTime(0), gpsTimeBase);
    }
}

}  // namespace
}  // namespace quorvel
