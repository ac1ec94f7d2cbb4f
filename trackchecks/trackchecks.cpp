/*
 * Chooses a range of whole segments from a log and runs the checks over it, gathering at most one
 * finding of each kind in a verdict. CheckTrack drives it: a window or the newest flight gives the
 * range, the median recording interval sets the gap limit, and then the fixes, the dates and the
 * window are checked in turn. Segments are turned into index spans over the track points, and
 * steps are measured only inside a span, so the time between two segments is never taken for a
 * gap. The findings are sorted by kind at the end, which puts those that need action before the
 * notes.
 */
#include "trackchecks/trackchecks.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr std::int64_t weekRollover = std::int64_t{1024} * 7 * 86400;
constexpr double earthRadius = 6371008.8;  // m, the mean radius
constexpr double radiansPerDegree = 3.14159265358979323846 / 180.0;

// Only both coordinates at 0 mean no position; a single 0 is a real place on the equator or the
// prime meridian.
bool HasPosition(const MlrTrackPoint& p) noexcept { return p.latitude != 0.0 || p.longitude != 0.0; }

// Indexes into the track points, with endPoint one past the last.
struct Span {
    std::size_t firstPoint;
    std::size_t endPoint;
    int segment;  // from 1
};

// Each segment's points, in table order.
std::vector<Span> Spans(const std::vector<TLogSegment>& segments, std::size_t points) {
    // A segment stores only its number of points, so the positions come from a running sum: three
    // segments of 100 give [0, 100), [100, 200) and [200, 300).
    std::vector<Span> spans;
    std::size_t at = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // A negative count is taken as 0, and the end is held to the points that exist, so no span
        // reaches past the track.
        const std::size_t end =
            std::min(points, at + static_cast<std::size_t>(std::max(0, segments[i].points)));
        // Empty spans are kept too, because the callers use a segment's index as the index of its
        // span.
        spans.push_back({at, end, static_cast<int>(i) + 1});
        at = end;
    }
    return spans;
}

// Needs first <= last and both within spans; callers return before this when nothing is selected.
CheckedRange Between(const std::vector<Span>& spans, std::size_t first, std::size_t last) {
    return {spans[first].firstPoint, spans[last].endPoint, spans[first].segment, spans[last].segment};
}

// Adds one instance of a finding of kind at fix time in segment; worse (or
// none) keeps the first instance's place and value.
void Note(std::vector<Finding>& findings, FindingKind kind, CalTime time, int segment, std::int64_t value,
          bool worse = false) {
    // One finding stands for all instances of its kind: later ones raise the count and replace the
    // place and value only when the caller calls them worse. The caller has to compare before it
    // calls, as nothing is compared here.
    for (Finding& f : findings) {
        if (f.kind != kind) continue;
        ++f.count;
        if (worse) f.time = time, f.segment = segment, f.value = value;
        return;
    }
    findings.push_back({kind, time, segment, 1, value, 0});
}

// The median interval between fixes within the range's segments, or 0 when there is none. A few
// long gaps hardly move it: 2, 2, 2 and 264 s give 2, where the mean would be 67.5.
std::int64_t MedianInterval(const TMlrLogData& log, const std::vector<Span>& spans,
                            const CheckedRange& range) {
    std::vector<std::int64_t> intervals;
    for (const Span& s : spans) {
        // The range is made of whole spans, so a span lies either entirely inside it or entirely
        // outside.
        if (s.endPoint <= range.firstPoint || s.firstPoint >= range.endPoint) continue;
        for (std::size_t i = s.firstPoint + 1; i < s.endPoint; ++i) {
            const std::int64_t dt = log.trackPoints[i].time - log.trackPoints[i - 1].time;
            // Repeated and backward times say nothing about the recording interval and are left
            // out.
            if (dt > 0) intervals.push_back(dt);
        }
    }
    if (intervals.empty()) return 0;
    auto middle = intervals.begin() + static_cast<std::ptrdiff_t>(intervals.size() / 2);
    // Only the middle element has to be in its sorted place, so a full sort is not needed. With an
    // even number of intervals this is the upper of the two middle ones.
    std::nth_element(intervals.begin(), middle, intervals.end());
    return *middle;
}

// Keeps the fastest jump's place, distance and the fix before it.
void NoteJump(std::vector<Finding>& findings, const MlrTrackPoint& before, const MlrTrackPoint& p,
              int segment, double distance) {
    const auto metres = static_cast<std::int64_t>(distance);
    // Does its own search instead of using Note, because the worst jump is the fastest and not the
    // longest, and because it has to store the time of the fix before.
    const auto it = std::find_if(findings.begin(), findings.end(),
                                 [](const Finding& f) { return f.kind == FindingKind::PositionJump; });
    if (it == findings.end()) {
        findings.push_back({FindingKind::PositionJump, p.time, segment, 1, metres, before.time});
        return;
    }
    ++it->count;
    // The caller passes only steps with a positive duration, so neither this division nor the one
    // for the stored jump is by zero.
    const double speed = distance / static_cast<double>(p.time - before.time);
    const double fastest = static_cast<double>(it->value) / static_cast<double>(it->time - it->other);
    if (speed > fastest)
        it->time = p.time, it->segment = segment, it->value = metres, it->other = before.time;
}

// The checks between one fix and the one before it in the same segment.
void CheckStep(std::vector<Finding>& findings, const MlrTrackPoint& before, const MlrTrackPoint& p,
               int segment, std::int64_t gapLimit, const CheckLimits& limits) {
    // Zero and negative steps are findings in themselves, and the speed checks below skip them
    // because they have no usable duration.
    const std::int64_t dt = p.time - before.time;
    if (dt < 0) Note(findings, FindingKind::TimeBackwards, p.time, segment, dt);
    if (dt == 0) Note(findings, FindingKind::TimeRepeated, p.time, segment, 0);
    if (dt > gapLimit) {
        // Looks up the longest gap so far before Note changes it. The finding is placed at the fix
        // before the gap, where the recording stopped.
        const auto it = std::find_if(findings.begin(), findings.end(),
                                     [](const Finding& f) { return f.kind == FindingKind::Gap; });
        Note(findings, FindingKind::Gap, before.time, segment, dt, it != findings.end() && dt > it->value);
    }
    const double climb = p.altitude - before.altitude;
    // Compares heights instead of speeds, which lets the fixed error weigh less over longer steps:
    // 105 m are allowed in 2 s, but 505 m in 10 s.
    if (dt > 0 && std::abs(climb) > limits.verticalSpeed * static_cast<double>(dt) + limits.verticalError) {
        const auto speed = static_cast<std::int64_t>(std::lround(climb / static_cast<double>(dt)));
        const auto it = std::find_if(findings.begin(), findings.end(),
                                     [](const Finding& f) { return f.kind == FindingKind::VerticalSpeed; });
        // Compares without the sign, so a fast sink can replace a slower climb, while the stored
        // speed keeps its sign for the text.
        Note(findings, FindingKind::VerticalSpeed, p.time, segment, speed,
             it != findings.end() && std::abs(speed) > std::abs(it->value));
    }
    // A fix without position is its own finding, not a jump to it and back.
    if (dt > 0 && HasPosition(before) && HasPosition(p)) {
        const double distance = GroundDistance(before, p);
        if (distance > limits.groundSpeed * static_cast<double>(dt) + limits.horizontalError)
            NoteJump(findings, before, p, segment, distance);
    }
}

void CheckFixes(std::vector<Finding>& findings, const TMlrLogData& log, const std::vector<Span>& spans,
                const CheckedRange& range, std::int64_t gapLimit, const CheckLimits& limits) {
    for (const Span& s : spans) {
        if (s.endPoint <= range.firstPoint || s.firstPoint >= range.endPoint) continue;
        for (std::size_t i = s.firstPoint; i < s.endPoint; ++i) {
            const MlrTrackPoint& p = log.trackPoints[i];
            // The first fix of a segment has no step before it, so a relaunch from another place
            // is no jump.
            if (i > s.firstPoint) CheckStep(findings, log.trackPoints[i - 1], p, s.segment, gapLimit, limits);
            if (p.latitude == 0.0 && p.longitude == 0.0)
                Note(findings, FindingKind::ZeroPosition, p.time, s.segment, 0);
            if (p.altitude > limits.highest || p.altitude < limits.lowest)
                Note(findings, FindingKind::Altitude, p.time, s.segment, std::llround(p.altitude));
        }
    }
}

// Reads the first point of the range without a check, so the range must not be empty.
void CheckDates(std::vector<Finding>& findings, const TMlrLogData& log, const std::vector<Span>& spans,
                const CheckedRange& range, CalTime now, const CheckLimits& limits) {
    const auto segmentOf = [&](std::size_t index) {
        for (const Span& s : spans) {
            if (index >= s.firstPoint && index < s.endPoint) return s.segment;
        }
        return 0;
    };
    CalTime latest = log.trackPoints[range.firstPoint].time;
    std::size_t latestIndex = range.firstPoint;
    // Goes through all the fixes, since times can run backwards and the last fix need not be the
    // latest.
    for (std::size_t i = range.firstPoint; i < range.endPoint; ++i) {
        if (log.trackPoints[i].time > latest) latest = log.trackPoints[i].time, latestIndex = i;
    }
    if (latest > now + limits.future.count())
        findings.push_back({FindingKind::FutureDate, latest, segmentOf(latestIndex), 1, latest - now, 0});
    // The fewest rollovers that bring the first fix to within reach of now.
    const CalTime first = log.trackPoints[range.firstPoint].time;
    // How far the first fix lies before the oldest date still taken as plausible, 366 days before
    // now by default.
    const std::int64_t behind = now - limits.rolloverReach.count() - first;
    if (behind <= 0) return;
    // Division rounded up. A flight made five hours ago and dated 1024 weeks early is 587,710,800
    // s behind, and one rollover of 619,315,200 s covers it, so k is 1.
    const std::int64_t k = (behind + weekRollover - 1) / weekRollover;
    const CalTime corrected = first + k * weekRollover;
    // An old but correctly dated flight ends here: one from 500 days ago would move 6,668 days
    // into the future, so it is not a rollover.
    if (corrected <= now + limits.future.count())
        findings.push_back(
            {FindingKind::WeekRollover, first, segmentOf(range.firstPoint), 1, 1024 * k, corrected});
}

void CheckWindowFixes(std::vector<Finding>& findings, const TMlrLogData& log, const CheckedRange& range,
                      CheckWindow window) {
    bool inside = false;
    // Tests the fixes one by one, because a segment can span the window and still have no fix in
    // it. For an empty range the loop does not run, and the finding below follows.
    for (std::size_t i = range.firstPoint; i < range.endPoint && !inside; ++i) {
        inside = log.trackPoints[i].time >= window.from && log.trackPoints[i].time <= window.to;
    }
    if (!inside) findings.push_back({FindingKind::NoFixInWindow, window.from, 0, 1, 0, window.to});
    // The emptiness test has to come first, as the first point is read next. A first fix exactly
    // at the opening is not late.
    if (!range.Empty() && log.trackPoints[range.firstPoint].time > window.from) {
        const CalTime first = log.trackPoints[range.firstPoint].time;
        findings.push_back({FindingKind::LateFirstFix, first, range.firstSegment, 1, first - window.from, 0});
    }
}

}  // namespace

double GroundDistance(const MlrTrackPoint& a, const MlrTrackPoint& b) noexcept {
    // Haversine: exact enough for a sphere at any distance, and steady for
    // the short steps between fixes.
    const double lat1 = a.latitude * radiansPerDegree;
    const double lat2 = b.latitude * radiansPerDegree;
    const double sinLat = std::sin((lat2 - lat1) / 2);
    // The sine is squared below, so a step across the 180 degree meridian comes out short, as it
    // should: a difference of 359.9998 degrees counts like one of 0.0002.
    const double sinLon = std::sin((b.longitude - a.longitude) * radiansPerDegree / 2);
    const double h = sinLat * sinLat + std::cos(lat1) * std::cos(lat2) * sinLon * sinLon;
    // Rounding can lift the root just above 1 for opposite points, where asin would give NaN.
    return 2 * earthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

std::vector<TLogSegment> TableSegments(const TMlrLogData& log) {
    std::vector<TLogSegment> segments = log.segments;
    std::int64_t covered = 0;
    for (const TLogSegment& s : segments) covered += s.points;
    // The open segment is added only while the closed ones leave points uncovered, so that no
    // point is counted twice.
    if (covered < static_cast<std::int64_t>(log.trackPoints.size()) && log.current.points > 0)
        segments.push_back(log.current);
    return segments;
}

CheckedRange NewestFlight(const TMlrLogData& log, const CheckLimits& limits) {
    const std::vector<TLogSegment> segments = TableSegments(log);
    if (segments.empty()) return {};
    const std::vector<Span> spans = Spans(segments, log.trackPoints.size());
    // Walks back from the last segment while the gap before each one is within the limit; exactly
    // 3 hours still joins. The gap before the very first segment is not looked at.
    std::size_t first = segments.size() - 1;
    while (first > 0 && segments[first].blind <= limits.newFlightGap.count()) --first;
    return Between(spans, first, segments.size() - 1);
}

CheckedRange WindowRange(const TMlrLogData& log, CheckWindow window) {
    // The rule of the task window's selection, over the segments shown.
    const std::vector<TLogSegment> segments = TableSegments(log);
    const std::vector<Span> spans = Spans(segments, log.trackPoints.size());
    // Skips the segments that finished before the window, then takes those that start by its end.
    // Both loops stop at the first segment that fails, so this relies on the segments being in
    // time order. A segment that only touches an end of the window is taken whole.
    std::size_t first = 0;
    while (first < segments.size() && segments[first].finish < window.from) ++first;
    std::size_t end = first;
    while (end < segments.size() && segments[end].start <= window.to) ++end;
    if (end == first) return {};
    return Between(spans, first, end - 1);
}

TrackVerdict CheckTrack(const TMlrLogData& log, std::optional<CheckWindow> window, CalTime now,
                        const CheckLimits& limits) {
    TrackVerdict verdict;
    verdict.window = window;
    verdict.range = window ? WindowRange(log, *window) : NewestFlight(log, limits);
    const CheckedRange& range = verdict.range;
    std::vector<Finding>& findings = verdict.findings;
    // The checks inside read the first point of the range, so they run only when there is one.
    if (!range.Empty()) {
        const std::vector<Span> spans = Spans(TableSegments(log), log.trackPoints.size());
        const std::int64_t median = MedianInterval(log, spans, range);
        // The larger of the two limits applies: a median of 2 s leaves it at 60 s, one of 30 s
        // raises it to 90 s.
        const std::int64_t gapLimit =
            std::max<std::int64_t>(limits.gap.count(), limits.gapIntervals * median);
        CheckFixes(findings, log, spans, range, gapLimit, limits);
        CheckDates(findings, log, spans, range, now, limits);
        if (median > limits.slowInterval.count())
            findings.push_back({FindingKind::SlowRecording, 0, 0, 1, median, 0});
    }
    // Outside the block above, because an empty range is just what NoFixInWindow has to report.
    if (window) CheckWindowFixes(findings, log, range, *window);
    const std::size_t fixes = range.endPoint - range.firstPoint;
    // A window that selects nothing already has its finding, so the count of 0 is not reported
    // again.
    if (fixes < limits.fewFixes && !(window && range.Empty()))
        findings.push_back({FindingKind::FewFixes, 0, 0, 1, static_cast<std::int64_t>(fixes), 0});
    // Follows the order of the FindingKind values, so moving a value there changes the order of
    // the texts and of the ledger entry.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.kind < b.kind; });
    return verdict;
}

bool TrackVerdict::NeedsAction() const noexcept {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return LevelOf(f.kind) == FindingLevel::NeedsAction; });
}

}  // namespace quorvel
