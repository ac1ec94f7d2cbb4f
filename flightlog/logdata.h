#pragma once
// The flight log of one download: pilot events, track points, segments, and
// the identity of the logger that recorded them. Writing it as IGC is
// igc.h's; placing the files igcfiles.h's.
#include <cstdint>
#include <string>
#include <vector>

#include "link/records.h"

namespace quorvel {

struct TLogSegment {
    CalTime start = 0;          // time of the first point
    CalTime finish = 0;         // time of the last point so far
    std::int64_t blind = 0;     // seconds since the previous segment's finish
    std::int64_t recorded = 0;  // finish - start
    std::int32_t points = 0;
    std::int32_t events = 0;

    bool operator==(const TLogSegment&) const = default;
};

// What FindSegmentRange selects: a run of whole segments, or nothing
// (firstIndex -1 and every other value 0).
struct TSegmentRange {
    CalTime firstTime = 0;
    CalTime lastTime = 0;
    std::int32_t firstIndex = -1;
    std::int32_t lastIndex = -1;
    std::int32_t points = 0;
    std::int32_t events = 0;
    bool Empty() const noexcept { return firstIndex < 0; }
};

class TMlrLogData {
public:
    std::vector<MlrWayPoint> wayPoints;
    std::vector<MlrTrackPoint> trackPoints;
    std::vector<TLogSegment> segments;  // closed segments, oldest first
    TLogSegment current;                // the open segment
    std::uint32_t nextEvent = 0;        // first pilot event not yet counted
    // The logger ended the track with its end marker: the track is whole. A
    // cancelled, interrupted or stalled transfer leaves it false.
    bool trackComplete = false;

    std::string serialNumber;
    std::string loggerType;
    std::string firmwareVersion;

    const TLogSegment& AddTrackPoint(const MlrTrackPoint& point);
    void CloseTrack();
    void Clear();
    TSegmentRange FindSegmentRange(CalTime from, CalTime to) const;
};

}  // namespace quorvel
