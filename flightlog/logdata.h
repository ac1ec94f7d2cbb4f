#pragma once
// The flight log of one download: pilot events, track points, segments.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <system_error>
#include <vector>

#include "flightlog/filenames.h"
#include "link/records.h"

namespace quorvel {

struct TLogSegment {
    CalTime start = 0;          // time of the first point
    CalTime finish = 0;         // time of the last point so far
    std::int64_t blind = 0;     // seconds since the previous segment's finish
    std::int64_t recorded = 0;  // finish - start
    std::int32_t points = 0;
    std::int32_t events = 0;

    bool operator==(const TLogSegment&) const = default;
};

// What FindSegmentRange selects: a run of whole segments, or nothing
// (firstIndex -1 and every other value 0).
struct TSegmentRange {
    CalTime firstTime = 0;
    CalTime lastTime = 0;
    std::int32_t firstIndex = -1;
    std::int32_t lastIndex = -1;
    std::int32_t points = 0;
    std::int32_t events = 0;
    bool Empty() const noexcept { return firstIndex < 0; }
};

class TMlrLogData {
public:
    std::vector<MlrWayPoint> wayPoints;
    std::vector<MlrTrackPoint> trackPoints;
    std::vector<TLogSegment> segments;  // closed segments, oldest first
    TLogSegment current;                // the open segment
    std::uint32_t nextEvent = 0;        // first pilot event not yet counted
    // The logger ended the track with its end marker: the track is whole. A
    // cancelled, interrupted or stalled transfer leaves it false.
    bool trackComplete = false;

    std::string fileName;  // the name SaveRange used last
    // Why the last SaveRange or SaveDownloadCopy failed, as the system names
    // it; empty after a success and when there was nothing to write.
    std::error_code saveError;

    std::string serialNumber;
    std::string loggerType;
    std::string firmwareVersion;
    std::string pilotNames;
    std::string competitorId;
    std::string taskNumber;

    const TLogSegment& AddTrackPoint(const MlrTrackPoint& point);
    void CloseTrack();
    void Clear();
    TSegmentRange FindSegmentRange(CalTime from, CalTime to) const;

    // IGC writer (igc.cpp). `now` is the transfer time written into the
    // file; files are created in `folder`.
    // The whole track, under "MLR-<serial>-<UTC date>-<UTC time>.igc",
    // replacing a file of that name. False when the track is empty, the file
    // cannot be created, or a write or the closing fails (the file stays).
    // A partial copy (what an incomplete transfer brought) goes under
    // "MLR-<serial>-<UTC date>-<UTC time>-partial.igc" instead, so that it is
    // never taken for a whole track.
    bool SaveDownloadCopy(CalTime now, const std::filesystem::path& folder = ".", bool incomplete = false);
    // [from, to] under the first free competitor/task/version/pilot name
    // (versions 1-9, A-Z); never overwrites. False when all are taken or as
    // above. fileName holds the bare name tried last. encodings says how
    // the competitor's and the task's bytes read as characters in the name.
    bool SaveRange(CalTime from, CalTime to, CalTime now, const std::filesystem::path& folder = ".",
                   const NameEncodings& encodings = {});
    // One whole IGC file of [from, to] to out; true when every write succeeded.
    bool WriteIgc(std::ostream& out, CalTime from, CalTime to, CalTime now) const;
};

}  // namespace quorvel
