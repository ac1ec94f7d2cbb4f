#pragma once
// The body of a download copy read back record by record: pilot events (an
// E record "PEV" and the event's B record), track points (a B record, after
// "GCN" when a track run starts there, after "GDC" when the one before it
// ends) and the track-date records that date what follows.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "flightlog/igcparse.h"
#include "flightlog/igcread.h"
#include "flightlog/logdata.h"

namespace quorvel {

class IgcBodyReader {
public:
    // flightDate: the header's; nearYear places the two-digit years.
    IgcBodyReader(const IgcDate& flightDate, int nearYear);

    // One line of the body, numbered from 1 in the file; the refusal when it
    // is not what the writer gives there.
    std::optional<CopyRefusal> Line(std::size_t number, std::string_view line);
    // The G record at line `number` ends the body: the events and the track
    // points into log, the points segmented as they arrived.
    std::optional<CopyRefusal> End(std::size_t number, TMlrLogData& log);

private:
    // What the last E record asks the next record to be.
    enum class Pending { None, Event, RunEnd, RunStart };

    std::optional<CopyRefusal> Date(std::size_t number, std::string_view line);
    std::optional<CopyRefusal> Event(std::size_t number, std::string_view line);
    std::optional<CopyRefusal> Fix(std::size_t number, std::string_view line);
    std::optional<CopyRefusal> CheckRuns() const;

    int nearYear_;
    IgcDate date_;
    CalTime dayStart_ = 0;
    bool dateValid_ = false;
    bool dateJustSet_ = false;

    Pending pending_ = Pending::None;
    bool runEndBefore_ = false;  // a GDC came before the pending GCN
    IgcClock pendingClock_;
    std::size_t pendingLine_ = 0;

    std::vector<MlrWayPoint> events_;
    std::size_t lastEventLine_ = 0;
    std::vector<MlrTrackPoint> points_;
    // Per point: its first line, and whether a GDC record came before it.
    std::vector<std::size_t> pointLines_;
    std::vector<bool> runEnds_;
};

}  // namespace quorvel
