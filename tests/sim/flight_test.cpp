// The generated flight: the same for the same options, split where the
// tool's 5-second rule splits it, and plausible.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "sim/encode.h"
#include "sim/flight.h"

namespace quorvel::sim {
namespace {

// The splitting rule of the flight log, kept independent of its code.
std::vector<std::size_t> Splits(const std::vector<MlrTrackPoint>& track) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < track.size(); ++i) {
        // The first point opens a run whatever its flag. After that it takes both a START mark and
        // a gap of more than 5 seconds, so a long pause without the mark doesn't split, nor does a
        // mark after exactly 5 seconds. Testing i == 0 first keeps i - 1 in range.
        if (i == 0 || (track[i].startFlag && track[i].time - track[i - 1].time > 5)) {
            starts.push_back(i);
        }
    }
    return starts;
}

bool SamePoints(const Flight& a, const Flight& b) {
    // Comparing the sizes first lets the loops index both flights with one counter.
    if (a.track.size() != b.track.size() || a.events.size() != b.events.size()) return false;
    for (std::size_t i = 0; i < a.track.size(); ++i) {
        const auto &p = a.track[i], &q = b.track[i];
        // Exact comparison of the doubles is meant: the same options must give the same values,
        // not just close ones.
        if (p.time != q.time || p.latitude != q.latitude || p.longitude != q.longitude ||
            p.altitude != q.altitude || p.startFlag != q.startFlag || p.number != q.number) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.events.size(); ++i) {
        if (a.events[i].time != b.events[i].time || a.events[i].name != b.events[i].name) return false;
    }
    return true;
}

TEST(SimFlight, SameOptionsSameFlight) {
    const FlightOptions o{.points = 2000, .events = 5, .seed = 42};
    EXPECT_TRUE(SamePoints(GenerateFlight(o), GenerateFlight(o)));
    // A different seed must change the flight, or a generator that ignored the seed would pass the
    // line above.
    EXPECT_FALSE(SamePoints(GenerateFlight(o), GenerateFlight({.points = 2000, .events = 5, .seed = 43})));
}

class SimFlightShape : public ::testing::TestWithParam<FlightOptions> {};

TEST_P(SimFlightShape, RunsFollowTheFiveSecondRule) {
    const FlightOptions o = GetParam();
    const Flight f = GenerateFlight(o);
    ASSERT_EQ(f.track.size(), o.points);
    ASSERT_EQ(f.events.size(), o.events);
    // The run starts the generator reports must agree with those worked out from the points alone.
    EXPECT_EQ(Splits(f.track), f.runStarts);
    // Flights under 120 points may be too short for several runs, so nothing is asked of them
    // here.
    if (o.points >= 120) {
        EXPECT_GE(f.runStarts.size(), 3u);
    }

    int quietStarts = 0;
    for (std::size_t i = 1; i < f.track.size(); ++i) {
        SCOPED_TRACE(i);
        const CalTime step = f.track[i].time - f.track[i - 1].time;
        ASSERT_GT(step, 0);
        // Numbers start at 1 and keep 16 bits: index 65534 has 65535 and index 65535 has 0. The
        // flight of 70000 points gets past this wrap.
        EXPECT_EQ(f.track[i].number, (i + 1) & 0xFFFF);
        if (f.track[i].startFlag && step <= 5) ++quietStarts;
        if (!f.track[i].startFlag) {
            // One point a second within a run, apart from pauses longer than 5 s.
            if (step <= 5) {
                EXPECT_EQ(step, 1);
            }
        }
    }
    if (o.points >= 120) {
        EXPECT_GE(quietStarts, 1);  // START marks that do not split
    }
}

TEST_P(SimFlightShape, PositionsArePlausibleAndOnTheLoggersGrid) {
    const Flight f = GenerateFlight(GetParam());
    for (const MlrTrackPoint& p : f.track) {
        ASSERT_LT(std::abs(p.latitude), 80.0);
        ASSERT_LE(std::abs(p.longitude), 180.0);
        // Positions must already be whole logger units, so that encoding and decoding gives back
        // the identical double and later comparisons need no tolerance.
        ASSERT_EQ(AngleFromUnits(EncodeAngle(p.latitude)), p.latitude);
        ASSERT_EQ(AngleFromUnits(EncodeAngle(p.longitude)), p.longitude);
        ASSERT_GE(p.altitude, 100.0);
        ASSERT_LE(p.altitude, 5000.0);
        // Altitudes are whole tenths, but most tenths have no exact binary form, hence the
        // tolerance.
        ASSERT_NEAR(p.altitude * 10.0, std::round(p.altitude * 10.0), 1e-6);
    }
    // Neighbouring points a second apart are at most a few dozen metres apart.
    for (std::size_t i = 1; i < f.track.size(); ++i) {
        if (f.track[i].time - f.track[i - 1].time != 1) continue;
        // A degree of latitude is about 111320 m everywhere, while a degree of longitude shrinks
        // towards the poles; only latitude is checked.
        const double dLat = (f.track[i].latitude - f.track[i - 1].latitude) * 111320.0;
        ASSERT_LT(std::abs(dLat), 40.0) << i;
    }
}

// Flights with both points and events: there is something to spread.
class SimFlightEvents : public SimFlightShape {};

TEST_P(SimFlightEvents, EventsAreSpreadOverTheFlight) {
    const FlightOptions o = GetParam();
    const Flight f = GenerateFlight(o);
    ASSERT_FALSE(f.track.empty() || f.events.empty());
    std::set<CalTime> times;
    for (std::size_t e = 0; e < f.events.size(); ++e) {
        const MlrWayPoint& w = f.events[e];
        EXPECT_GE(w.time, f.track.front().time);
        EXPECT_LE(w.time, f.track.back().time);
        EXPECT_LE(w.name.size(), 6u);
        if (e > 0) {
            EXPECT_GE(w.time, f.events[e - 1].time);
        }
        times.insert(w.time);
    }
    // With more events than points, such as 200 over 120, events may share a time; otherwise each
    // needs its own.
    if (f.events.size() <= f.track.size()) {
        EXPECT_EQ(times.size(), f.events.size());
    }
    // Both halves of the flight have events when there are several.
    if (f.events.size() >= 2) {
        // The middle is taken by point index, not by elapsed time, so pauses don't shift it.
        const CalTime mid = f.track[f.track.size() / 2].time;
        EXPECT_LT(f.events.front().time, mid);
        EXPECT_GT(f.events.back().time, mid);
    }
}

// Covers no points, a single one, a flight below the limit of 120, one exactly on it, and one
// beyond 65536 points. Must stay above the suites' instantiation, which reads it while the file's
// globals are being initialised in order.
const std::vector<FlightOptions> sizes = {
    {.points = 0, .events = 3, .seed = 1},      {.points = 1, .events = 1, .seed = 2},
    {.points = 39, .events = 0, .seed = 3},     {.points = 120, .events = 200, .seed = 4},
    {.points = 900, .events = 7, .seed = 5},    {.points = 10800, .events = 12, .seed = 6},
    {.points = 70000, .events = 30, .seed = 7},
};

std::vector<FlightOptions> SizesWithPointsAndEvents() {
    std::vector<FlightOptions> some;
    for (const FlightOptions& o : sizes) {
        // Drops the flight without points and the one without events; five sizes remain.
        if (o.points > 0 && o.events > 0) some.push_back(o);
    }
    return some;
}

std::string SizeName(const ::testing::TestParamInfo<FlightOptions>& info) {
    // Test names within a suite must be unique and the seed isn't part of them, so two sizes that
    // differ only in seed would clash.
    return "points" + std::to_string(info.param.points) + "_events" + std::to_string(info.param.events);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SimFlightShape, ::testing::ValuesIn(sizes), SizeName);
// SimFlightEvents inherits from SimFlightShape only as a fixture; the shape tests don't run again
// under it.
INSTANTIATE_TEST_SUITE_P(Sizes, SimFlightEvents, ::testing::ValuesIn(SizesWithPointsAndEvents()), SizeName);

// The first four seeds together must reach both signs of latitude and longitude, so that negative
// angles get exercised as well.
TEST(SimFlight, SeedsCoverAllFourQuadrants) {
    bool south = false, north = false, west = false, east = false;
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
        const Flight f = GenerateFlight({.points = 10, .events = 0, .seed = seed});
        south |= f.track[0].latitude < 0;
        north |= f.track[0].latitude > 0;
        west |= f.track[0].longitude < 0;
        east |= f.track[0].longitude > 0;
    }
    EXPECT_TRUE(south && north && west && east);
}

TEST(SimFlight, FirstBreakIsTheShortestThatSplits) {
    const Flight f = GenerateFlight({.points = 600, .events = 0, .seed = 9});
    ASSERT_GE(f.runStarts.size(), 2u);
    const std::size_t i = f.runStarts[1];
    // Six seconds is the smallest whole step above the limit of 5, so the flight tests the rule
    // right at its edge. Entry 0 of runStarts is the first point, which makes entry 1 the first
    // real break.
    EXPECT_EQ(f.track[i].time - f.track[i - 1].time, 6);
}

// With no track to take times from, the requested events must still be made and named.
TEST(SimFlight, WithoutTrackEventsStillExist) {
    const Flight f = GenerateFlight({.points = 0, .events = 4, .seed = 1});
    EXPECT_TRUE(f.track.empty());
    EXPECT_TRUE(f.runStarts.empty());
    ASSERT_EQ(f.events.size(), 4u);
    EXPECT_EQ(f.events[0].name, "EV0001");
}

}  // namespace
}  // namespace quorvel::sim
