#pragma once
// Command line of quorvel-sim.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sim/encode.h"
#include "sim/flight.h"

namespace quorvel::sim {

struct SimOptions {
    LoggerIdentity identity = DefaultIdentity();
    FlightOptions flight;
    int perPacket = 16;
    std::chrono::milliseconds tick{1000};
    bool realtime = false;
    unsigned corruptSumEvery = 0;
    unsigned dropStartEvery = 0;
    double flipRate = 0.0;
    std::optional<std::size_t> unplugAfter;
    // The logger falls silent in the middle of its track (after this many
    // records), for stallFor, or until cancelled when that is unset.
    std::optional<std::size_t> stallAfter;
    // With unplugAfter: the logger is plugged back in after this long, on a
    // new device (the link, if any, follows it).
    std::optional<std::chrono::milliseconds> replugAfter;
    std::optional<std::chrono::milliseconds> stallFor;
    // The logger does not hear this many transfer requests first (a noisy
    // line, a slow adapter); it answers the ones after.
    unsigned missRequests = 0;
    bool once = false;
    // Loggers shown in turn on the one line, as an operator swaps them on
    // one cable: each after the previous one's track and a quiet gap.
    int loggers = 1;
    std::chrono::milliseconds swapGap{2000};
    // The loggers in turn are one logger that comes back with another flight.
    bool sameSerial = false;
    std::string linkPath;
    bool help = false;
    bool version = false;
};

// Fills options from argv[1..]; false with a message on a bad command line.
bool ParseOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

extern const char* const usageText;

}  // namespace quorvel::sim
