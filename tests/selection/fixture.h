#pragma once
// A flight log with five known segments, and a time zone set for the length
// of one test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "flightlog/logdata.h"
#include "link/gpstime.h"

namespace quorvel::testing {

// 2026-07-15 10:00:00 UTC.
inline constexpr CalTime t0 = DaysFromCivil(2026, 7, 15) * 86400 + 10 * 3600;

struct Run {
    CalTime start;
    int points;
};
// Five runs, one point a second; the gaps between them are blind.
inline constexpr Run runs[] = {{0, 600}, {1200, 600}, {3600, 300}, {5000, 100}, {7200, 60}};

// Pilot events: one in segment 1, two in segment 2, one in segment 4.
inline TMlrLogData FiveSegmentLog(bool close = true, int runCount = 5) {
    TMlrLogData log;
    for (CalTime e : {10, 1300, 1310, 5050}) {
        MlrWayPoint w;
        w.time = t0 + e;
        w.name = "EV";
        log.wayPoints.push_back(w);
    }
    std::uint32_t number = 0;
    for (int r = 0; r < runCount; ++r) {
        for (int i = 0; i < runs[r].points; ++i) {
            MlrTrackPoint p;
            p.time = t0 + runs[r].start + i;
            p.latitude = 46.0 + i * 1e-4;
            p.longitude = 7.5;
            p.altitude = 1000 + i;
            p.number = number++;
            p.startFlag = i == 0;
            log.AddTrackPoint(p);
        }
    }
    if (close) log.CloseTrack();
    log.serialNumber = "4711";
    log.loggerType = "MLR 1 2";
    log.firmwareVersion = "1.0";
    return log;
}

// Sets TZ for one test and puts the old value back afterwards.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneGuard() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::optional<std::string> old_;
};

}  // namespace quorvel::testing
