/*
 * Drives the packet and sentence receivers one byte at a time and gathers the results in structs a
 * test can inspect. PacketCollector keeps its receiver between calls, so a packet may be spread
 * over many Feed calls and a caller can stop at an end marker. ReceivePackets instead runs a whole
 * buffer through one collector and goes on past end markers.
 */
#pragma once
// Feeds bytes to the tool's own receivers and keeps what they report.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "link/mlr.h"
#include "link/nmea.h"
#include "link/records.h"
#include "sim/packets.h"

namespace quorvel::test {

// Points and events each keep their order of arrival, but the order between the two lists is lost.
struct PacketReport {
    std::vector<MlrTrackPoint> track;
    std::vector<MlrWayPoint> events;
    int trackStarts = 0;
    int trackEnds = 0;
    int eventStarts = 0;
    int eventEnds = 0;
    std::vector<std::string> errors;
    int errorCount = 0;  // the receiver's own count

    int Records() const { return static_cast<int>(track.size() + events.size()); }
    int Markers() const { return trackStarts + trackEnds + eventStarts + eventEnds; }
};

// One receiver, decoding each record as it completes.
class PacketCollector {
public:
    // True when the byte completed an end marker.
    bool Feed(std::uint8_t b) {
        using enum PacketKind;
        // Until the receiver reports something, the report stays as it was.
        if (!MlrPutChar(rx_, b)) return false;
        switch (rx_.kind) {
        case pkTRKSTART:
            ++report_.trackStarts;
            break;
        case pkTRKEND:
            ++report_.trackEnds;
            break;
        case pkWPTSTART:
            ++report_.eventStarts;
            break;
        case pkWPTEND:
            ++report_.eventEnds;
            break;
        case pkTRK:
            report_.track.push_back(MlrDecodeTrackPoint(rx_));
            break;
        case pkWPT:
            report_.events.push_back(MlrDecodeWayPoint(rx_));
            break;
        default:
            // A kind without a case of its own is recorded as an error, so a new packet kind needs
            // a case above.
            report_.errors.emplace_back(rx_.Message());
            break;
        }
        // Copied only on a completed result, so the count is as of the latest one.
        report_.errorCount = rx_.errorCount;
        return rx_.kind == pkTRKEND || rx_.kind == pkWPTEND;
    }
    // Refers to the collector's own report, which later Feed calls go on changing.
    const PacketReport& Report() const { return report_; }

private:
    TMlrPacket rx_;
    PacketReport report_;
};

inline PacketReport ReceivePackets(std::span<const std::uint8_t> bytes) {
    PacketCollector c;
    for (const std::uint8_t b : bytes) c.Feed(b);
    return c.Report();
}

inline std::vector<std::uint8_t> Concat(const std::vector<sim::Packet>& packets) {
    std::vector<std::uint8_t> all;
    for (const sim::Packet& p : packets) all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct ReceivedSentence {
    NmeaState state;
    std::string text;
    std::string address;
    std::vector<std::string> fields;
};

inline std::vector<ReceivedSentence> ReceiveSentences(std::span<const std::uint8_t> bytes) {
    TNmeaPacket rx;
    std::vector<ReceivedSentence> out;
    for (const std::uint8_t b : bytes) {
        // Results are kept whatever their state, so check state before relying on the fields. The
        // values are copied because rx is reused for the next sentence.
        if (NmeaPutChar(rx, b)) out.push_back({rx.state, rx.text, rx.address, rx.fields});
    }
    return out;
}

inline std::vector<std::uint8_t> Bytes(std::string_view s) {
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

}  // namespace quorvel::test
