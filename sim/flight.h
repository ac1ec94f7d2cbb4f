#pragma once
// A made-up but plausible flight, the same for the same options: what the
// simulated logger holds in its memory.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "link/records.h"

namespace quorvel::sim {

struct FlightOptions {
    std::size_t points = 10800;
    std::size_t events = 12;
    std::uint64_t seed = 1;
};

struct Flight {
    std::vector<MlrWayPoint> events;     // pilot events, in time order
    std::vector<MlrTrackPoint> track;    // one point a second within a run
    std::vector<std::size_t> runStarts;  // indices of points that open a segment
};

// The track is cut into several runs (for more than a few dozen points): each
// run's first point carries the START mark and follows the previous point by
// more than 5 seconds. Inside runs some points also carry START only 1 to 5
// seconds after their predecessor, and some pauses longer than 5 seconds come
// without START; neither splits the track. Positions and altitudes lie on the
// logger's own grid (its angle unit, tenths of a metre), so they survive the
// wire exactly. Pilot events are spread over the flight at track points.
Flight GenerateFlight(const FlightOptions& options);

}  // namespace quorvel::sim
