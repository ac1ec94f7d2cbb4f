#pragma once
// The checks of what a pilot brings to the desk: the part of the track that
// the chosen task window selects (the segments the window's save would
// write), or, without a task, the newest flight in the logger's memory. A
// verdict while the pilot is still there; no file is changed.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flightlog/logdata.h"
#include "link/records.h"

namespace quorvel {

enum class FindingKind {
    // Needs action: the track is wrong or missing where it matters.
    TimeBackwards,  // a fix's time goes back
    TimeRepeated,   // a fix's time repeats the one before
    Gap,            // fixes missing inside one segment
    VerticalSpeed,  // a climb or sink no aircraft flies
    PositionJump,   // a step between two fixes no aircraft flies
    ZeroPosition,   // latitude and longitude 0: a fix without position
    Altitude,       // an altitude out of any flight's range
    WeekRollover,   // dated a multiple of 1024 weeks early
    FutureDate,     // dated after now
    NoFixInWindow,  // the task window holds no fix
    // Notes: worth knowing, not wrong.
    FewFixes,
    SlowRecording,
    LateFirstFix,  // recording began after the task window opened
};

enum class FindingLevel { NeedsAction, Note };
constexpr FindingLevel LevelOf(FindingKind kind) noexcept {
    return kind >= FindingKind::FewFixes ? FindingLevel::Note : FindingLevel::NeedsAction;
}

struct Finding {
    FindingKind kind = FindingKind::Gap;
    CalTime time = 0;        // the fix it names: the first instance, or the worst
    int segment = 0;         // that fix's segment as the table numbers it (from 1); 0: none
    std::int64_t count = 1;  // how many instances the track holds
    std::int64_t value = 0;  // what it measures (see DescribeFinding)
    CalTime other = 0;       // a second time: the window's end, a corrected date, the fix before a jump
};

// The thresholds. Defaults and the reasons for them: docs in the README.
struct CheckLimits {
    // A gap inside a segment longer than this and than gapIntervals times
    // the track's usual interval: a logger set to record every 30 s would
    // otherwise have every interval called a gap.
    std::chrono::seconds gap{60};
    int gapIntervals = 3;
    // A climb or sink faster than this, by more than one fix's vertical
    // error: the altitude is whole metres of GPS height, and between fixes a
    // second apart its error alone can be metres.
    double verticalSpeed = 50.0;  // m/s
    double verticalError = 5.0;   // m
    // A step between fixes faster than this, by more than two fixes'
    // horizontal error: the fastest gliders race at under 80 m/s, a
    // tailwind adds a few tens, and a fix alone can be tens of metres off.
    double groundSpeed = 150.0;      // m/s
    double horizontalError = 100.0;  // m
    double highest = 10000.0;        // m
    double lowest = -500.0;          // m
    // A date after now by more than an unsynchronised PC clock drifts.
    std::chrono::seconds future{std::chrono::minutes(15)};
    // A date that a multiple of 1024 weeks brings within this of now (before
    // it) is a week rollover: loggers hold flights of the last months.
    std::chrono::seconds rolloverReach{std::chrono::days(366)};
    std::size_t fewFixes = 50;
    std::chrono::seconds slowInterval{10};
    // Segments apart by a blind gap longer than this belong to different
    // flights: a relaunch after a landing comes within the same afternoon,
    // the next day's flight after a night.
    std::chrono::seconds newFlightGap{std::chrono::hours(3)};
};

// What was checked: track points [firstPoint, endPoint), in segments
// firstSegment to lastSegment (from 1; 0, 0 when none).
struct CheckedRange {
    std::size_t firstPoint = 0;
    std::size_t endPoint = 0;
    int firstSegment = 0;
    int lastSegment = 0;
    bool Empty() const noexcept { return endPoint <= firstPoint; }
};

// A task window [from, to], both ends inclusive.
struct CheckWindow {
    CalTime from = 0;
    CalTime to = 0;
};

struct TrackVerdict {
    CheckedRange range;
    std::optional<CheckWindow> window;
    std::vector<Finding> findings;  // needs action first, then notes

    bool NeedsAction() const noexcept;
    // Each finding worded for the operator, times in local time (local) or
    // UTC.
    std::vector<std::string> Texts(bool local) const;
    // The findings for the ledger's checks column: the texts in UTC, joined
    // by ';'. Empty when there is none.
    std::string LedgerText() const;
};

// The segments as the table shows them: the closed ones and, while the
// track is still arriving, the open one.
std::vector<TLogSegment> TableSegments(const TMlrLogData& log);

// The newest flight: the last run of segments none of which begins more
// than newFlightGap after the one before it ended.
CheckedRange NewestFlight(const TMlrLogData& log, const CheckLimits& limits = {});
// The segments the window selects, as the task window's save takes them.
CheckedRange WindowRange(const TMlrLogData& log, CheckWindow window);

// Checks the window's range, or the newest flight without a window. now is
// the present time, for the date checks.
TrackVerdict CheckTrack(const TMlrLogData& log, std::optional<CheckWindow> window, CalTime now,
                        const CheckLimits& limits = {});

// One finding for the operator ("gap of 4 min at 12:31:05 in segment 2").
std::string DescribeFinding(const Finding& finding, bool local);
// "4 min", "6 min 40 s", "45 s", "2 h 05 min".
std::string DurationText(std::int64_t seconds);
// "850 m", "5.4 km", "55 km": never more than the distance.
std::string DistanceText(double metres);
// The distance along the earth's surface between two fixes, in metres.
double GroundDistance(const MlrTrackPoint& a, const MlrTrackPoint& b) noexcept;

}  // namespace quorvel
