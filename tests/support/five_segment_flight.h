#pragma once
// The known flight of the selection and window tests: five runs of one point
// a second from 2026-07-15 10:00:00 UTC, blind gaps between them, and four
// pilot events.
#include <cstdint>
#include <string>
#include <vector>

#include "flightlog/logdata.h"
#include "link/gpstime.h"

namespace quorvel::test {

inline constexpr CalTime flightStart = DaysFromCivil(2026, 7, 15) * 86400 + 10 * 3600;

struct Run {
    CalTime start;  // seconds after flightStart
    int points;     // one a second
};
inline constexpr Run flightRuns[] = {{0, 600}, {1200, 600}, {3600, 300}, {5000, 100}, {7200, 60}};
// Pilot events: one in segment 1, two in segment 2, one in segment 4.
inline constexpr CalTime flightEvents[] = {10, 1300, 1310, 5050};

// The track of the first runCount runs, numbered from 1, each run opened by
// a START point.
inline std::vector<MlrTrackPoint> FlightTrack(int runCount = 5) {
    std::vector<MlrTrackPoint> track;
    std::uint32_t number = 1;
    for (int r = 0; r < runCount; ++r) {
        for (int i = 0; i < flightRuns[r].points; ++i) {
            MlrTrackPoint p;
            p.time = flightStart + flightRuns[r].start + i;
            p.latitude = 46.0 + i * 0.0001;
            p.longitude = 7.5 - i * 0.0001;
            p.altitude = 1000.0 + i;
            p.number = number++;
            p.startFlag = i == 0;
            track.push_back(p);
        }
    }
    return track;
}

inline std::vector<MlrWayPoint> FlightEvents() {
    std::vector<MlrWayPoint> events;
    for (const CalTime at : flightEvents) {
        MlrWayPoint w;
        w.time = flightStart + at;
        w.latitude = 46.0;
        w.longitude = 7.5;
        w.altitude = 1000.0;
        w.name = "EV" + std::to_string(events.size() + 1);
        events.push_back(w);
    }
    return events;
}

// The flight as a download leaves it, closed unless `close` is false.
inline TMlrLogData FiveSegmentLog(bool close = true, int runCount = 5) {
    TMlrLogData log;
    log.wayPoints = FlightEvents();
    for (const MlrTrackPoint& p : FlightTrack(runCount)) log.AddTrackPoint(p);
    if (close) log.CloseTrack();
    log.serialNumber = "4711";
    log.loggerType = "MLR 1 2";
    log.firmwareVersion = "1.0";
    return log;
}

}  // namespace quorvel::test
