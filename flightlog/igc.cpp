// The IGC writer: one file of a time range of the flight log.
#include "flightlog/igc.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "flightlog/igcrecords.h"
#include "flightlog/utctime.h"

namespace quorvel {

namespace {

constexpr std::string_view softwareName = "QUORVEL";
constexpr std::string_view lineEnd = "\r\n";

// Collects whole lines in a buffer and hands them to the stream in blocks.
// The first block is small, as most copies and saves are a short flight; a
// file that fills it is a long one and goes on in large blocks, so that a
// file of a million points is written in a few dozen calls.
class IgcLineWriter {
public:
    // The buffer is left uninitialised: every byte handed on was written
    // first.
    explicit IgcLineWriter(std::ostream& out)
        : out_(out), buffer_(std::make_unique_for_overwrite<char[]>(firstBlockSize)) {}

    // Room for one record of at most igcRecordCapacity characters.
    char* Begin() {
        if (capacity_ - used_ < igcRecordCapacity + lineEnd.size()) FlushFull();
        return buffer_.get() + used_;
    }

    // Ends the record begun at Begin() at `end` and adds the line end.
    void End(char* end) {
        end = std::copy(lineEnd.begin(), lineEnd.end(), end);
        used_ = static_cast<std::size_t>(end - buffer_.get());
    }

    // A header line, which may be longer than a record: it holds the
    // identity strings, which are written as they are, however long.
    void Line(std::string_view text) {
        if (capacity_ - used_ < text.size() + lineEnd.size()) FlushFull();
        if (capacity_ < text.size() + lineEnd.size()) {
            Put(text);
            Put(lineEnd);
            return;
        }
        char* end = std::copy(text.begin(), text.end(), buffer_.get() + used_);
        End(end);
    }

    void Fail() noexcept { ok_ = false; }

    // Writes what is left; true when every write succeeded.
    bool Finish() {
        Flush();
        if (!out_.flush()) ok_ = false;
        return ok_;
    }

private:
    static constexpr std::size_t firstBlockSize = std::size_t{1} << 16;
    static constexpr std::size_t blockSize = std::size_t{1} << 20;

    void Put(std::string_view text) {
        // A stream that failed once writes nothing more; the remaining lines
        // are still offered, as a partial file is left for the operator.
        if (!out_.write(text.data(), static_cast<std::streamsize>(text.size()))) ok_ = false;
    }

    void Flush() {
        if (used_ == 0) return;
        Put(std::string_view(buffer_.get(), used_));
        used_ = 0;
    }

    // Makes room when the buffer is full: what it holds goes on, and the
    // first block gives way to a large one.
    void FlushFull() {
        Flush();
        if (capacity_ == blockSize) return;
        buffer_ = std::make_unique_for_overwrite<char[]>(blockSize);
        capacity_ = blockSize;
    }

    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = firstBlockSize;
    std::size_t used_ = 0;
    bool ok_ = true;
};

// The body: B and E records, and a track-date record before the first record
// of each new UTC day.
class IgcBody {
public:
    IgcBody(IgcLineWriter& lines, const UtcFields& flightDate) : lines_(lines), trackDate_(flightDate) {}

    void EventRecord(CalTime time, std::string_view code) {
        const std::optional<UtcFields> utc = Clock(time);
        if (!utc) return;
        lines_.End(PutERecord(lines_.Begin(), *utc, code));
    }

    void PositionRecord(const MlrPoint& point) {
        const std::optional<UtcFields> utc = Clock(point.time);
        if (!utc) return;
        lines_.End(PutBRecord(lines_.Begin(), point, *utc));
    }

private:
    std::optional<UtcFields> Clock(CalTime time) {
        const std::optional<UtcFields> utc = breaker_(time);
        if (!utc) {
            // Only a time hundreds of millions of years away gets here; the
            // record cannot be dated, so it is left out and the file reported
            // as not written whole.
            lines_.Fail();
            return utc;
        }
        if (!utc->SameDate(trackDate_)) {
            trackDate_ = *utc;
            lines_.End(PutTrackDate(lines_.Begin(), trackDate_));
        }
        return utc;
    }

    IgcLineWriter& lines_;
    UtcFields trackDate_;
    UtcBreaker breaker_;
};

std::string TwoDigits(int value) {
    char text[24];
    return std::string(text, PutZeroPadded(text, value, 2));
}

std::string DateDigits(const UtcFields& utc) {
    return TwoDigits(utc.day) + TwoDigits(utc.month) + TwoDigits(utc.year % 100);
}

std::string ClockDigits(const UtcFields& utc) {
    return TwoDigits(utc.hour) + TwoDigits(utc.minute) + TwoDigits(utc.second);
}

// Identity texts come from the logger and the operator. A CR or LF inside
// one would end its record early and put the rest on a line of its own, so
// each becomes a blank; everything else is written as it is.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return line;
}

// Walks the body of the range: both lists are in time order, as the logger
// sends them. The sink takes EventRecord(time, code) and PositionRecord(point).
template <typename Sink>
void WalkBody(const TMlrLogData& log, IgcRange range, Sink& sink) {
    const auto& wayPoints = log.wayPoints;
    const auto& trackPoints = log.trackPoints;
    std::size_t e = 0;
    while (e < wayPoints.size() && wayPoints[e].time < range.from) ++e;
    std::size_t i = 0;
    while (i < trackPoints.size() && trackPoints[i].time < range.from) ++i;
    for (; i < trackPoints.size() && trackPoints[i].time <= range.to; ++i) {
        const MlrTrackPoint& point = trackPoints[i];
        for (; e < wayPoints.size() && wayPoints[e].time <= point.time; ++e) {
            sink.EventRecord(wayPoints[e].time, igcPilotEvent);
            sink.PositionRecord(wayPoints[e]);
        }
        // A track run ends before the next START mark, whatever the pause.
        if (i + 1 == trackPoints.size() || trackPoints[i + 1].startFlag)
            sink.EventRecord(point.time, igcTrackRunEnd);
        if (point.startFlag) sink.EventRecord(point.time, igcTrackRunStart);
        sink.PositionRecord(point);
    }
}

// Hands on the B records alone, as the file holds them.
class FixSink {
public:
    explicit FixSink(const std::function<void(std::string_view)>& line) : line_(line) {}

    void EventRecord(CalTime, std::string_view) {}

    void PositionRecord(const MlrPoint& point) {
        const std::optional<UtcFields> utc = breaker_(point.time);
        // The writer leaves out what it cannot date; so do the fixes.
        if (!utc) return;
        char text[igcRecordCapacity + lineEnd.size()];
        char* end = PutBRecord(text, point, *utc);
        end = std::copy(lineEnd.begin(), lineEnd.end(), end);
        line_(std::string_view(text, static_cast<std::size_t>(end - text)));
    }

private:
    const std::function<void(std::string_view)>& line_;
    UtcBreaker breaker_;
};

}  // namespace

IgcLogger LoggerOf(const TMlrLogData& log) { return {log.serialNumber, log.loggerType, log.firmwareVersion}; }

std::optional<IgcRange> WholeTrack(const TMlrLogData& log) {
    if (log.trackPoints.empty()) return std::nullopt;
    return IgcRange{log.trackPoints.front().time, log.trackPoints.back().time};
}

bool IgcWriter::Write(std::ostream& out, const TMlrLogData& log, IgcRange range) const {
    const std::string loggerType = OneLine(header_.logger.loggerType);
    const std::string serialNumber = OneLine(header_.logger.serialNumber);
    const std::string pilotNames = OneLine(header_.pilotNames);
    const std::string firmwareVersion = OneLine(header_.logger.firmwareVersion);
    const std::string competitorId = OneLine(header_.competitorId);
    const std::string taskNumber = OneLine(header_.taskNumber);
    const std::string softwareVersion = OneLine(header_.softwareVersion);
    IgcLineWriter lines(out);
    const std::optional<UtcFields> flightDate = BreakDownUtc(range.from);
    const std::optional<UtcFields> transfer = BreakDownUtc(header_.transferTime);
    if (!flightDate || !transfer) lines.Fail();
    const UtcFields date = flightDate.value_or(UtcFields{});
    const UtcFields sent = transfer.value_or(UtcFields{});

    lines.Line("AXXXXXX" + loggerType + "," + serialNumber);
    lines.Line("HFDTE" + DateDigits(date));
    lines.Line("HSFXA020");
    lines.Line("HSPLTPILOT:" + pilotNames);
    lines.Line("HFDTM100GPSDATUM:WGS84");
    lines.Line("HFRFWFIRMWAREVERSION:" + firmwareVersion);
    lines.Line("HSRHWHARDWAREVERSION:UNKNOWN");
    lines.Line("HFFTYFRTYPE:" + loggerType + "," + serialNumber);
    lines.Line("HSFTYFRTYPE:" + loggerType + ",12,99999");
    lines.Line("HFPRS:NOTFITTED");
    lines.Line("HSDFSFILESPECIFICATION:VASK,2007");
    lines.Line("HPCIDCOMPETITIONID:" + competitorId);
    lines.Line("LVSKSTSNDATATRANSFERSOFTWARENAME:" + std::string(softwareName));
    lines.Line("LVSKSTSVDATATRANSFERSOFTWAREVERSION:" + softwareVersion);
    lines.Line("LVSKSTSDDATATRANSFERDATE:" + DateDigits(sent));
    lines.Line("LVSKSTSTDATATRANSFERTIME:" + ClockDigits(sent));
    lines.Line("LVSKOTSKTASKNUMBER:00" + taskNumber);
    lines.Line("LVSKSPRSPRESSALTFILL:GNSSALT");
    lines.Line("LVSKSTZNTIMEZONEOFFSET:+0000");

    IgcBody body(lines, date);
    WalkBody(log, range, body);

    lines.Line("G_THIS_WILL_BE_THE_SECURITY_RECORD...");
    return lines.Finish();
}

void ForEachFix(const TMlrLogData& log, IgcRange range, const std::function<void(std::string_view)>& line) {
    FixSink sink(line);
    WalkBody(log, range, sink);
}

}  // namespace quorvel
