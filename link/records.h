#pragma once
// Record types of one download: track points and pilot events.
#include <cstdint>
#include <string>

namespace quorvel {

// Calendar time: seconds since 1970-01-01 00:00:00 UTC. 64-bit so that the
// logger's unsigned seconds since 1980 stay right past 2038.
using CalTime = std::int64_t;

struct MlrPoint {
    CalTime time = 0;
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive
    double altitude = 0.0;   // metres
};

struct MlrTrackPoint : MlrPoint {
    std::uint32_t number = 0;  // the logger's 16-bit point number
    bool startFlag = false;    // first point of a track run
};

struct MlrWayPoint : MlrPoint {
    std::string name;  // at most six characters, as the logger sends it
};

}  // namespace quorvel
