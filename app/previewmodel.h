#pragma once
// What the track preview draws, free of widgets: the segments and their
// colours, which of them the selection takes, the map's local projection,
// the barogram's axes, and the decimation that keeps a long track cheap to
// draw. The preview reads the flight log in place; nothing here copies it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flightlog/logdata.h"
#include "trackchecks/trackchecks.h"

namespace quorvel::preview {

// One segment of the track as drawn: the closed ones and, while the track
// still arrives, the open one after them.
struct SegmentSpan {
    int number = 0;         // table row, from 1
    std::size_t first = 0;  // index of its first track point
    std::size_t end = 0;    // one past its last track point
    CalTime start = 0;
    CalTime finish = 0;
    bool Covers(CalTime t) const noexcept { return t >= start && t <= finish; }
};
std::vector<SegmentSpan> SegmentSpans(const TMlrLogData& log);

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};
// Segment n's colour, the same in the table and in both views: a palette
// for the first dozen, then generated colours, none of them repeated.
Rgb SegmentColour(int number) noexcept;
inline constexpr int paletteSize = 12;

// The labels along the barogram's time axis: round clock times of the
// display zone between from and to, as far apart as labelPixels wide labels
// need on an axis `pixels` long, and the date where the day changes (and at
// the first label).
struct TimeTick {
    CalTime time = 0;
    std::string clock;  // "%H:%M"
    std::string date;   // "%Y/%m/%d", empty where the day goes on
};
std::vector<TimeTick> TimeTicks(CalTime from, CalTime to, double pixels, double labelPixels, bool local);

// The time range a Save writes ([from, to]); nothing selected when empty.
struct TimeSpan {
    CalTime from = 0;
    CalTime to = 0;
    bool Empty() const noexcept { return from == 0 && to == 0; }
    bool operator==(const TimeSpan&) const = default;
};
// Whether the save of that range writes points of the segment.
bool Strong(const SegmentSpan& segment, TimeSpan saved) noexcept;

// The bounds of the track points, grown one point at a time so that a
// growing track is measured only on what is new.
struct Extent {
    double minLat = 0, maxLat = 0, minLon = 0, maxLon = 0, minAlt = 0, maxAlt = 0;
    CalTime minTime = 0, maxTime = 0;
    bool empty = true;
    void Add(const MlrPoint& p) noexcept;
    bool operator==(const Extent&) const = default;
};
Extent Measure(const std::vector<MlrTrackPoint>& track, std::size_t from = 0, Extent start = {}) noexcept;

struct PixelPoint {
    double x = 0;
    double y = 0;
};

// North up, true to scale: an equirectangular projection around a centre,
// fitted into a box of pixels with the same scale on both axes.
class MapFrame {
public:
    MapFrame() = default;
    // Fits the extent's box, widened on every side by `headroom` times its
    // size (room to grow into), into width x height less `margin` per side.
    MapFrame(const Extent& extent, int width, int height, int margin, double headroom = 0.0);
    PixelPoint ToPixel(double latitude, double longitude) const noexcept;
    // Whether every point of the extent falls inside the box, margin kept.
    bool Holds(const Extent& extent) const noexcept;
    double MetresPerPixel() const noexcept { return 1.0 / pixelsPerMetre_; }
    bool operator==(const MapFrame&) const = default;

private:
    double centreLat_ = 0, centreLon_ = 0, metresPerDegreeLon_ = 0;
    double pixelsPerMetre_ = 1;
    double originX_ = 0, originY_ = 0;
    int width_ = 0, height_ = 0, margin_ = 0;
};

// The barogram's axes: time to the right, altitude up.
class BaroFrame {
public:
    BaroFrame() = default;
    // Time from the extent's first to last point and altitude over its
    // range, with headroom (a share of the span) after the last time and
    // above and below the altitudes.
    BaroFrame(const Extent& extent, int left, int top, int width, int height, double headroom = 0.0);
    double X(CalTime t) const noexcept;
    double Y(double altitude) const noexcept;
    CalTime TimeAt(double x) const noexcept;
    bool Holds(const Extent& extent) const noexcept;
    CalTime From() const noexcept { return from_; }
    CalTime To() const noexcept { return to_; }
    int Left() const noexcept { return left_; }
    int Right() const noexcept { return left_ + width_; }
    int Top() const noexcept { return top_; }
    int Bottom() const noexcept { return top_ + height_; }
    double LowAltitude() const noexcept { return low_; }
    double HighAltitude() const noexcept { return high_; }
    bool operator==(const BaroFrame&) const = default;

private:
    CalTime from_ = 0, to_ = 1;
    double low_ = 0, high_ = 1;
    int left_ = 0, top_ = 0, width_ = 1, height_ = 1;
};

// The map's polyline of one run of points, decimated to the pixel: a point
// is kept only when it leaves the pixel of the last one kept, and the run's
// last point is always kept.
std::vector<PixelPoint> MapPolyline(const std::vector<MlrTrackPoint>& track, std::size_t first,
                                    std::size_t end, const MapFrame& frame);

// The barogram of one run, one entry per pixel column it touches: the
// altitudes' lowest and highest pixel there, and where the line enters and
// leaves the column, so that the columns join into the same line the points
// would draw.
struct Column {
    int x = 0;
    double low = 0;   // smallest y (highest altitude)
    double high = 0;  // largest y
    double in = 0;
    double out = 0;
};
std::vector<Column> BaroColumns(const std::vector<MlrTrackPoint>& track, std::size_t first, std::size_t end,
                                const BaroFrame& frame);

// A round length for the scale bar that fits in maxPixels: 1, 2 or 5 times
// a power of ten metres, and its text ("500 m", "2 km").
struct ScaleBar {
    double metres = 0;
    double pixels = 0;
    std::string text;
};
ScaleBar ChooseScaleBar(double metresPerPixel, double maxPixels);

// The segment under time t on the barogram, or nothing (a gap).
const SegmentSpan* SegmentAt(const std::vector<SegmentSpan>& segments, CalTime t) noexcept;
// The segment whose drawn track passes nearest to (x, y) on the map, within
// radius pixels.
const SegmentSpan* SegmentNear(const std::vector<SegmentSpan>& segments,
                               const std::vector<MlrTrackPoint>& track, const MapFrame& frame, PixelPoint at,
                               double radius);
// The index of the pilot event drawn within radius pixels of `at`.
std::optional<std::size_t> EventNearOnMap(const std::vector<MlrWayPoint>& events, const MapFrame& frame,
                                          PixelPoint at, double radius);
std::optional<std::size_t> EventNearOnBarogram(const std::vector<MlrWayPoint>& events, const BaroFrame& frame,
                                               double x, double radius);

// The barogram's hover line: the time in the display zone, then the
// altitude at that moment and the segment, or "no track" in a gap.
std::string HoverText(const TMlrLogData& log, const std::vector<SegmentSpan>& segments, CalTime t,
                      bool local);

// The interval between two fixes of a segment beyond which the line between
// them is not drawn: nothing was recorded there. The track checks' gap, of
// their default limits: a minute, and three times the usual interval.
std::int64_t DrawnGapLimit(const std::vector<MlrTrackPoint>& track, const std::vector<SegmentSpan>& segments);
// The runs [first, end) of points joined by a line, split where the time
// between two fixes passes limit.
struct PointRun {
    std::size_t first = 0;
    std::size_t end = 0;
    bool operator==(const PointRun&) const = default;
};
std::vector<PointRun> JoinedRuns(const std::vector<MlrTrackPoint>& track, std::size_t first, std::size_t end,
                                 std::int64_t limit);

// Where a finding of the track checks points in the track: the fix it
// names, and for a gap the fix after it too.
struct FindingMark {
    FindingKind kind = FindingKind::Gap;
    std::size_t at = 0;     // index of the fix named (before a gap)
    std::size_t after = 0;  // the fix after a gap; at for one fix
    bool operator==(const FindingMark&) const = default;
};
// The marks of the findings that need action and name a fix of a segment;
// a finding that names no fix (a window without fixes, a date) has none.
std::vector<FindingMark> FindingMarks(const TMlrLogData& log, const std::vector<SegmentSpan>& segments,
                                      const std::vector<Finding>& findings);

}  // namespace quorvel::preview
