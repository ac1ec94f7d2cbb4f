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

// What an IGC file says about who flew and for which task: the operator's
// inputs, passed to each save rather than kept with the flight.
struct IgcHeader {
    std::string competitorId;
    std::string taskNumber;
    std::string pilotNames;
};

// What a save did: the bare name written (or tried last), and why it failed.
// An empty name with no error: there was nothing to write (no track point,
// or a transfer time the C library cannot break down).
struct IgcSaveResult {
    std::string fileName;
    std::error_code error;
    bool Saved() const noexcept { return !fileName.empty() && !error; }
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

    std::string serialNumber;
    std::string loggerType;
    std::string firmwareVersion;

    const TLogSegment& AddTrackPoint(const MlrTrackPoint& point);
    void CloseTrack();
    void Clear();
    TSegmentRange FindSegmentRange(CalTime from, CalTime to) const;

    // IGC writer (igc.cpp, igcfiles.cpp). `now` is the transfer time written
    // into the file; files are created in `folder`.
    // The whole track, under "MLR-<serial>-<UTC date>-<UTC time>.igc",
    // replacing a file of that name, with no competitor, task or pilot. Not
    // saved when the track is empty, the file cannot be created, or a write
    // or the closing fails (the file stays).
    // A partial copy (what an incomplete transfer brought) goes under
    // "MLR-<serial>-<UTC date>-<UTC time>-partial.igc" instead, so that it is
    // never taken for a whole track.
    IgcSaveResult SaveDownloadCopy(CalTime now, const std::filesystem::path& folder = ".",
                                   bool incomplete = false) const;
    // [from, to] under the first free competitor/task/version/pilot name
    // (versions 1-9, A-Z); never overwrites. Not saved when all are taken
    // (the error says the name exists) or as above; the result names the
    // bare name tried last. encodings says how the competitor's and the
    // task's bytes read as characters in the name.
    IgcSaveResult SaveRange(const IgcHeader& header, CalTime from, CalTime to, CalTime now,
                            const std::filesystem::path& folder = ".",
                            const NameEncodings& encodings = {}) const;
    // One whole IGC file of [from, to] to out; true when every write succeeded.
    bool WriteIgc(std::ostream& out, const IgcHeader& header, CalTime from, CalTime to, CalTime now) const;
};

}  // namespace quorvel
