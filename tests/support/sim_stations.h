#pragma once
// Several simulated loggers at once, each on a line of its own, for the
// tests of stations that download side by side.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sim/flight.h"
#include "support/child_process.h"
#include "support/files.h"

namespace quorvel::test {

// The logger of station s answers with serial number firstStationSerial + s.
inline constexpr int firstStationSerial = 4711;

inline std::string StationSerial(int station) { return std::to_string(firstStationSerial + station); }

// The line of station s in dir.
inline std::filesystem::path StationPort(const std::filesystem::path& dir, int station) {
    return dir / ("port" + std::to_string(station));
}

// Starts a simulator for each of `stations`: each sends the flight of
// `options` and a time sentence every 200 ms on StationPort(dir, s), its
// output in dir/sim<s>.out and .err. Returns once every line is there.
inline void StartStationSimulators(std::vector<std::unique_ptr<Child>>& sims,
                                   const std::filesystem::path& dir, int stations,
                                   const sim::FlightOptions& options, bool flightPerStation = false) {
    using namespace std::chrono_literals;
    for (int s = 0; s < stations; ++s) {
        const std::string tag = "sim" + std::to_string(s);
        const std::filesystem::path port = StationPort(dir, s);
        sims.push_back(std::make_unique<Child>(
            std::vector<std::string>{QUORVEL_SIM, "--link", port.string(), "--tick-ms", "200", "--serial",
                                     StationSerial(s), "--points", std::to_string(options.points), "--events",
                                     std::to_string(options.events), "--seed",
                                     std::to_string(options.seed + (flightPerStation ? s : 0))},
            dir / (tag + ".out"), dir / (tag + ".err")));
        ASSERT_TRUE(WaitForPath(port, 5s)) << ReadFile(dir / (tag + ".err"));
    }
}

}  // namespace quorvel::test
