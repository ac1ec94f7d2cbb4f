#include "sim/flight.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "sim/encode.h"
#include "sim/rng.h"

namespace quorvel::sim {

namespace {

struct Site {
    double latitude;
    double longitude;
    double launchMetres;
};

// Launch sites on every side of the equator and the prime meridian, so that
// negative angles are exercised as often as positive ones.
constexpr Site sites[] = {
    {46.6810, 7.8630, 1350.0},     // north, east
    {-33.9570, 18.4060, 650.0},    // south, east
    {-22.9870, -43.2950, 510.0},   // south, west
    {39.9720, -105.2950, 2050.0},  // north, west
};

constexpr double metresPerDegree = 111320.0;
constexpr std::int64_t minAltitudeTenths = 2000;
constexpr std::int64_t maxFlightTenths = 45000;

double OnGrid(double degrees) noexcept { return AngleFromUnits(EncodeAngle(degrees)); }

// The moving glider: circles in lift, glides straight between.
class Glider {
public:
    Glider(Rng& rng, const Site& site)
        : rng_(rng),
          lat_(site.latitude + (rng.Unit() - 0.5) * 0.02),
          lon_(site.longitude + (rng.Unit() - 0.5) * 0.02),
          launchTenths_(static_cast<std::int64_t>(site.launchMetres * 10.0)) {
        Relaunch();
    }

    // Back at the launch after a landing or a walk up the hill.
    void Relaunch() {
        tenths_ = launchTenths_ + rng_.Between(0, 400);
        heading_ = rng_.Unit() * 360.0;
        phaseLeft_ = 0;
    }

    void Step() {
        if (phaseLeft_ <= 0) {
            climbing_ = !climbing_;
            phaseLeft_ = rng_.Between(40, 240);
            turn_ = (rng_.Below(2) != 0 ? 1.0 : -1.0) * (12.0 + rng_.Unit() * 8.0);
        }
        --phaseLeft_;
        const double speed = climbing_ ? 9.0 + rng_.Unit() * 2.0 : 12.0 + rng_.Unit() * 5.0;
        heading_ += climbing_ ? turn_ : (rng_.Unit() - 0.5) * 6.0;
        heading_ = std::fmod(heading_ + 360.0, 360.0);
        const double rad = heading_ * std::numbers::pi / 180.0;
        lat_ += speed * std::cos(rad) / metresPerDegree;
        lon_ += speed * std::sin(rad) / (metresPerDegree * std::cos(lat_ * std::numbers::pi / 180.0));
        tenths_ += climbing_ ? rng_.Between(5, 35) : -rng_.Between(5, 20);
        tenths_ = std::clamp(tenths_, minAltitudeTenths, maxFlightTenths);
    }

    void Fill(MlrPoint& p) const {
        p.latitude = OnGrid(lat_);
        p.longitude = OnGrid(lon_);
        // The decoder's own expression, so that the value compares exactly.
        p.altitude = static_cast<double>(tenths_) * 0.1;
    }

private:
    Rng& rng_;
    double lat_;
    double lon_;
    std::int64_t launchTenths_;
    std::int64_t tenths_ = 0;
    double heading_ = 0.0;
    double turn_ = 0.0;
    std::int64_t phaseLeft_ = 0;
    bool climbing_ = false;
};

// Run lengths that add up to points: a few runs, each a little uneven.
std::vector<std::size_t> RunLengths(std::size_t points, Rng& rng) {
    if (points == 0) return {};
    const std::size_t runs = std::max<std::size_t>(1, std::min(points / 40, 3 + points / 2000));
    const std::size_t base = points / runs;
    std::vector<std::size_t> lengths(runs, base);
    lengths.back() += points - base * runs;
    // Move up to a quarter of a run between neighbours.
    for (std::size_t i = 0; i + 1 < runs; ++i) {
        const std::size_t shift = static_cast<std::size_t>(rng.Below(base / 4 + 1));
        if (rng.Below(2) != 0) {
            lengths[i] += shift;
            lengths[i + 1] -= shift;
        } else {
            lengths[i] -= shift;
            lengths[i + 1] += shift;
        }
    }
    return lengths;
}

}  // namespace

Flight GenerateFlight(const FlightOptions& options) {
    Rng rng(options.seed * 0x2545F4914F6CDD1DULL + 0x51ED270B);
    Flight flight;
    flight.track.reserve(options.points);

    const Site& site = sites[options.seed % std::size(sites)];
    Glider glider(rng, site);
    // A summer day in 2026, launching some time between 09:00 and 12:59 UTC.
    const std::chrono::sys_seconds launchHour =
        std::chrono::sys_days{std::chrono::year{2026} / std::chrono::June / 20} + std::chrono::hours{9};
    CalTime t = launchHour.time_since_epoch().count() + static_cast<CalTime>(rng.Below(240)) * 60;

    const std::vector<std::size_t> lengths = RunLengths(options.points, rng);
    bool firstWithinRule = true;
    for (std::size_t run = 0; run < lengths.size(); ++run) {
        if (run > 0) {
            // The first break is the shortest that splits; the others are
            // anything from that to an hour on the ground.
            t += run == 1 ? 6 : rng.Between(6, 3600);
            glider.Relaunch();
        }
        flight.runStarts.push_back(flight.track.size());
        const std::size_t len = lengths[run];
        // Inside longer runs: one START that does not split, and sometimes a
        // pause without START.
        const std::size_t quietStart = len >= 20 ? 2 + rng.Below(len - 4) : len;
        const std::size_t pause = len >= 60 && rng.Below(3) == 0 ? 2 + rng.Below(len - 4) : len;
        for (std::size_t i = 0; i < len; ++i) {
            MlrTrackPoint p;
            bool start = i == 0;
            if (i > 0) {
                std::int64_t step = 1;
                if (i == quietStart) {
                    start = true;
                    step = firstWithinRule ? 5 : rng.Between(1, 5);
                    firstWithinRule = false;
                } else if (i == pause) {
                    step = rng.Between(7, 120);
                }
                t += step;
                glider.Step();
            }
            glider.Fill(p);
            p.time = t;
            p.number = static_cast<std::uint32_t>((flight.track.size() + 1) & 0xFFFF);
            p.startFlag = start;
            flight.track.push_back(p);
        }
    }

    // Events at evenly spread track points; with no track they keep the
    // launch time and place.
    for (std::size_t e = 0; e < options.events; ++e) {
        MlrWayPoint w;
        if (!flight.track.empty()) {
            const std::size_t at = (2 * e + 1) * flight.track.size() / (2 * options.events);
            static_cast<MlrPoint&>(w) = flight.track[at];
        } else {
            glider.Fill(w);
            w.time = t + static_cast<CalTime>(e);
        }
        char name[16];
        std::snprintf(name, sizeof name, "EV%04u", static_cast<unsigned>((e + 1) % 10000));
        w.name = name;
        flight.events.push_back(w);
    }
    return flight;
}

}  // namespace quorvel::sim
