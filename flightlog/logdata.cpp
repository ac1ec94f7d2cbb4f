#include "flightlog/logdata.h"

namespace quorvel {

const TLogSegment& TMlrLogData::AddTrackPoint(const MlrTrackPoint& point) {
    // A START mark only splits the track after a real pause: the logger also
    // sets it on points that follow within a few seconds of the previous one.
    constexpr CalTime maxJoinGap = 5;
    if (trackPoints.empty()) {
        current = TLogSegment{point.time, point.time, 0, 0, 1, 0};
    } else if (point.startFlag && point.time - current.finish > maxJoinGap) {
        segments.push_back(current);
        current = TLogSegment{point.time, point.time, point.time - current.finish, 0, 1, 0};
    } else {
        current.finish = point.time;
        current.recorded = point.time - current.start;
        ++current.points;
    }
    trackPoints.push_back(point);

    // One event per point at most, so a burst of events between two points
    // is spread over the points that follow.
    if (nextEvent < wayPoints.size() && wayPoints[nextEvent].time <= point.time) {
        ++current.events;
        ++nextEvent;
    }
    return current;
}

void TMlrLogData::CloseTrack() {
    // Without a single point `current` is stale (zeros, or the previous
    // download's last segment): it must not become a row of this download.
    if (trackPoints.empty()) return;
    segments.push_back(current);
}

void TMlrLogData::Clear() {
    wayPoints.clear();
    trackPoints.clear();
    segments.clear();
    nextEvent = 0;
    trackComplete = false;
    serialNumber.clear();
    loggerType.clear();
    firmwareVersion.clear();
}

TSegmentRange TMlrLogData::FindSegmentRange(CalTime from, CalTime to) const {
    TSegmentRange range;
    std::size_t i = 0;
    while (i < segments.size() && segments[i].finish < from) ++i;
    if (i == segments.size()) return range;

    range.firstTime = segments[i].start;
    range.firstIndex = static_cast<std::int32_t>(i);
    for (; i < segments.size() && segments[i].start <= to; ++i) {
        range.points += segments[i].points;
        range.events += segments[i].events;
        range.lastTime = segments[i].finish;
        range.lastIndex = static_cast<std::int32_t>(i);
    }
    if (range.lastIndex < 0) return TSegmentRange{};
    return range;
}

}  // namespace quorvel
