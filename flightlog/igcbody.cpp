/*
 * Checks the records between a copy's header and its G record one at a time, and rebuilds events
 * and track points with calendar times from them. Line hands a record to Date, Event or Fix by how
 * it begins. Event leaves in pending_ what the next B record stands for, and Fix uses that up;
 * Date moves dayStart_, to which Fix adds a record's time of day. End comes last and once: it
 * makes the checks that need the whole track, and only then moves what was gathered into the log.
 */
#include "flightlog/igcbody.h"

#include <string>
#include <utility>
#include <variant>

namespace quorvel {

namespace {

constexpr std::string_view trackDateTag = "LVSKFDTETRACKDATE:";

CopyRefusal Refuse(std::size_t line, std::string reason) {
    return {line, std::move(reason), CopyRefusal::Kind::NotCopy, {}};
}

}  // namespace

IgcBodyReader::IgcBodyReader(const IgcDate& flightDate, int nearYear)
    : nearYear_(nearYear), date_(flightDate) {
    // A flight date that is no day shows at the first record it dates.
    const std::optional<CalTime> start = IgcCalTime(date_, {}, nearYear_);
    dateValid_ = start.has_value();
    // The 0 stands in for a date that is no day and is not used as a time: Fix looks at dateValid_
    // before it adds to dayStart_.
    dayStart_ = start.value_or(0);
}

std::optional<CopyRefusal> IgcBodyReader::Line(std::size_t number, std::string_view line) {
    if (line.starts_with('B')) return Fix(number, line);
    if (line.starts_with('E')) return Event(number, line);
    if (line.starts_with(trackDateTag)) return Date(number, line);
    return Refuse(number, "not a record of a download copy's track");
}

std::optional<CopyRefusal> IgcBodyReader::Date(std::size_t number, std::string_view line) {
    // The writer dates a record just before writing it, and an E record and
    // the B record it announces share their time.
    if (pending_ != Pending::None) return Refuse(number, "a track date between an E record and its B record");
    if (dateJustSet_) return Refuse(number, "a track date with no record of its day");
    const std::optional<IgcDate> date = ParseIgcDate(line.substr(trackDateTag.size()));
    if (!date) return Refuse(number, "the track date is not a date ddmmyy");
    if (*date == date_) return Refuse(number, "the track date repeats the date in force");
    const std::optional<CalTime> start = IgcCalTime(*date, {}, nearYear_);
    if (!start) return Refuse(number, "the track date is no day of the calendar");
    // The state changes only here, after the last check, so a refused track date leaves the date
    // in force as it was.
    date_ = *date;
    dayStart_ = *start;
    dateValid_ = true;
    dateJustSet_ = true;
    return std::nullopt;
}

std::optional<CopyRefusal> IgcBodyReader::Event(std::size_t number, std::string_view line) {
    const std::optional<IgcEvent> event = ParseERecord(line);
    if (!event) return Refuse(number, "a bad E record");
    // Kept before pending_ is overwritten below. GDC followed by GCN is the one pair of E records
    // that may share a B record.
    const bool atRunEnd = pending_ == Pending::RunEnd;
    if (event->code == "GCN" && atRunEnd && event->clock != pendingClock_)
        return Refuse(number, "the GCN record's time differs from the GDC record's");
    if (pending_ != Pending::None && !(event->code == "GCN" && atRunEnd))
        return Refuse(number, "an E record where the B record of line " + std::to_string(pendingLine_) +
                                  "'s E record belongs");
    if (event->code == "PEV") {
        pending_ = Pending::Event;
        lastEventLine_ = number;
    } else if (event->code == "GDC") {
        pending_ = Pending::RunEnd;
    } else if (event->code == "GCN") {
        runEndBefore_ = atRunEnd;
        pending_ = Pending::RunStart;
    } else {
        return Refuse(number, "an E record of a code the writer does not use");
    }
    if (!atRunEnd) pendingLine_ = number;
    pendingClock_ = event->clock;
    dateJustSet_ = false;
    return std::nullopt;
}

std::optional<CopyRefusal> IgcBodyReader::Fix(std::size_t number, std::string_view line) {
    std::variant<IgcFix, std::string> parsed = ParseBRecord(line);
    if (const auto* why = std::get_if<std::string>(&parsed)) return Refuse(number, "a bad B record: " + *why);
    const IgcFix& fix = std::get<IgcFix>(parsed);
    if (pending_ != Pending::None && fix.clock != pendingClock_)
        return Refuse(number, "the B record's time differs from its E record's");
    if (!dateValid_) return Refuse(2, "the flight date is no day of the calendar");
    const CalTime time = dayStart_ + fix.clock.Seconds();
    if (pending_ == Pending::Event) {
        MlrWayPoint event;
        static_cast<MlrPoint&>(event) = fix.point;
        event.time = time;
        events_.push_back(std::move(event));
    } else {
        MlrTrackPoint point;
        static_cast<MlrPoint&>(point) = fix.point;
        point.time = time;
        point.startFlag = pending_ == Pending::RunStart;
        points_.push_back(point);
        pointLines_.push_back(pending_ == Pending::None ? number : pendingLine_);
        // A GDC directly before a GCN marks a run of one point, which both starts and ends here.
        // runEndBefore_ is read only for a pending GCN, so an old value does no harm.
        runEnds_.push_back(pending_ == Pending::RunEnd || (pending_ == Pending::RunStart && runEndBefore_));
    }
    pending_ = Pending::None;
    dateJustSet_ = false;
    return std::nullopt;
}

std::optional<CopyRefusal> IgcBodyReader::CheckRuns() const {
    // "GDC" before the last point of a run: the point before a START mark and
    // the track's last point.
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // With start flags 1 0 0 1 the runs are points 0 to 2 and point 3 alone, so runEnds_ must
        // be 0 0 1 1.
        const bool ends = i + 1 == points_.size() || points_[i + 1].startFlag;
        if (ends && !runEnds_[i])
            return Refuse(pointLines_[i], "a track run ends here without its GDC record");
        if (!ends && runEnds_[i]) return Refuse(pointLines_[i], "a GDC record where no track run ends");
    }
    return std::nullopt;
}

std::optional<CopyRefusal> IgcBodyReader::End(std::size_t number, TMlrLogData& log) {
    if (pending_ != Pending::None)
        return Refuse(number, "the G record where the B record of line " + std::to_string(pendingLine_) +
                                  "'s E record belongs");
    // An accepted E or B record clears dateJustSet_, so if it is still set the date record is the
    // line just before the G record.
    if (dateJustSet_) return Refuse(number - 1, "a track date with no record of its day");
    if (points_.empty()) return Refuse(number, "the copy holds no track point");
    // A copy ends with its last point: events after it are not written.
    if (lastEventLine_ > pointLines_.back())
        return Refuse(lastEventLine_, "a pilot event after the last track point");
    // Last of the checks: the log is untouched when End refuses.
    if (std::optional<CopyRefusal> r = CheckRuns()) return r;
    // As a download stores them: every event first, then the points.
    log.wayPoints = std::move(events_);
    for (const MlrTrackPoint& point : points_) log.AddTrackPoint(point);
    log.CloseTrack();
    return std::nullopt;
}

}  // namespace quorvel
