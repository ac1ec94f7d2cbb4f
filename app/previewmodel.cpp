/*
 * Turns a flight log into pixel geometry, colours and labels, and looks up what lies under a point
 * of the view. SegmentSpans cuts the track into index ranges, and the functions that take spans or
 * a first and end index work from those. Measure gives the bounds that MapFrame and BaroFrame are
 * fitted to, and the polyline, the columns and the searches by position convert through a frame.
 * No state is shared between calls, so spans, indices and marks hold only for the log they were
 * computed from and must be computed again once it changes.
 */
#include "app/previewmodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "selection/timetext.h"

namespace quorvel::preview {

namespace {

constexpr double earthRadius = 6371000.0;  // metres, mean
// About 111,195 m, the length of one degree of latitude. A degree of longitude has this length
// only at the equator; MapFrame shortens it.
constexpr double metresPerDegree = earthRadius * std::numbers::pi / 180.0;

// Distinct on white and to most eyes; no grey, which reads as "not selected".
constexpr std::array<Rgb, paletteSize> palette{{
    {31, 119, 180},
    {255, 127, 14},
    {44, 160, 44},
    {214, 39, 40},
    {148, 103, 189},
    {140, 86, 75},
    {227, 119, 194},
    {188, 189, 34},
    {23, 190, 207},
    {0, 0, 128},
    {128, 0, 0},
    {0, 110, 60},
}};

double Clamp(double v, double low, double high) { return std::min(std::max(v, low), high); }

}  // namespace

// The log stores only a point count per closed segment, so the index ranges come from summing the
// counts in order. With 10 points and counts of 4 and 3 the spans are [0,4) and [4,7), and the
// open segment 3 takes [7,10).
std::vector<SegmentSpan> SegmentSpans(const TMlrLogData& log) {
    std::vector<SegmentSpan> spans;
    spans.reserve(log.segments.size() + 1);
    std::size_t at = 0;
    const std::size_t total = log.trackPoints.size();
    for (const TLogSegment& s : log.segments) {
        // A negative count is taken as zero and the end is capped at the track's size, so a span
        // never reaches past the points. A segment without points still gets its span, which keeps
        // the numbers in step with the closed segments.
        const std::size_t end = std::min(total, at + static_cast<std::size_t>(std::max(s.points, 0)));
        spans.push_back({static_cast<int>(spans.size()) + 1, at, end, s.start, s.finish});
        at = end;
    }
    // Points past the closed segments belong to the open one.
    if (at < total) {
        spans.push_back({static_cast<int>(spans.size()) + 1, at, total, log.trackPoints[at].time,
                         log.trackPoints[total - 1].time});
    }
    return spans;
}

// Depends on the number alone, so a segment keeps its colour as others are added. Numbers below 1
// take the first colour rather than index outside the palette.
Rgb SegmentColour(int number) noexcept {
    if (number < 1) return palette[0];
    if (number <= paletteSize) return palette[static_cast<std::size_t>(number - 1)];
    // Past the palette: hues a golden angle apart never meet again, and
    // three steps of saturation and value in turn keep neighbours apart
    // where the hues come close.
    const int k = number - paletteSize;
    // Segment 13 has k = 1 and so a hue of about 152.5 degrees, with saturation 0.65 and value
    // 0.70. Saturation changes at each number and value at every third, so a pair of them returns
    // after nine.
    const double hue = std::fmod(k * 137.50776405 + 15.0, 360.0);
    constexpr double saturations[] = {0.85, 0.65, 1.0};
    constexpr double values[] = {0.70, 0.55, 0.85};
    const double sat = saturations[k % 3];
    const double val = values[(k / 3) % 3];
    const double chroma = val * sat;
    const double sector = hue / 60.0;
    const double x = chroma * (1.0 - std::fabs(std::fmod(sector, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    // The usual HSV to RGB conversion: each sixth of the colour circle has one channel at chroma,
    // one at x and one at zero.
    switch (static_cast<int>(sector) % 6) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    // Added to all three channels, this brings the strongest up to val and the weakest to val -
    // chroma.
    const double m = val - chroma;
    const auto channel = [m](double c) { return static_cast<std::uint8_t>(std::lround((c + m) * 255.0)); };
    return {channel(r), channel(g), channel(b)};
}

std::vector<TimeTick> TimeTicks(CalTime from, CalTime to, double pixels, double labelPixels, bool local) {
    std::vector<TimeTick> ticks;
    // Besides having nothing to label, an empty range would make the division by span below a
    // division by zero.
    if (to <= from || pixels <= 0) return ticks;
    // Round steps of the clock; the smallest that leaves room between labels.
    constexpr CalTime steps[] = {60,   120,   300,   600,   900,   1800,   3600,
                                 7200, 10800, 21600, 43200, 86400, 172800, 604800};
    const double span = static_cast<double>(to - from);
    // The week remains when even it is too narrow for the labels.
    CalTime step = steps[std::size(steps) - 1];
    for (const CalTime s : steps) {
        // Half a label's width is left free between labels. For an hour on 600 pixels with 40
        // pixel labels a step needs 60 pixels: 300 s gives 50, 600 s gives 100, so the ticks stand
        // ten minutes apart.
        if (static_cast<double>(s) / span * pixels >= labelPixels * 1.5) {
            step = s;
            break;
        }
    }
    // Aligned to the clock of the display zone: its offset from UTC at the
    // start, read from the clock it shows.
    int h = 0, m = 0, sec = 0;
    std::sscanf(FormatClock(from, local).c_str(), "%d:%d:%d", &h, &m, &sec);
    const CalTime dayOffset = h * 3600 + m * 60 + sec;
    // The distance from the start to the next round time. Starting at 10:07:30 with a step of 600,
    // dayOffset is 36450, its remainder 450, and the first tick comes 150 s later at 10:10. The
    // outer remainder turns a full step into 0, so a start already on a round time gets its own
    // tick. Steps up to a day all divide the day evenly, which the time of day relies on; longer
    // ones are counted from CalTime zero.
    const CalTime aligned = step <= 86400 ? (step - dayOffset % step) % step : (step - (from % step)) % step;
    std::string lastDate = FormatDate(from, local);
    bool first = true;
    for (CalTime t = from + aligned; t <= to; t += step) {
        TimeTick tick{t, FormatTime(t, local, "%H:%M"), {}};
        const std::string date = FormatDate(t, local);
        if (first || date != lastDate) tick.date = date;
        lastDate = date;
        first = false;
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

// Both ranges include their ends, so a segment from 100 to 200 is touched by a save from 200 to
// 300. A segment without points is never strong, whatever its times say.
bool Strong(const SegmentSpan& segment, TimeSpan saved) noexcept {
    return !saved.Empty() && segment.first < segment.end && segment.start <= saved.to &&
           segment.finish >= saved.from;
}

void Extent::Add(const MlrPoint& p) noexcept {
    // The first point replaces the bounds instead of widening them; otherwise the initial zeros
    // would count as a point at latitude 0, longitude 0.
    if (empty) {
        minLat = maxLat = p.latitude;
        minLon = maxLon = p.longitude;
        minAlt = maxAlt = p.altitude;
        minTime = maxTime = p.time;
        empty = false;
        return;
    }
    minLat = std::min(minLat, p.latitude);
    maxLat = std::max(maxLat, p.latitude);
    minLon = std::min(minLon, p.longitude);
    maxLon = std::max(maxLon, p.longitude);
    minAlt = std::min(minAlt, p.altitude);
    maxAlt = std::max(maxAlt, p.altitude);
    minTime = std::min(minTime, p.time);
    maxTime = std::max(maxTime, p.time);
}

// To extend earlier bounds, pass them as start with the number of points already measured as from.
// Points before from are not looked at, so a change to one of them needs a full measure.
Extent Measure(const std::vector<MlrTrackPoint>& track, std::size_t from, Extent start) noexcept {
    for (std::size_t i = from; i < track.size(); ++i) start.Add(track[i]);
    return start;
}

MapFrame::MapFrame(const Extent& extent, int width, int height, int margin, double headroom)
    : width_(width), height_(height), margin_(margin) {
    // The default members stay in force: centre and origin at zero and a scale of 1, so
    // MetresPerPixel still has a divisor.
    if (extent.empty) return;
    centreLat_ = (extent.minLat + extent.maxLat) / 2;
    centreLon_ = (extent.minLon + extent.maxLon) / 2;
    // Meridians draw together towards the poles: at 60 degrees a degree of longitude is half as
    // long as at the equator. The one factor, taken at the centre, serves the whole map and keeps
    // the projection linear.
    metresPerDegreeLon_ = metresPerDegree * std::cos(centreLat_ * std::numbers::pi / 180.0);
    // A box of at least a few hundred metres, so that a single point or a
    // logger left on the ground does not fill the view with noise.
    const double minimum = 500.0;
    const double spanX =
        std::max((extent.maxLon - extent.minLon) * metresPerDegreeLon_, minimum) * (1 + 2 * headroom);
    const double spanY =
        std::max((extent.maxLat - extent.minLat) * metresPerDegree, minimum) * (1 + 2 * headroom);
    // The smaller scale wins so that both directions fit. A single point in an 800 x 600 view with
    // margin 20 and no headroom gives 760 / 500 = 1.52 and 560 / 500 = 1.12, so 1.12 is used. The
    // floor of 1 pixel keeps the scale positive when the margins use up the view.
    pixelsPerMetre_ =
        std::min(std::max(1, width - 2 * margin) / spanX, std::max(1, height - 2 * margin) / spanY);
    originX_ = width / 2.0;
    originY_ = height / 2.0;
}

PixelPoint MapFrame::ToPixel(double latitude, double longitude) const noexcept {
    const double x = (longitude - centreLon_) * metresPerDegreeLon_;
    const double y = (latitude - centreLat_) * metresPerDegree;
    // The sign of y is turned because pixel rows count downwards while latitude grows northwards.
    return {originX_ + x * pixelsPerMetre_, originY_ - y * pixelsPerMetre_};
}

bool MapFrame::Holds(const Extent& extent) const noexcept {
    if (extent.empty) return true;
    // The projection is linear and unrotated, so two opposite corners bound every point between
    // them. The south-west corner has the smallest x but the largest y, hence low.y is tested
    // against the bottom edge.
    const PixelPoint low = ToPixel(extent.minLat, extent.minLon);
    const PixelPoint high = ToPixel(extent.maxLat, extent.maxLon);
    // Half a pixel of slack: a fitted extent lies on the margin, give or take rounding.
    const double edge = margin_ - 0.5;
    return low.x >= edge && high.x <= width_ - edge && high.y >= edge && low.y <= height_ - edge;
}

BaroFrame::BaroFrame(const Extent& extent, int left, int top, int width, int height, double headroom)
    : left_(left), top_(top), width_(std::max(width, 1)), height_(std::max(height, 1)) {
    // The default axes run from 0 to 1 in both directions, so X and Y never divide by zero on an
    // empty track.
    if (extent.empty) return;
    from_ = extent.minTime;
    // At least a minute, and below at least 100 m of altitude, so that a single fix or level track
    // still has axes of some length.
    const CalTime span = std::max<CalTime>(extent.maxTime - extent.minTime, 60);
    to_ = extent.minTime + span + static_cast<CalTime>(static_cast<double>(span) * headroom);
    const double range = std::max(extent.maxAlt - extent.minAlt, 100.0);
    // Headroom is split unevenly: half of it goes below, all of it above, each on top of a fixed 5
    // percent. Altitudes from 200 to 600 with headroom 0.1 give an axis from 160 to 660.
    low_ = extent.minAlt - range * (0.05 + headroom / 2);
    high_ = extent.minAlt + range * (1.05 + headroom);
}

// Not clamped: a time outside the axis gives an x outside the plot, and TimeAt likewise returns
// times beyond the ends.
double BaroFrame::X(CalTime t) const noexcept {
    return left_ + static_cast<double>(t - from_) * width_ / static_cast<double>(to_ - from_);
}

double BaroFrame::Y(double altitude) const noexcept {
    return top_ + (high_ - altitude) * height_ / (high_ - low_);
}

// The inverse of X, rounded to the nearest whole unit of CalTime.
CalTime BaroFrame::TimeAt(double x) const noexcept {
    return from_ +
           static_cast<CalTime>(std::llround((x - left_) * static_cast<double>(to_ - from_) / width_));
}

// Compares times and altitudes, not pixels, and needs no slack: the axes always reach at least as
// far as the extent they were built from.
bool BaroFrame::Holds(const Extent& extent) const noexcept {
    return extent.empty || (extent.minTime >= from_ && extent.maxTime <= to_ && extent.minAlt >= low_ &&
                            extent.maxAlt <= high_);
}

std::vector<PixelPoint> MapPolyline(const std::vector<MlrTrackPoint>& track, std::size_t first,
                                    std::size_t end, const MapFrame& frame) {
    std::vector<PixelPoint> line;
    end = std::min(end, track.size());
    long lastX = 0;
    long lastY = 0;
    for (std::size_t i = first; i < end; ++i) {
        const PixelPoint p = frame.ToPixel(track[i].latitude, track[i].longitude);
        // Clamped first because converting a value outside the integer's range has no defined
        // result. Floor, unlike truncation, keeps -0.5 and 0.5 in different pixels.
        const long x = std::lround(std::floor(Clamp(p.x, -1e6, 1e6)));
        const long y = std::lround(std::floor(Clamp(p.y, -1e6, 1e6)));
        // Only the last kept pixel is compared, so a track that returns to an earlier pixel is
        // drawn there again. The run's final point passes this test to be handled below; a run
        // that stays within one pixel ends up as that single point.
        if (!line.empty() && x == lastX && y == lastY && i + 1 != end) continue;
        if (!line.empty() && x == lastX && y == lastY) {
            line.back() = p;  // the last point ends the line where it really ends
            continue;
        }
        line.push_back(p);
        lastX = x;
        lastY = y;
    }
    return line;
}

std::vector<Column> BaroColumns(const std::vector<MlrTrackPoint>& track, std::size_t first, std::size_t end,
                                const BaroFrame& frame) {
    std::vector<Column> columns;
    end = std::min(end, track.size());
    for (std::size_t i = first; i < end; ++i) {
        const double fx = Clamp(frame.X(track[i].time), -1e6, 1e6);
        const int x = static_cast<int>(std::floor(fx));
        const double y = frame.Y(track[i].altitude);
        // Points are merged only with the column just before, so a time that steps back opens a
        // new entry, possibly for an x already listed.
        if (columns.empty() || columns.back().x != x) {
            // The first point sets all four values; later ones widen low and high and move out.
            // Points at y 40, 25, 60 and 50 give in 40, low 25, high 60 and out 50.
            columns.push_back({x, y, y, y, y});
            continue;
        }
        Column& c = columns.back();
        c.low = std::min(c.low, y);
        c.high = std::max(c.high, y);
        c.out = y;
    }
    return columns;
}

ScaleBar ChooseScaleBar(double metresPerPixel, double maxPixels) {
    ScaleBar bar;
    // Written as negated comparisons so that NaN is turned away too; the bar then has zero length
    // and no text.
    if (!(metresPerPixel > 0) || !(maxPixels > 0)) return bar;
    const double most = metresPerPixel * maxPixels;
    // The largest power of ten that fits. At 3 m per pixel and 120 pixels most is 360 and unit
    // 100: 500 is too long, 200 fits, and the bar is about 66.7 pixels wide.
    double unit = std::pow(10.0, std::floor(std::log10(most)));
    for (const double step : {5.0, 2.0, 1.0}) {
        if (unit * step <= most) {
            bar.metres = unit * step;
            break;
        }
    }
    // Rounding in log10 or pow can put unit a hair above most, and then no step passes the test.
    if (bar.metres == 0) bar.metres = unit;
    bar.pixels = bar.metres / metresPerPixel;
    char text[32];
    if (bar.metres >= 1000) {
        std::snprintf(text, sizeof text, "%g km", bar.metres / 1000);
    } else {
        std::snprintf(text, sizeof text, "%g m", bar.metres);
    }
    bar.text = text;
    return bar;
}

// Spans include both ends, so a time shared by two segments goes to the one listed first. The
// pointer leads into the caller's vector and lasts only as long as that is left unchanged.
const SegmentSpan* SegmentAt(const std::vector<SegmentSpan>& segments, CalTime t) noexcept {
    for (const SegmentSpan& s : segments) {
        if (s.Covers(t)) return &s;
    }
    return nullptr;
}

// Measures to the fixes themselves, not to the lines between them, comparing squares to spare the
// root. A fix exactly at radius counts, and of equally near ones the later wins.
const SegmentSpan* SegmentNear(const std::vector<SegmentSpan>& segments,
                               const std::vector<MlrTrackPoint>& track, const MapFrame& frame, PixelPoint at,
                               double radius) {
    const SegmentSpan* nearest = nullptr;
    double best = radius * radius;
    for (const SegmentSpan& s : segments) {
        for (std::size_t i = s.first; i < s.end && i < track.size(); ++i) {
            const PixelPoint p = frame.ToPixel(track[i].latitude, track[i].longitude);
            const double d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
            if (d <= best) {
                best = d;
                nearest = &s;
            }
        }
    }
    return nearest;
}

std::optional<std::size_t> EventNearOnMap(const std::vector<MlrWayPoint>& events, const MapFrame& frame,
                                          PixelPoint at, double radius) {
    std::optional<std::size_t> nearest;
    double best = radius * radius;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PixelPoint p = frame.ToPixel(events[i].latitude, events[i].longitude);
        const double d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

// Only the horizontal distance counts, so an event is found at any height of the plot; here radius
// is compared unsquared.
std::optional<std::size_t> EventNearOnBarogram(const std::vector<MlrWayPoint>& events, const BaroFrame& frame,
                                               double x, double radius) {
    std::optional<std::size_t> nearest;
    double best = radius;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const double d = std::abs(frame.X(events[i].time) - x);
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

std::string HoverText(const TMlrLogData& log, const std::vector<SegmentSpan>& segments, CalTime t,
                      bool local) {
    std::string text = FormatDateTime(t, local);
    const SegmentSpan* s = SegmentAt(segments, t);
    // Also covers spans that reach past the log's points, which would put the iterators below out
    // of range.
    if (s == nullptr || s->first >= s->end || s->end > log.trackPoints.size()) return text + "  no track";
    // The point at or just before t, the logger's points being in time order.
    const auto begin = log.trackPoints.begin() + static_cast<std::ptrdiff_t>(s->first);
    const auto stop = log.trackPoints.begin() + static_cast<std::ptrdiff_t>(s->end);
    auto at = std::upper_bound(begin, stop, t,
                               [](CalTime value, const MlrTrackPoint& p) { return value < p.time; });
    // upper_bound gives the first fix after t: with fixes at 10, 20 and 30 and t = 25 that is 30,
    // and one step back gives 20. A t before the first fix keeps that fix. As the range is not
    // empty, at never stays at stop.
    if (at != begin) --at;
    char tail[64];
    std::snprintf(tail, sizeof tail, "  %.0f m  segment %d", at->altitude, s->number);
    return text + tail;
}

std::int64_t DrawnGapLimit(const std::vector<MlrTrackPoint>& track,
                           const std::vector<SegmentSpan>& segments) {
    const CheckLimits limits;
    std::vector<std::int64_t> intervals;
    for (const SegmentSpan& s : segments) {
        // Starts at the second point of each segment, so the pause between two segments is not
        // counted as an interval.
        for (std::size_t i = s.first + 1; i < s.end && i < track.size(); ++i) {
            const std::int64_t dt = track[i].time - track[i - 1].time;
            if (dt > 0) intervals.push_back(dt);
        }
    }
    std::int64_t usual = 0;
    if (!intervals.empty()) {
        auto middle = intervals.begin() + static_cast<std::ptrdiff_t>(intervals.size() / 2);
        // The median, so that a few long gaps do not raise the limit meant to detect them: 5, 5, 5
        // and 600 give 5. With an even count it is the upper of the middle two.
        std::nth_element(intervals.begin(), middle, intervals.end());
        usual = *middle;
    }
    return std::max<std::int64_t>(limits.gap.count(), usual * limits.gapIntervals);
}

std::vector<PointRun> JoinedRuns(const std::vector<MlrTrackPoint>& track, std::size_t first, std::size_t end,
                                 std::int64_t limit) {
    std::vector<PointRun> runs;
    end = std::min(end, track.size());
    if (first >= end) return runs;
    std::size_t start = first;
    for (std::size_t i = first + 1; i < end; ++i) {
        // An interval equal to limit still joins, and so does a time that goes back. Times 0, 5,
        // 10, 100 and 105 with limit 60 give the runs [0,3) and [3,5).
        if (track[i].time - track[i - 1].time <= limit) continue;
        runs.push_back({start, i});
        start = i;
    }
    runs.push_back({start, end});
    return runs;
}

// Each finding yields at most one mark, in the order of the findings, so marks cannot be matched
// to findings by index.
std::vector<FindingMark> FindingMarks(const TMlrLogData& log, const std::vector<SegmentSpan>& segments,
                                      const std::vector<Finding>& findings) {
    std::vector<FindingMark> marks;
    const std::vector<MlrTrackPoint>& track = log.trackPoints;
    for (const Finding& finding : findings) {
        if (LevelOf(finding.kind) != FindingLevel::NeedsAction || finding.segment <= 0) continue;
        const auto segment = std::find_if(segments.begin(), segments.end(),
                                          [&](const SegmentSpan& s) { return s.number == finding.segment; });
        if (segment == segments.end()) continue;
        const std::size_t end = std::min(segment->end, track.size());
        // A time may come twice in a track whose time goes back: the fix
        // named is the one where the finding's step is.
        const auto named = [&](std::size_t i) {
            // Equal time alone is not enough: in times 10, 15, 20, 15 a step back at 15 means
            // index 3, since the fix before index 1 is earlier.
            if (track[i].time != finding.time) return false;
            const bool hasBefore = i > segment->first;
            switch (finding.kind) {
            case FindingKind::TimeBackwards:
                return hasBefore && track[i - 1].time > track[i].time;
            case FindingKind::TimeRepeated:
                return hasBefore && track[i - 1].time == track[i].time;
            case FindingKind::Gap:
                // The finding's value is matched against the interval to the next fix. The
                // segment's last fix has none and is accepted on its time alone; its mark then
                // names one fix, with after equal to at.
                return i + 1 >= end || track[i + 1].time - track[i].time == finding.value;
            default:
                return true;
            }
        };
        for (std::size_t i = segment->first; i < end; ++i) {
            if (!named(i)) continue;
            const bool gap = finding.kind == FindingKind::Gap && i + 1 < end;
            marks.push_back({finding.kind, i, gap ? i + 1 : i});
            break;
        }
    }
    return marks;
}

}  // namespace quorvel::preview
