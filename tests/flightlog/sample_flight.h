#pragma once
// A small hand-built flight across midnight UTC, 2026-03-14 to 2026-03-15,
// that the golden IGC files and the segment tests share.
#include "flightlog/logdata.h"
#include "support/points.h"

namespace quorvel::test {

inline constexpr CalTime march14 = 1773446400;  // 2026-03-14 00:00:00 UTC
inline constexpr CalTime march15 = march14 + 86400;

constexpr CalTime On14(int h, int m, int s) { return march14 + h * 3600 + m * 60 + s; }
constexpr CalTime On15(int h, int m, int s) { return march15 + h * 3600 + m * 60 + s; }

// The moment of transfer written into every sample file: 2026-03-15 08:07:09.
inline constexpr CalTime transferTime = On15(8, 7, 9);

// Segments it makes: 23:58:50-23:59:58 (the START at 23:59:00 comes 5 s
// after the previous point and joins), 00:00:04-00:00:10 (START 6 s after),
// the single START point 00:00:20, and 00:00:30-00:10:40 with a 10-minute
// gap and no START in it.
inline TMlrLogData SampleFlight() {
    TMlrLogData log;
    log.serialNumber = "012345";
    log.loggerType = "MLR TRK 71";
    log.firmwareVersion = "2.41";
    log.wayPoints = {
        Event(On14(23, 50, 0), 46.5, 7.75, 1490.0, "BEFOR"),
        Event(On14(23, 59, 10), 46.5625, 7.78125, 1550.25, "TWO_A"),
        Event(On14(23, 59, 20), 46.578125, 7.7890625, 1575.75, "TWO_B"),
        Event(On15(0, 0, 10), 46.6328125, 7.8828125, 99998.99, "ATPT"),
        Event(On15(0, 0, 20), -12.515625, -77.265625, 0.0, "ATSTRT"),
        Event(On15(0, 20, 0), -33.875, 151.203125, 45.0, "AFTER"),
    };
    const MlrTrackPoint track[] = {
        Track(On14(23, 58, 50), 46.5, 7.75, 1500.9, true),
        Track(On14(23, 58, 55), 46.5123483, 7.7512345, 1510.0),
        Track(On14(23, 59, 0), 46.53125, 7.765625, 1520.5, true),
        Track(On14(23, 59, 58), 46.609375, 7.796875, 1600.0),
        Track(On15(0, 0, 4), 46.625, 7.875, 1650.0, true),
        Track(On15(0, 0, 10), 46.640625, 7.890625, 123456.7),
        Track(On15(0, 0, 20), -12.5, -77.25, 350.0, true),
        Track(On15(0, 0, 30), -0.75, -0.125, 12.9, true),
        Track(On15(0, 0, 35), 0.0, -179.984375, 5.0),
        Track(On15(0, 10, 35), -89.9921875, 179.9921875, 8848.86),
        Track(On15(0, 10, 40), -33.875, 151.203125, 45.6),
    };
    for (const MlrTrackPoint& p : track) log.AddTrackPoint(p);
    log.CloseTrack();
    return log;
}

}  // namespace quorvel::test
