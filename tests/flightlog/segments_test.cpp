// Splitting the track into segments, counting pilot events, and finding the
// segments of a time window.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>
#include <vector>

#include "sample_flight.h"

namespace quorvel {

// Builds logs from bare times and START flags, or takes the sample flight, and checks the
// segments, the event counts and the window search that TMlrLogData derives from them. Points go
// in through AddTrackPoint, which keeps the open segment in current; CloseTrack must follow before
// the last segment can be found in segments. The search tests at the end mostly fill segments
// directly. This printer gives readable failure messages and must stay in the namespace of
// TLogSegment, since gtest finds it there by argument-dependent lookup.
void PrintTo(const TLogSegment& s, std::ostream* os) {
    *os << "{start " << s.start << ", finish " << s.finish << ", blind " << s.blind << ", recorded "
        << s.recorded << ", points " << s.points << ", events " << s.events << "}";
}

namespace test {
namespace {

// Segmentation looks at the time and the START flag; Download sets positions and altitudes to 0.
struct PointSpec {
    CalTime time;
    bool start;
};

struct SplitCase {
    const char* what;
    std::vector<CalTime> events;
    std::vector<PointSpec> points;
    // The values stand in the order start, finish, blind, recorded, points, events. Blind is the
    // pause since the previous segment's finish and recorded is finish minus start.
    std::vector<TLogSegment> expected;
    // How many events were counted, which is also the index of the first one left over.
    std::uint32_t nextEvent;
};

// Events go in before the points, as in SampleFlight, so that they are there to be counted.
// CloseTrack moves the last open segment into segments.
TMlrLogData Download(const std::vector<CalTime>& events, const std::vector<PointSpec>& points) {
    TMlrLogData log;
    for (CalTime t : events) log.wayPoints.push_back(Event(t, 0, 0, 0, "EV"));
    for (const PointSpec& p : points) log.AddTrackPoint(Track(p.time, 0, 0, 0, p.start));
    log.CloseTrack();
    return log;
}

// Holds for a closed track: each point adds to one segment's count, and the segments' events add
// up to nextEvent, which cannot pass the number of events held.
void ExpectInvariants(const TMlrLogData& log) {
    std::int64_t points = 0, events = 0;
    for (const TLogSegment& s : log.segments) {
        points += s.points;
        events += s.events;
    }
    EXPECT_EQ(points, static_cast<std::int64_t>(log.trackPoints.size()));
    EXPECT_EQ(events, log.nextEvent);
    EXPECT_LE(log.nextEvent, log.wayPoints.size());
}

TEST(Segmentation, TableOfTracks) {
    // A new segment needs both a START and more than 5 s since the previous point: 100 then 106
    // splits with blind 6, 100 then 105 does not. A point counts at most one event, the next one
    // waiting if its time is not later than the point's. Events at 10, 20 and 30 are therefore
    // taken by the points at 100, 101 and 102, and the point at 103 finds none.
    const SplitCase cases[] = {
        {"a START 5 s after the previous point joins the segment",
         {},
         {{100, false}, {105, true}},
         {{100, 105, 0, 5, 2, 0}},
         0},
        {"a START 6 s after the previous point opens a segment",
         {},
         {{100, false}, {106, true}},
         {{100, 100, 0, 0, 1, 0}, {106, 106, 6, 0, 1, 0}},
         0},
        {"the pause is measured from the last point, not the segment start",
         {},
         {{100, false}, {104, false}, {109, true}},
         {{100, 109, 0, 9, 3, 0}},
         0},
        {"a 10-minute gap without START stays in one segment",
         {},
         {{100, false}, {700, false}, {701, false}},
         {{100, 701, 0, 601, 3, 0}},
         0},
        {"the first point opens the first segment, START or not",
         {},
         {{100, true}, {200, false}},
         {{100, 200, 0, 100, 2, 0}},
         0},
        {"a one-point segment followed by a START",
         {},
         {{100, false}, {200, true}, {300, true}},
         {{100, 100, 0, 0, 1, 0}, {200, 200, 100, 0, 1, 0}, {300, 300, 100, 0, 1, 0}},
         0},
        {"a START earlier than the previous point splits nothing (signed gap)",
         {},
         {{100, false}, {90, true}},
         {{100, 90, 0, -10, 2, 0}},
         0},
        {"three events before the first point count at the first three points",
         {10, 20, 30},
         {{100, false}, {101, false}, {102, false}, {103, false}},
         {{100, 103, 0, 3, 4, 3}},
         3},
        {"events beyond the points of a segment spill into the next one",
         {10, 20},
         {{100, false}, {110, true}, {111, false}},
         {{100, 100, 0, 0, 1, 1}, {110, 111, 10, 1, 2, 1}},
         2},
        {"an event at exactly a point's time counts at that point",
         {100, 101},
         {{100, false}, {101, false}},
         {{100, 101, 0, 1, 2, 2}},
         2},
        {"events after the last point are never counted",
         {50, 150, 500},
         {{100, false}, {200, false}},
         {{100, 200, 0, 100, 2, 2}},
         2},
        {"no track point: no segment at all", {50}, {}, {}, 0},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TMlrLogData log = Download(c.events, c.points);
        EXPECT_EQ(log.segments, c.expected);
        EXPECT_EQ(log.nextEvent, c.nextEvent);
        ExpectInvariants(log);
    }
}

TEST(Segmentation, SampleFlight) {
    const TMlrLogData log = SampleFlight();
    // The point at 23:58:50 takes the event of 23:50:00, and 23:59:58 takes that of 23:59:10. The
    // event of 23:59:20 is then still waiting and counts at 00:00:04, in the second segment,
    // although it happened during the first.
    const std::vector<TLogSegment> expected = {
        {On14(23, 58, 50), On14(23, 59, 58), 0, 68, 4, 2},
        {On15(0, 0, 4), On15(0, 0, 10), 6, 6, 2, 2},
        {On15(0, 0, 20), On15(0, 0, 20), 10, 0, 1, 1},
        {On15(0, 0, 30), On15(0, 10, 40), 10, 610, 4, 0},
    };
    EXPECT_EQ(log.segments, expected);
    // The event after the last point stays uncounted.
    EXPECT_EQ(log.nextEvent, 5u);
    EXPECT_EQ(log.wayPoints.size(), 6u);
    ExpectInvariants(log);
}

TEST(Segmentation, AddTrackPointReturnsTheOpenSegment) {
    TMlrLogData log;
    const TLogSegment& first = log.AddTrackPoint(Track(100, 0, 0, 0));
    // The reference is to the log's own open segment, so it shows new values after the next point.
    // The second result is copied for that reason.
    EXPECT_EQ(&first, &log.current);
    EXPECT_EQ(first, (TLogSegment{100, 100, 0, 0, 1, 0}));
    const TLogSegment second = log.AddTrackPoint(Track(106, 0, 0, 0, true));
    EXPECT_EQ(second, (TLogSegment{106, 106, 6, 0, 1, 0}));
    // The closed segment keeps the values of its last point.
    ASSERT_EQ(log.segments.size(), 1u);
    EXPECT_EQ(log.segments[0], (TLogSegment{100, 100, 0, 0, 1, 0}));
    EXPECT_EQ(log.trackPoints.size(), 2u);
}

TEST(Segmentation, EmptyTrackAfterAnEarlierDownloadAddsNoStaleSegment) {
    TMlrLogData log = SampleFlight();
    log.Clear();
    log.wayPoints.push_back(Event(On15(1, 0, 0), 0, 0, 0, "EV"));
    // With an event but no track point, closing must not store what the earlier flight left in the
    // open segment.
    log.CloseTrack();
    EXPECT_TRUE(log.segments.empty());
    EXPECT_EQ(log.nextEvent, 0u);
}

TEST(Segmentation, ClearEmptiesTheDownloadAndTheStrings) {
    TMlrLogData log = SampleFlight();
    log.Clear();
    EXPECT_TRUE(log.wayPoints.empty());
    EXPECT_TRUE(log.trackPoints.empty());
    EXPECT_TRUE(log.segments.empty());
    EXPECT_EQ(log.nextEvent, 0u);
    // Texts of the logger must go too, or the next download could carry the serial number of
    // another one.
    for (const std::string* s : {&log.serialNumber, &log.loggerType, &log.firmwareVersion})
        EXPECT_TRUE(s->empty()) << *s;
    // The next download starts a fresh first segment.
    EXPECT_EQ(log.AddTrackPoint(Track(5000, 0, 0, 0)), (TLogSegment{5000, 5000, 0, 0, 1, 0}));
}

struct WindowCase {
    const char* what;
    CalTime from;
    CalTime to;
    TSegmentRange expected;
};

TEST(FindSegmentRange, TableOfWindows) {
    TMlrLogData log;
    // Set directly, without points. The counts differ from segment to segment, so a sum over the
    // wrong ones shows up.
    log.segments = {
        {100, 200, 0, 100, 11, 1},
        {300, 400, 100, 100, 12, 2},
        {500, 500, 100, 0, 1, 0},
        {600, 700, 100, 100, 14, 4},
    };
    // The default range means nothing found; its firstIndex is negative, which the last check in
    // the loop relies on.
    const TSegmentRange none{};
    // The extreme ends catch a search that does arithmetic on them and overflows.
    constexpr CalTime lowest = std::numeric_limits<CalTime>::min();
    constexpr CalTime highest = std::numeric_limits<CalTime>::max();
    const WindowCase cases[] = {
        {"after the last segment", 701, 900, none},
        {"before the first segment", 0, 99, none},
        {"wholly inside a blind gap", 201, 299, none},
        {"from equals a segment's finish", 200, 250, {100, 200, 0, 0, 11, 1}},
        {"to equals a segment's start", 250, 300, {300, 400, 1, 1, 12, 2}},
        {"both ends on one segment's ends", 300, 400, {300, 400, 1, 1, 12, 2}},
        {"part of one segment selects all of it", 150, 160, {100, 200, 0, 0, 11, 1}},
        {"partial overlap at both ends", 150, 350, {100, 400, 0, 1, 23, 3}},
        {"a one-point segment hit exactly", 500, 500, {500, 500, 2, 2, 1, 0}},
        {"a run in the middle", 399, 601, {300, 700, 1, 3, 27, 6}},
        {"everything", lowest, highest, {100, 700, 0, 3, 38, 7}},
        {"to exactly the last finish", 650, 700, {600, 700, 3, 3, 14, 4}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both ends are inclusive, and a segment that is touched counts whole. From 150 to 350
        // touches segments 0 and 1, giving 100 to 400 with 11 + 12 points and 1 + 2 events. From
        // 201 to 299 lies between the two and finds none.
        const TSegmentRange r = log.FindSegmentRange(c.from, c.to);
        // Compared field by field, so that a failure names the one that is wrong.
        EXPECT_EQ(r.firstTime, c.expected.firstTime);
        EXPECT_EQ(r.lastTime, c.expected.lastTime);
        EXPECT_EQ(r.firstIndex, c.expected.firstIndex);
        EXPECT_EQ(r.lastIndex, c.expected.lastIndex);
        EXPECT_EQ(r.points, c.expected.points);
        EXPECT_EQ(r.events, c.expected.events);
        EXPECT_EQ(r.Empty(), c.expected.firstIndex < 0);
    }
}

TEST(FindSegmentRange, SearchesOnlyClosedSegments) {
    TMlrLogData log;
    EXPECT_TRUE(log.FindSegmentRange(0, 1000).Empty());
    // Points still arriving: the open segment is not searched.
    log.AddTrackPoint(Track(100, 0, 0, 0));
    log.AddTrackPoint(Track(110, 0, 0, 0));
    EXPECT_TRUE(log.FindSegmentRange(0, 1000).Empty());
    log.CloseTrack();
    // The same window as before; closing the track is all that changed, and now the segment is
    // found.
    const TSegmentRange r = log.FindSegmentRange(0, 1000);
    EXPECT_EQ(r.firstTime, 100);
    EXPECT_EQ(r.lastTime, 110);
    EXPECT_EQ(r.points, 2);
}

}  // namespace
}  // namespace test
}  // namespace quorvel
