#pragma once
// What the crash tests' writer writes: a long flight and two lists of
// different lengths, so that a cut-off file cannot pass for a whole one.
#include <string>

#include "flightlog/igcfiles.h"
#include "flightlog/logdata.h"
#include "lists/lists.h"
#include "sim/flight.h"

namespace quorvel::test {

inline constexpr quorvel::CalTime crashNow = 1781000000;

inline quorvel::TMlrLogData CrashLog() {
    const auto flight = quorvel::sim::GenerateFlight({.points = 20000, .events = 9, .seed = 5});
    quorvel::TMlrLogData log;
    log.wayPoints = flight.events;
    for (const auto& p : flight.track) log.AddTrackPoint(p);
    log.CloseTrack();
    log.serialNumber = "4711";
    log.loggerType = "MLR ";
    return log;
}

// Who the crash tests' saves are for.
inline const quorvel::IgcHeader crashHeader{"007", "03", "Pilot One"};

inline quorvel::TaskList CrashList(int which) {
    quorvel::TaskList list;
    list.rows.clear();
    for (int row = 0; row < (which == 0 ? 6000 : 4000); ++row) {
        list.rows.push_back(
            {std::to_string(which) + "/" + std::to_string(row), "2026/07/15", "10:00:00", "11:00:00"});
    }
    return list;
}

}  // namespace quorvel::test
