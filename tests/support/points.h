#pragma once
// Track points and pilot events written out in one line each.
#include "link/records.h"

namespace quorvel::test {

inline MlrTrackPoint Track(CalTime t, double lat, double lon, double alt, bool start = false) {
    MlrTrackPoint p;
    p.time = t;
    p.latitude = lat;
    p.longitude = lon;
    p.altitude = alt;
    p.startFlag = start;
    return p;
}

inline MlrWayPoint Event(CalTime t, double lat, double lon, double alt, const char* name) {
    MlrWayPoint w;
    w.time = t;
    w.latitude = lat;
    w.longitude = lon;
    w.altitude = alt;
    w.name = name;
    return w;
}

}  // namespace quorvel::test
