// What the track preview draws, checked without a window: segments and their
// colours, the selection drawn strong, the projection, the axes and the
// decimation of a long track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "app/previewmodel.h"
#include "link/gpstime.h"
#include "selection/selection.h"
#include "support/points.h"
#include "support/zone_guard.h"

namespace quorvel::preview {
namespace {

constexpr CalTime t0 = 1784109600;  // 2026-07-15 10:00:00 UTC

using test::Track;
using test::ZoneGuard;

// Three runs of points, one a second, with blind gaps between them; each
// run heads its own way from its own start so that the views tell them apart.
struct Run {
    CalTime start;
    int points;
    double lat, lon, dLat, dLon;
};
constexpr Run runs[] = {{0, 100, 46.0, 7.0, 0.0001, 0.0},
                        {300, 50, 46.02, 7.0, 0.0, 0.0002},
                        {600, 80, 46.0, 7.03, -0.0001, 0.0}};

TMlrLogData ThreeRuns(bool close = true) {
    TMlrLogData log;
    for (const Run& run : runs) {
        for (int i = 0; i < run.points; ++i) {
            log.AddTrackPoint(Track(t0 + run.start + i, run.lat + i * run.dLat, run.lon + i * run.dLon,
                                    1000.0 + 10 * i, i == 0));
        }
    }
    if (close) log.CloseTrack();
    return log;
}

TEST(PreviewSegments, ClosedAndOpenSegmentsCoverThePointsInOrder) {
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "still arriving");
        const TMlrLogData log = ThreeRuns(closed);
        EXPECT_EQ(log.segments.size(), closed ? 3U : 2U);
        const std::vector<SegmentSpan> spans = SegmentSpans(log);
        ASSERT_EQ(spans.size(), 3U);
        std::size_t at = 0;
        for (std::size_t k = 0; k < spans.size(); ++k) {
            EXPECT_EQ(spans[k].number, static_cast<int>(k) + 1);
            EXPECT_EQ(spans[k].first, at);
            EXPECT_EQ(spans[k].end - spans[k].first, static_cast<std::size_t>(runs[k].points));
            EXPECT_EQ(spans[k].start, t0 + runs[k].start);
            EXPECT_EQ(spans[k].finish, t0 + runs[k].start + runs[k].points - 1);
            at = spans[k].end;
        }
    }
    EXPECT_TRUE(SegmentSpans(TMlrLogData{}).empty());
}

// A long day of a hundred segments: no colour comes twice, none is grey
// (which reads as an unselected segment), and neighbours stand apart.
TEST(PreviewSegments, ColoursNeverRepeatAndNeighboursStandApart) {
    std::set<std::tuple<int, int, int>> seen;
    constexpr int segments = 100;
    for (int n = 1; n <= segments; ++n) {
        SCOPED_TRACE(n);
        const Rgb c = SegmentColour(n);
        seen.insert({c.r, c.g, c.b});
        EXPECT_FALSE(c.r == c.g && c.g == c.b);
        const Rgb next = SegmentColour(n + 1);
        const int distance = std::abs(c.r - next.r) + std::abs(c.g - next.g) + std::abs(c.b - next.b);
        EXPECT_GE(distance, 60);
        // Dark enough to show on the white plot.
        EXPECT_LT(c.r + c.g + c.b, 3 * 235);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(segments));
}

// The time axis: round clock times far enough apart for their labels, and
// the date at the first label and wherever the day changes.
TEST(PreviewAxis, TimeTicksFollowTheClockAndDateTheDayChange) {
    const ZoneGuard zone{"UTC0"};
    const CalTime day = DaysFromCivil(2026, 6, 20) * 86400;
    // 12:09:00 on one day to 04:30:04 the next, 400 pixels, labels 40 wide.
    const auto ticks = TimeTicks(day + 12 * 3600 + 540, day + 86400 + 4 * 3600 + 1804, 400, 40, false);
    ASSERT_FALSE(ticks.empty());
    std::vector<std::string> clocks;
    std::vector<std::string> dates;
    for (const TimeTick& t : ticks) {
        clocks.push_back(t.clock);
        if (!t.date.empty()) dates.push_back(t.clock + " " + t.date);
    }
    EXPECT_EQ(clocks, (std::vector<std::string>{"15:00", "18:00", "21:00", "00:00", "03:00"}));
    EXPECT_EQ(dates, (std::vector<std::string>{"15:00 2026/06/20", "00:00 2026/06/21"}));
    for (std::size_t k = 1; k < ticks.size(); ++k) {
        EXPECT_GE(static_cast<double>(ticks[k].time - ticks[k - 1].time) / (16 * 3600 + 1264) * 400, 60.0);
    }
    // A short flight gets minutes; nothing for an empty span.
    const auto shortFlight = TimeTicks(day + 12 * 3600 + 30, day + 12 * 3600 + 1200, 400, 40, false);
    ASSERT_FALSE(shortFlight.empty());
    EXPECT_EQ(shortFlight.front().clock, "12:05");
    EXPECT_TRUE(TimeTicks(day, day, 400, 40, false).empty());
}

// Strong is exactly what the Save of that range writes: a segment is strong
// when at least one of its points falls in [from, to].
TEST(PreviewSegments, StrongSegmentsAreTheOnesTheSaveWrites) {
    const TMlrLogData log = ThreeRuns();
    const std::vector<SegmentSpan> spans = SegmentSpans(log);
    SelectionState state;
    struct Case {
        const char* what;
        TimeSpan saved;
        std::vector<bool> strong;
    };
    // Manual rows 2 to 3, as the table selection gives them.
    state.manTask = "01";
    state.competitorId = "007";
    ASSERT_TRUE(state.UpdateManual(log, 2, 3, false));
    const auto [manFrom, manTo] = state.ManualRange();
    // A task window from the middle of segment 1 into the gap after it.
    state.task.from = t0 + 50;
    state.task.to = t0 + 200;
    const auto [taskFrom, taskTo] = state.TaskRange(log);
    // A task window wholly in the blind gap before segment 3.
    state.task.from = t0 + 400;
    state.task.to = t0 + 500;
    const auto [gapFrom, gapTo] = state.TaskRange(log);
    const Case cases[] = {
        {"nothing selected", {}, {false, false, false}},
        {"manual rows 2-3", {manFrom, manTo}, {false, true, true}},
        {"task window in segment 1", {taskFrom, taskTo}, {true, false, false}},
        {"task window in a gap", {gapFrom, gapTo}, {false, false, false}},
        {"last point of 1 only", {t0 + 99, t0 + 99}, {true, false, false}},
        {"first point of 3 only", {t0 + 600, t0 + 600}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t k = 0; k < spans.size(); ++k) {
            bool written = false;
            for (std::size_t i = spans[k].first; i < spans[k].end; ++i) {
                written = written || (!c.saved.Empty() && log.trackPoints[i].time >= c.saved.from &&
                                      log.trackPoints[i].time <= c.saved.to);
            }
            EXPECT_EQ(Strong(spans[k], c.saved), c.strong[k]) << "segment " << k + 1;
            EXPECT_EQ(written, c.strong[k]) << "segment " << k + 1;
        }
    }
}

TEST(PreviewMap, NorthUpTrueToScaleAroundTheCentre) {
    // 2 km east and 2 km north of 46 N, 7 E.
    const double lat = 46.0;
    const double kmLat = 1.0 / 111.19492664;
    const double kmLon = kmLat / std::cos((lat + kmLat) * std::numbers::pi / 180);  // at the centre
    Extent extent;
    extent.Add(Track(t0, lat, 7.0, 0));
    extent.Add(Track(t0 + 1, lat + 2 * kmLat, 7.0 + 2 * kmLon, 0));
    const MapFrame frame(extent, 300, 200, 10);

    const PixelPoint centre = frame.ToPixel(lat + kmLat, 7.0 + kmLon);
    EXPECT_NEAR(centre.x, 150, 1e-6);
    EXPECT_NEAR(centre.y, 100, 1e-6);
    const PixelPoint north = frame.ToPixel(lat + 2 * kmLat, 7.0 + kmLon);
    const PixelPoint east = frame.ToPixel(lat + kmLat, 7.0 + 2 * kmLon);
    EXPECT_NEAR(north.x, centre.x, 1e-6);
    EXPECT_LT(north.y, centre.y);  // up
    EXPECT_NEAR(east.y, centre.y, 1e-6);
    EXPECT_GT(east.x, centre.x);
    // A kilometre is as long east as north, and the box fits the taller side.
    EXPECT_NEAR(east.x - centre.x, centre.y - north.y, 1e-3);
    EXPECT_NEAR(centre.y - north.y, 90, 1e-3);
    EXPECT_NEAR(frame.MetresPerPixel(), 1000.0 / 90, 1e-3);
    EXPECT_TRUE(frame.Holds(extent));

    // Headroom: a little more track still fits, much more does not.
    const MapFrame roomy(extent, 300, 200, 10, 0.25);
    Extent more = extent;
    more.Add(Track(t0 + 2, lat + 2.4 * kmLat, 7.0, 0));
    EXPECT_FALSE(frame.Holds(more));
    EXPECT_TRUE(roomy.Holds(more));
    more.Add(Track(t0 + 3, lat + 5 * kmLat, 7.0, 0));
    EXPECT_FALSE(roomy.Holds(more));
}

TEST(PreviewBarogram, AxesSpanTheTrackAndTimeRoundTrips) {
    const TMlrLogData log = ThreeRuns();
    const Extent extent = Measure(log.trackPoints);
    const BaroFrame frame(extent, 40, 5, 400, 100);
    EXPECT_DOUBLE_EQ(frame.X(extent.minTime), 40);
    EXPECT_DOUBLE_EQ(frame.X(extent.maxTime), 440);
    EXPECT_GT(frame.Y(extent.maxAlt), 5);
    EXPECT_LT(frame.Y(extent.minAlt), 105);
    EXPECT_LT(frame.Y(extent.maxAlt), frame.Y(extent.minAlt));
    for (const CalTime t : {extent.minTime, extent.minTime + 333, extent.maxTime}) {
        EXPECT_NEAR(static_cast<double>(frame.TimeAt(frame.X(t))), static_cast<double>(t), 1);
    }
    EXPECT_TRUE(frame.Holds(extent));

    const BaroFrame growing(extent, 40, 5, 400, 100, 0.5);
    Extent later = extent;
    later.Add(Track(extent.maxTime + 200, 46, 7, extent.maxAlt + 20));
    EXPECT_FALSE(frame.Holds(later));
    EXPECT_TRUE(growing.Holds(later));
}

// A long track keeps one vertex per pixel it passes on the map and one
// column per pixel column on the barogram, and the columns hold the exact
// lowest and highest altitudes drawn there.
TEST(PreviewDecimation, KeepsOnePerPixelAndTheExtremes) {
    std::vector<MlrTrackPoint> track;
    constexpr int points = 65536;
    for (int i = 0; i < points; ++i) {
        const double a = i * 0.001;  // about 2 m a point: several points a pixel
        track.push_back(Track(t0 + i, 46.0 + 0.02 * std::sin(a) + i * 1e-6, 7.0 + 0.02 * std::cos(a),
                              1000 + 500 * std::sin(i * 0.001) + (i % 7) * 3));
    }
    Extent extent = Measure(track);
    const MapFrame map(extent, 200, 200, 5);
    const std::vector<PixelPoint> line = MapPolyline(track, 0, track.size(), map);
    ASSERT_GE(line.size(), 2U);
    EXPECT_LT(line.size(), static_cast<std::size_t>(points / 5));
    const PixelPoint first = map.ToPixel(track.front().latitude, track.front().longitude);
    const PixelPoint last = map.ToPixel(track.back().latitude, track.back().longitude);
    EXPECT_DOUBLE_EQ(line.front().x, first.x);
    EXPECT_DOUBLE_EQ(line.back().y, last.y);
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const bool samePixel = std::floor(line[i].x) == std::floor(line[i - 1].x) &&
                               std::floor(line[i].y) == std::floor(line[i - 1].y);
        EXPECT_FALSE(samePixel) << i;
    }

    const BaroFrame baro(extent, 0, 0, 300, 120);
    const std::vector<Column> columns = BaroColumns(track, 0, track.size(), baro);
    EXPECT_LE(columns.size(), 301U);
    std::vector<double> low(302, 1e9), high(302, -1e9);
    for (const MlrTrackPoint& p : track) {
        const auto x = static_cast<std::size_t>(std::floor(baro.X(p.time)));
        low[x] = std::min(low[x], baro.Y(p.altitude));
        high[x] = std::max(high[x], baro.Y(p.altitude));
    }
    for (const Column& c : columns) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(c.low, low[static_cast<std::size_t>(c.x)]);
        EXPECT_DOUBLE_EQ(c.high, high[static_cast<std::size_t>(c.x)]);
    }
    // A run of one point still draws.
    EXPECT_EQ(MapPolyline(track, 5, 6, map).size(), 1U);
    EXPECT_EQ(BaroColumns(track, 5, 6, baro).size(), 1U);
}

TEST(PreviewMap, ScaleBarIsARoundLengthThatFits) {
    const struct {
        double metresPerPixel;
        double maxPixels;
        double metres;
        const char* text;
    } cases[] = {
        {10, 100, 1000, "1 km"}, {7, 100, 500, "500 m"},    {30, 100, 2000, "2 km"},
        {0.5, 80, 20, "20 m"},   {120, 90, 10000, "10 km"}, {60, 90, 5000, "5 km"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScaleBar bar = ChooseScaleBar(c.metresPerPixel, c.maxPixels);
        EXPECT_DOUBLE_EQ(bar.metres, c.metres);
        EXPECT_EQ(bar.text, c.text);
        EXPECT_LE(bar.pixels, c.maxPixels);
        EXPECT_NEAR(bar.pixels, c.metres / c.metresPerPixel, 1e-9);
    }
}

TEST(PreviewHits, SegmentsAndEventsUnderThePointer) {
    TMlrLogData log = ThreeRuns();
    MlrWayPoint event;
    event.time = t0 + 320;
    event.latitude = 46.02;
    event.longitude = 7.0 + 20 * 0.0002;
    event.name = "TURN1";
    log.wayPoints.push_back(event);
    const std::vector<SegmentSpan> spans = SegmentSpans(log);
    const Extent extent = Measure(log.trackPoints);

    // Barogram: by time; gaps belong to no segment.
    const struct {
        CalTime t;
        int segment;  // 0: none
        const char* hover;
    } times[] = {
        {t0 + 10, 1, "2026/07/15  10:00:10  1100 m  segment 1"},
        {t0 + 200, 0, "2026/07/15  10:03:20  no track"},
        {t0 + 349, 2, "2026/07/15  10:05:49  1490 m  segment 2"},
        {t0 + 650, 3, "2026/07/15  10:10:50  1500 m  segment 3"},
    };
    for (const auto& c : times) {
        SCOPED_TRACE(c.hover);
        const SegmentSpan* s = SegmentAt(spans, c.t);
        EXPECT_EQ(s == nullptr ? 0 : s->number, c.segment);
        EXPECT_EQ(HoverText(log, spans, c.t, false), c.hover);
    }
    const BaroFrame baro(extent, 0, 0, 700, 100);
    const auto onBaro = EventNearOnBarogram(log.wayPoints, baro, baro.X(t0 + 321), 6);
    ASSERT_TRUE(onBaro.has_value());
    EXPECT_EQ(log.wayPoints[*onBaro].name, "TURN1");
    EXPECT_FALSE(EventNearOnBarogram(log.wayPoints, baro, baro.X(t0 + 600), 6).has_value());

    // Map: the run passing nearest, within the radius.
    const MapFrame map(extent, 300, 300, 10);
    const struct {
        std::size_t point;
        int segment;
    } places[] = {{50, 1}, {100 + 40, 2}, {150 + 70, 3}};
    for (const auto& c : places) {
        SCOPED_TRACE(c.point);
        const MlrTrackPoint& p = log.trackPoints[c.point];
        PixelPoint at = map.ToPixel(p.latitude, p.longitude);
        at.x += 3;
        const SegmentSpan* s = SegmentNear(spans, log.trackPoints, map, at, 6);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->number, c.segment);
    }
    EXPECT_EQ(SegmentNear(spans, log.trackPoints, map, {295, 295}, 6), nullptr);
    const PixelPoint mark = map.ToPixel(event.latitude, event.longitude);
    const auto onMap = EventNearOnMap(log.wayPoints, map, {mark.x + 2, mark.y - 2}, 6);
    ASSERT_TRUE(onMap.has_value());
    EXPECT_EQ(*onMap, 0U);
}

}  // namespace
}  // namespace quorvel::preview

namespace quorvel::preview {
namespace {

// One segment, a fix every 5 s, with a gap of 10 min after fix 50, a fix
// whose time goes back at 80, and a second segment after a blind gap.
TMlrLogData GapInsideASegment() {
    TMlrLogData log;
    CalTime t = t0;
    for (int i = 0; i < 100; ++i) {
        if (i == 51) t += 600;
        const CalTime at = i == 80 ? t - 20 : t;
        log.AddTrackPoint(test::Track(at, 46.0 + i * 0.0001, 7.0, 1000.0 + i, i == 0));
        t += 5;
    }
    t += 3600;
    for (int i = 0; i < 20; ++i)
        log.AddTrackPoint(test::Track(t + 5 * i, 46.02, 7.0 + i * 0.0001, 900, i == 0));
    log.CloseTrack();
    return log;
}

TEST(PreviewGaps, ALineIsDrawnOnlyBetweenFixesRecordedCloseTogether) {
    const TMlrLogData log = GapInsideASegment();
    const std::vector<SegmentSpan> segments = SegmentSpans(log);
    ASSERT_EQ(segments.size(), 2u);
    // Three times the usual 5 s is less than the checks' minute.
    const std::int64_t limit = DrawnGapLimit(log.trackPoints, segments);
    EXPECT_EQ(limit, 60);
    EXPECT_EQ(JoinedRuns(log.trackPoints, segments[0].first, segments[0].end, limit),
              (std::vector<PointRun>{{0, 51}, {51, 100}}));
    EXPECT_EQ(JoinedRuns(log.trackPoints, segments[1].first, segments[1].end, limit),
              (std::vector<PointRun>{{100, 120}}));
    // A run drawn on from its last point: the gap still splits it.
    EXPECT_EQ(JoinedRuns(log.trackPoints, 50, 53, limit), (std::vector<PointRun>{{50, 51}, {51, 53}}));
    EXPECT_TRUE(JoinedRuns(log.trackPoints, 5, 5, limit).empty());

    // A logger recording every 30 s: its intervals are no gaps.
    TMlrLogData slow;
    for (int i = 0; i < 40; ++i)
        slow.AddTrackPoint(test::Track(t0 + 30 * i + (i > 20 ? 60 : 0), 46, 7, 0, i == 0));
    slow.CloseTrack();
    const std::vector<SegmentSpan> slowSegments = SegmentSpans(slow);
    EXPECT_EQ(DrawnGapLimit(slow.trackPoints, slowSegments), 90);
    EXPECT_EQ(JoinedRuns(slow.trackPoints, 0, 40, 90).size(), 1u);
}

TEST(PreviewMarks, FindingsPointAtTheFixesTheyName) {
    const TMlrLogData log = GapInsideASegment();
    const std::vector<SegmentSpan> segments = SegmentSpans(log);
    const TrackVerdict verdict = CheckTrack(log, std::nullopt, t0 + 86400);
    const std::vector<FindingMark> marks = FindingMarks(log, segments, verdict.findings);
    const auto find = [&](FindingKind kind) {
        return std::find_if(marks.begin(), marks.end(), [&](const FindingMark& m) { return m.kind == kind; });
    };
    // The newest flight is the first segment and the second, an hour apart.
    const auto gap = find(FindingKind::Gap);
    ASSERT_NE(gap, marks.end());
    EXPECT_EQ(gap->at, 50u);
    EXPECT_EQ(gap->after, 51u);
    const auto back = find(FindingKind::TimeBackwards);
    ASSERT_NE(back, marks.end());
    EXPECT_EQ(back->at, 80u);
    EXPECT_EQ(back->after, 80u);

    // Notes, and findings that name no fix of a segment, have no mark.
    std::vector<Finding> others{{FindingKind::LateFirstFix, log.trackPoints[0].time, 1, 1, 0, 0},
                                {FindingKind::NoFixInWindow, t0, 0, 1, 0, 0},
                                {FindingKind::Gap, t0 + 1, 1, 1, 60, 0},
                                {FindingKind::Gap, t0, 7, 1, 60, 0}};
    EXPECT_TRUE(FindingMarks(log, segments, others).empty());
    // The last fix of a segment cannot open a gap inside it: one fix marked.
    const std::vector<FindingMark> last =
        FindingMarks(log, segments, {{FindingKind::Gap, log.trackPoints[99].time, 1, 1, 60, 0}});
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].after, last[0].at);
}

}  // namespace
}  // namespace quorvel::preview
