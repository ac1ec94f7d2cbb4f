// The track checks on crafted tracks: a clean flight has no finding, and
// each fault put into it gives its own finding and no other.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/points.h"
#include "support/zone_guard.h"
#include "trackchecks/trackchecks.h"

namespace quorvel::test {
namespace {

using enum FindingKind;

// 2026-06-15 11:00:00 UTC.
constexpr CalTime takeOff = 1781521200;
constexpr CalTime hour = 3600;
// Five hours after take-off, so an unshifted track is neither dated in the future nor more than
// 366 days old, and the date checks stay quiet unless a case moves the fixes.
constexpr CalTime now = takeOff + 5 * hour;
constexpr std::int64_t weeks1024 = std::int64_t{1024} * 7 * 86400;

// One flight of 600 fixes, one every 2 s, climbing gently, in one segment.
std::vector<MlrTrackPoint> CleanFlight(std::size_t fixes = 600, CalTime interval = 2) {
    std::vector<MlrTrackPoint> points;
    for (std::size_t i = 0; i < fixes; ++i) {
        const double n = static_cast<double>(i);
        // With the defaults, fix n lies 2n s after take-off at 900 + n m, so fix 300 is at
        // 11:10:00 and 1,200 m. A step covers about 14 m and climbs 1 m, far below the limits for
        // 2 s, which are 400 m and 105 m. Only the first fix is flagged, so a second flight
        // appended to the first opens its own segment.
        points.push_back(Track(takeOff + static_cast<CalTime>(i) * interval, 46.5 + n * 1e-4, 8.1 + n * 1e-4,
                               900 + n, i == 0));
    }
    return points;
}

TMlrLogData Log(const std::vector<MlrTrackPoint>& points) {
    TMlrLogData log;
    for (const MlrTrackPoint& p : points) log.AddTrackPoint(p);
    log.CloseTrack();
    return log;
}

// Keeps the order of the findings, so an expected list has to be in FindingKind order, and an
// extra finding fails the comparison just as a missing one does.
std::vector<FindingKind> Kinds(const TrackVerdict& verdict) {
    std::vector<FindingKind> kinds;
    for (const Finding& f : verdict.findings) kinds.push_back(f.kind);
    return kinds;
}

// Opens at 11:05, after the first fix at 11:00, which keeps LateFirstFix out of the cases that use
// it.
const CheckWindow window{takeOff + 5 * 60, takeOff + 4 * hour};

struct FaultCase {
    const char* what;
    // Changes a fresh clean flight in place, and may also shorten or replace it.
    std::function<void(std::vector<MlrTrackPoint>&)> fault;
    // Without a value the case runs against the newest flight instead of a window.
    std::optional<CheckWindow> window;
    FindingKind expected;
    const char* text;  // in UTC; "" to leave it unchecked
};

TEST(TrackChecks, EachFaultGivesItsOwnFinding) {
    // Moves the whole flight, so the intervals between fixes stay as they were and only the date
    // checks can notice.
    const auto shift = [](CalTime by) {
        return [by](std::vector<MlrTrackPoint>& p) {
            for (auto& x : p) x.time += by;
        };
    };
    // Gives every fix the same altitude, so there is no climb between them to report beside the
    // altitude itself.
    const auto altitude = [](double metres) {
        return [metres](std::vector<MlrTrackPoint>& p) {
            for (auto& x : p) x.altitude = metres;
        };
    };
    // The texts follow from the fix numbers. Erasing fixes 200 to 330 leaves fix 199 at 11:06:38
    // next to fix 331 at 11:11:02, a gap of 264 s named by the fix before it. Raising fix 300 by
    // 200 m gives a climb of 201 m in 2 s, rounded to 101 m/s, and then a sink of 199 m, which
    // counts as the second instance but is slower.
    const FaultCase cases[] = {
        {"time goes back", [](auto& p) { p[300].time -= 10; }, std::nullopt, TimeBackwards,
         "time goes back at 11:09:50 in segment 1"},
        {"time repeats", [](auto& p) { p[300].time = p[299].time; }, window, TimeRepeated,
         "time repeats at 11:09:58 in segment 1"},
        {"a gap inside the segment", [](auto& p) { p.erase(p.begin() + 200, p.begin() + 331); }, window, Gap,
         "gap of 4 min 24 s at 11:06:38 in segment 1"},
        {"a climb no aircraft flies", [](auto& p) { p[300].altitude += 200; }, std::nullopt, VerticalSpeed,
         "climb of 101 m/s at 11:10:00 in segment 1 (fastest of 2)"},
        {"a position jump",
         [](auto& p) {
             // Moves all later fixes along, so there is one jump and no jump back.
             for (std::size_t i = 300; i < p.size(); ++i) p[i].latitude += 0.5;
         },
         window, PositionJump, "jump of 55 km in 2 s at 11:10:00 in segment 1"},
        {"a jump there and back",
         [](auto& p) {
             // The way out is about 5,570 m in 3 s and the way back about 5,548 m in 1 s. The way
             // back is shorter but faster, so the finding names fix 301 at 11:10:02.
             p[300].latitude += 0.05;
             // Makes the two steps last 3 s and 1 s, so that ranking by speed and ranking by
             // distance give different answers.
             p[300].time += 1;
         },
         std::nullopt, PositionJump, "jump of 5.5 km in 1 s at 11:10:02 in segment 1 (fastest of 2)"},
        {"a fix without position", [](auto& p) { p[300].latitude = p[300].longitude = 0; }, window,
         ZeroPosition, "fix at latitude and longitude 0 at 11:10:00 in segment 1"},
        {"above 10,000 m", altitude(10500), std::nullopt, Altitude,
         "altitude of 10500 m at 11:00:00 in segment 1 (fixes: 600)"},
        {"below -500 m", altitude(-600), std::nullopt, Altitude, ""},
        {"a GPS week rollover", shift(-weeks1024), std::nullopt, WeekRollover,
         "date 2006/10/30 is 1024 weeks early (GPS week rollover): flown on 2026/06/15?"},
        {"two rollovers", shift(-2 * weeks1024), std::nullopt, WeekRollover, ""},
        {"dated in the future", shift(24 * hour), std::nullopt, FutureDate, ""},
        {"no fix in the task window", [](auto&) {}, CheckWindow{takeOff + 24 * hour, takeOff + 28 * hour},
         NoFixInWindow, "no fix in the task window 2026/06/16 11:00:00 to 15:00:00"},
        {"few fixes", [](auto& p) { p.resize(40); }, std::nullopt, FewFixes, "only 40 fixes"},
        {"a slow recording interval", [](auto& p) { p = CleanFlight(600, 20); }, std::nullopt, SlowRecording,
         "recording interval 20 s"},
        {"recording began after the window opened", [](auto&) {},
         CheckWindow{takeOff - 30 * 60, takeOff + hour}, LateFirstFix,
         "first fix at 11:00:00, 30 min after the task window opened"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<MlrTrackPoint> points = CleanFlight();
        c.fault(points);
        const TrackVerdict verdict = CheckTrack(Log(points), c.window, now);
        // An assertion that ends the test, because the front() calls below need at least one text.
        ASSERT_EQ(Kinds(verdict), std::vector<FindingKind>{c.expected});
        EXPECT_EQ(verdict.NeedsAction(), LevelOf(c.expected) == FindingLevel::NeedsAction);
        if (*c.text) {
            EXPECT_EQ(verdict.Texts(false).front(), c.text);
        }
        // With a single finding there is no separator, so the ledger text has to equal the UTC
        // text.
        EXPECT_EQ(verdict.LedgerText(), verdict.Texts(false).front());
    }
}

TEST(TrackChecks, ACleanFlightHasNoFinding) {
    // Both ways of choosing the range have to arrive at the same 600 points: the window takes
    // whole segments, so the fixes before it opens are included.
    for (const std::optional<CheckWindow>& w :
         {std::optional<CheckWindow>{}, std::optional<CheckWindow>{window}}) {
        SCOPED_TRACE(w ? "task window" : "newest flight");
        const TrackVerdict verdict = CheckTrack(Log(CleanFlight()), w, now);
        EXPECT_TRUE(verdict.findings.empty()) << ::testing::PrintToString(verdict.Texts(false));
        EXPECT_FALSE(verdict.NeedsAction());
        EXPECT_EQ(verdict.LedgerText(), "");
        EXPECT_EQ(verdict.range.firstPoint, 0u);
        EXPECT_EQ(verdict.range.endPoint, 600u);
    }
}

// Thresholds at their edges: a gap of exactly 60 s is none, 61 s is one; a
// climb of 55 m in a second (50 m/s and one fix's error) is none, 56 m is;
// a step just under 400 m in 2 s is none, just over is a jump.
TEST(TrackChecks, ThresholdsAreExclusive) {
    // Fix 300 lies the given metres due north of fix 299 (150 m/s for 2 s and
    // two fixes' error: 400 m), the rest of the flight with it.
    const auto north = [](double metres) {
        return [metres](std::vector<MlrTrackPoint>& p) {
            // Turns metres into degrees of latitude and takes off the 1e-4 degrees that the clean
            // flight already moves north in this step. The loop below removes the step's eastward
            // part too, so the distance from fix 299 to fix 300 is the given one alone.
            const double degrees = metres / (6371008.8 * 3.14159265358979323846 / 180) - 1e-4;
            for (std::size_t i = 300; i < p.size(); ++i) p[i].latitude += degrees, p[i].longitude -= 1e-4;
        };
    };
    // These cases run without a window and change a single step, or the number of fixes, to land
    // on either side of a limit.
    const struct {
        const char* what;
        std::function<void(std::vector<MlrTrackPoint>&)> fault;
        std::vector<FindingKind> expected;
    } cases[] = {
        {"60 s gap",
         [](auto& p) {
             // Adds to the 2 s already there, which makes the step exactly 60 s. Three usual
             // intervals are only 6 s, so the 60 s limit is the one that applies.
             for (std::size_t i = 300; i < p.size(); ++i) p[i].time += 58;
         },
         {}},
        {"61 s gap",
         [](auto& p) {
             for (std::size_t i = 300; i < p.size(); ++i) p[i].time += 59;
         },
         {Gap}},
        {"55 m in 1 s",
         [](auto& p) {
             // The limit for 1 s is 50 m plus 5 m of error, so 55 m meets it without exceeding it.
             p[300].time = p[299].time + 1;
             p[300].altitude = p[299].altitude + 55;
             // Spreads the return to the clean altitudes: fix 301 stays level, and fix 302 then
             // sinks 52 m in 2 s, within the 105 m allowed.
             p[301].altitude = p[300].altitude;
         },
         {}},
        {"56 m in 1 s",
         [](auto& p) {
             p[300].time = p[299].time + 1;
             p[300].altitude = p[299].altitude + 56;
             // The rest of the flight stays 56 m higher, so no sink follows to be counted.
             for (std::size_t i = 301; i < p.size(); ++i) p[i].altitude += 56;
         },
         {VerticalSpeed}},
        {"395 m north in 2 s", north(395), {}},
        {"405 m north in 2 s", north(405), {PositionJump}},
        {"49 fixes", [](auto& p) { p.resize(49); }, {FewFixes}},
        {"50 fixes", [](auto& p) { p.resize(50); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<MlrTrackPoint> points = CleanFlight();
        c.fault(points);
        EXPECT_EQ(Kinds(CheckTrack(Log(points), std::nullopt, now)), c.expected);
    }
}

// A logger set to record every 30 s: its intervals are no gaps, a gap of
// three intervals is none, of more is one.
TEST(TrackChecks, TheGapFollowsASlowInterval) {
    // A median of 30 s raises the gap limit from 60 s to 90 s, and is itself above the 10 s from
    // which recording counts as slow.
    std::vector<MlrTrackPoint> points = CleanFlight(300, 30);
    EXPECT_EQ(Kinds(CheckTrack(Log(points), std::nullopt, now)), std::vector<FindingKind>{SlowRecording});
    // One long interval among 299 leaves the median at 30 s, so the limit is still 90 s and 91 s
    // exceeds it.
    for (std::size_t i = 200; i < points.size(); ++i) points[i].time += 61;  // 91 s
    EXPECT_EQ(Kinds(CheckTrack(Log(points), std::nullopt, now)),
              (std::vector<FindingKind>{Gap, SlowRecording}));
}

// The logger's memory holds yesterday's flight, today's and a relaunch an
// hour after today's landing: without a task, today's two are checked,
// yesterday's fault is not.
TEST(TrackChecks, TheNewestFlightIsTheLastRunOfSegments) {
    std::vector<MlrTrackPoint> points;
    for (MlrTrackPoint p : CleanFlight(100)) {
        // Yesterday's flight ends almost 24 hours before today's begins, more than the 3 hours
        // that separate flights.
        p.time -= 24 * hour;
        points.push_back(p);
    }
    // Fix 50 of yesterday, 100 s after its take-off, which gives the 11:01:40 expected below.
    points[50].latitude = points[50].longitude = 0;
    for (const MlrTrackPoint& p : CleanFlight(100)) points.push_back(p);
    for (MlrTrackPoint p : CleanFlight(100)) {
        // A flight of 100 fixes lasts 198 s, so the relaunch begins 3,602 s after the landing and
        // still belongs to the same flight.
        p.time += hour + 200;
        points.push_back(p);
    }
    const TMlrLogData log = Log(points);
    ASSERT_EQ(log.segments.size(), 3u);
    const TrackVerdict verdict = CheckTrack(log, std::nullopt, now);
    EXPECT_TRUE(verdict.findings.empty()) << ::testing::PrintToString(verdict.Texts(false));
    EXPECT_EQ(verdict.range.firstSegment, 2);
    EXPECT_EQ(verdict.range.lastSegment, 3);
    EXPECT_EQ(verdict.range.firstPoint, 100u);
    EXPECT_EQ(verdict.range.endPoint, 300u);
    // Yesterday's task window takes yesterday's flight, fault and all.
    const TrackVerdict yesterday =
        CheckTrack(log, CheckWindow{takeOff - 24 * hour, takeOff - 23 * hour}, now);
    // The window opens exactly at yesterday's first fix, which is not late, so only the zero
    // position is reported.
    EXPECT_EQ(Kinds(yesterday), std::vector<FindingKind>{ZeroPosition});
    EXPECT_EQ(yesterday.Texts(false).front(), "fix at latitude and longitude 0 at 11:01:40 in segment 1");
}

// The checked range of a task window is the range its save writes.
TEST(TrackChecks, TheWindowRangeIsTheSavedRange) {
    std::vector<MlrTrackPoint> points;
    // Four segments of 118 s each, starting an hour apart.
    for (int flight = 0; flight < 4; ++flight) {
        for (MlrTrackPoint p : CleanFlight(60)) {
            p.time += flight * hour;
            points.push_back(p);
        }
    }
    const TMlrLogData log = Log(points);
    // The windows select, in turn, segment 1, segments 2 to 3, nothing, and segment 2. The first,
    // second and last have an end that falls exactly on a segment's start, which has to count as
    // inside.
    for (const CheckWindow w :
         {CheckWindow{takeOff, takeOff}, CheckWindow{takeOff + 30 * 60, takeOff + 2 * hour},
          CheckWindow{takeOff + 10 * hour, takeOff + 11 * hour},
          CheckWindow{takeOff + 200, takeOff + hour}}) {
        SCOPED_TRACE(std::to_string(w.from) + " " + std::to_string(w.to));
        const TSegmentRange saved = log.FindSegmentRange(w.from, w.to);
        const CheckedRange checked = WindowRange(log, w);
        // The checked range numbers segments from 1 and uses 0 for none, so for the window without
        // a segment this expects the save's indexes to be -1.
        EXPECT_EQ(checked.firstSegment, saved.firstIndex + 1);
        EXPECT_EQ(checked.lastSegment, saved.lastIndex + 1);
        EXPECT_EQ(checked.endPoint - checked.firstPoint, static_cast<std::size_t>(saved.points));
    }
}

TEST(TrackChecks, TimesAreShownInTheChosenZone) {
    ZoneGuard zone(centralEurope);
    // A count of 1 leaves out the "longest of" part, and the 240 s are the value.
    Finding gap{Gap, takeOff + 5, 2, 1, 240, 0};
    EXPECT_EQ(DescribeFinding(gap, false), "gap of 4 min at 11:00:05 in segment 2");
    EXPECT_EQ(DescribeFinding(gap, true), "gap of 4 min at 13:00:05 in segment 2");
}

TEST(TrackChecks, DurationsReadAsAnOperatorSaysThem) {
    // The values sit on both sides of each change of form: 120 s, one hour and two hours. From an
    // hour on the leftover seconds are dropped, so 7199 reads as 119 min and not as 2 h.
    EXPECT_EQ(DurationText(61), "61 s");
    EXPECT_EQ(DurationText(119), "119 s");
    EXPECT_EQ(DurationText(120), "2 min");
    EXPECT_EQ(DurationText(400), "6 min 40 s");
    EXPECT_EQ(DurationText(3599), "59 min 59 s");
    EXPECT_EQ(DurationText(3660), "61 min");
    EXPECT_EQ(DurationText(7199), "119 min");
    EXPECT_EQ(DurationText(7260), "2 h 01 min");
}

TEST(TrackChecks, AnEmptyLogHasNoFix) {
    const TMlrLogData log;
    EXPECT_EQ(Kinds(CheckTrack(log, std::nullopt, now)), std::vector<FindingKind>{FewFixes});
    EXPECT_EQ(CheckTrack(log, std::nullopt, now).Texts(false).front(), "no fix");
    // With a window the missing fixes are reported once, as NoFixInWindow, and FewFixes is held
    // back.
    EXPECT_EQ(Kinds(CheckTrack(log, window, now)), std::vector<FindingKind>{NoFixInWindow});
}

}  // namespace
}  // namespace quorvel::test
