#pragma once
// A long synthetic flight for the benchmarks. make_gpx.py writes the same
// points as GPX, so the figures of other IGC writers are for the same data.
#include <cstddef>

#include "flightlog/logdata.h"

namespace quorvel::bench {

inline constexpr CalTime flightStart = 1773446400;  // 2026-03-14 00:00:00 UTC
inline constexpr std::size_t pointsPerRun = 10000;  // then a 60 s pause and a START

inline MlrTrackPoint SyntheticPoint(std::size_t i) {
    MlrTrackPoint p;
    p.time = flightStart + static_cast<CalTime>(i + 60 * (i / pointsPerRun));
    p.latitude = 45.0 + static_cast<double>(i % 100000) * 1e-5;
    p.longitude = 6.0 + static_cast<double>(i % 50000) * 2e-5;
    p.altitude = 500.0 + static_cast<double>(i % 3000);
    p.number = static_cast<std::uint32_t>(i & 0xFFFF);
    p.startFlag = i % pointsPerRun == 0;
    return p;
}

// Pilot events at the times of evenly spread points.
inline MlrWayPoint SyntheticEvent(std::size_t k, std::size_t points, std::size_t events) {
    const MlrTrackPoint at = SyntheticPoint(k * (points / events));
    MlrWayPoint w;
    static_cast<MlrPoint&>(w) = at;
    w.name = "EV";
    return w;
}

}  // namespace quorvel::bench
