#pragma once
// The IGC writer: one file of a time range of a flight log, from a header
// that says whose flight it is, which logger recorded it and when the track
// left the logger. The writer keeps nothing between files and reads the log
// only; naming and placing the files is igcfiles.h's.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "flightlog/logdata.h"
#include "quorvel/version.h"

namespace quorvel {

// The logger that recorded a flight, as it identified itself.
struct IgcLogger {
    std::string serialNumber;
    std::string loggerType;
    std::string firmwareVersion;

    bool operator==(const IgcLogger&) const = default;
};

// The identity the flight log holds since the logger identified itself.
IgcLogger LoggerOf(const TMlrLogData& log);

// Everything an IGC file says besides the flight. Texts are written byte for
// byte, except that a CR or LF inside one becomes a blank.
struct IgcHeader {
    // Who flew and for which task: the operator's inputs, empty in a
    // download copy.
    std::string competitorId;
    std::string taskNumber;
    std::string pilotNames;
    IgcLogger logger{};
    // When the track left the logger: the transfer date and time records.
    CalTime transferTime = 0;
    // The program that wrote the file: this one, unless a file read back
    // is written again as it was.
    std::string softwareVersion{programVersion};

    bool operator==(const IgcHeader&) const = default;
};

// Both ends inclusive, in the log's times.
struct IgcRange {
    CalTime from = 0;
    CalTime to = 0;

    bool operator==(const IgcRange&) const = default;
};

// What a download copy covers: the first to the last track point of the
// log, in list order; nothing when the log holds no track point.
std::optional<IgcRange> WholeTrack(const TMlrLogData& log);

class IgcWriter {
public:
    explicit IgcWriter(IgcHeader header) : header_(std::move(header)) {}

    const IgcHeader& Header() const noexcept { return header_; }

    // One whole IGC file of the log's range to out: the A, H and L records,
    // the body's B and E records (and a track-date record before the first
    // record of each new UTC day), the G record. True when every write
    // succeeded and every time could be dated.
    bool Write(std::ostream& out, const TMlrLogData& log, IgcRange range) const;

private:
    IgcHeader header_;
};

// The fixes alone: each B record that IgcWriter::Write gives for the range
// (the pilot events' as well as the track points'), in the file's order and
// with its CR LF, exactly as written. A digest over them (SHA-256 of their
// concatenation) names the flight's positions whoever saved them and
// whatever their header says; it equals the digest of the file's own B lines.
void ForEachFix(const TMlrLogData& log, IgcRange range, const std::function<void(std::string_view)>& line);

}  // namespace quorvel
