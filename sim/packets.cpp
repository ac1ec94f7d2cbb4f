/*
 * Builds the logger's binary packets and cuts a transfer into them. StartPacket, RecordPacket and
 * EndPacket lay out a body, and FramePacket wraps it with the start byte, sequence, sum and line
 * end. TransferEncoder holds the records already encoded and hands out one packet per Next() call,
 * moving from the start marker through the records to the end marker.
 */
#include "sim/packets.h"

#include <algorithm>

#include "sim/encode.h"

namespace quorvel::sim {

namespace {

// Both transfers go out in mode 1, the mode the logger uses for a full dump.
constexpr std::uint8_t transferMode = mlrMode1;

}  // namespace

std::uint16_t PacketSum(std::span<const std::uint8_t> bytes) noexcept {
    std::uint16_t sum = 0;
    for (const std::uint8_t b : bytes) sum = static_cast<std::uint16_t>(sum + b);
    return sum;
}

Packet FramePacket(std::uint8_t sequence, std::span<const std::uint8_t> body) {
    Packet p;
    p.reserve(body.size() + 6);
    p.push_back(mlrStartByte);
    p.push_back(sequence);
    p.insert(p.end(), body.begin(), body.end());
    // Taken before the trailer is appended, so it covers the start byte, the sequence byte and the
    // body but not itself or CR LF. PacketFaults relies on the sum sitting four bytes from the
    // end.
    const std::uint16_t sum = PacketSum(p);
    p.push_back(static_cast<std::uint8_t>(sum >> 8));
    p.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    p.push_back(mlrCr);
    p.push_back(mlrLf);
    return p;
}

// The total goes out high byte first: 10800 is 0x2A30 and becomes 00 00 2A 30.
Packet StartPacket(char protocol, std::uint8_t sequence, std::uint32_t recordTotal) {
    const std::uint8_t body[] = {static_cast<std::uint8_t>(protocol),
                                 transferMode,
                                 mlrContentStart,
                                 static_cast<std::uint8_t>(recordTotal >> 24),
                                 static_cast<std::uint8_t>(recordTotal >> 16),
                                 static_cast<std::uint8_t>(recordTotal >> 8),
                                 static_cast<std::uint8_t>(recordTotal)};
    return FramePacket(sequence, body);
}

Packet EndPacket(char protocol, std::uint8_t sequence, std::uint16_t tail) {
    const std::uint8_t body[] = {static_cast<std::uint8_t>(protocol), transferMode, mlrContentEnd,
                                 static_cast<std::uint8_t>(tail >> 8), static_cast<std::uint8_t>(tail)};
    return FramePacket(sequence, body);
}

// The count is not checked against the span, so the caller must keep them in step. Sixteen records
// of 18 bytes make a body of 4 + 288 = 292 bytes and a packet of 298.
Packet RecordPacket(char protocol, std::uint8_t sequence, std::span<const std::uint8_t> records,
                    std::uint8_t count) {
    std::vector<std::uint8_t> body;
    body.reserve(records.size() + 4);
    body.push_back(static_cast<std::uint8_t>(protocol));
    body.push_back(transferMode);
    body.push_back(mlrContentRecords);
    body.push_back(count);
    body.insert(body.end(), records.begin(), records.end());
    return FramePacket(sequence, body);
}

// The total is computed from the member, since the parameter has been moved from; records_ must
// therefore stay declared before total_. The clamp matters at both ends: with 0 per packet Next()
// would never advance, and more than 255 would not fit the count byte.
TransferEncoder::TransferEncoder(char protocol, std::vector<std::uint8_t> records, std::size_t recordSize,
                                 int perPacket, std::uint8_t firstSequence)
    : protocol_(protocol),
      records_(std::move(records)),
      recordSize_(recordSize),
      total_(records_.size() / recordSize),
      per_(static_cast<std::size_t>(std::clamp(perPacket, 1, maxRecordsPerPacket))),
      sequence_(firstSequence) {}

// Encodes the whole track up front, so the points need not outlive the encoder.
TransferEncoder TransferEncoder::Track(const std::vector<MlrTrackPoint>& points, int perPacket,
                                       std::uint8_t firstSequence) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(points.size() * mlrTrackRecordSize);
    for (const MlrTrackPoint& p : points) {
        const TrackRecord r = EncodeTrackRecord(p);
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return TransferEncoder(mlrProtoTrack, std::move(bytes), mlrTrackRecordSize, perPacket, firstSequence);
}

TransferEncoder TransferEncoder::WayPoints(const std::vector<MlrWayPoint>& points, int perPacket,
                                           std::uint8_t firstSequence) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(points.size() * mlrWayPointRecordSize);
    for (const MlrWayPoint& p : points) {
        const WayRecord r = EncodeWayRecord(p);
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return TransferEncoder(mlrProtoWayPoints, std::move(bytes), mlrWayPointRecordSize, perPacket,
                           firstSequence);
}

Packet TransferEncoder::Next() {
    lastRecords_ = 0;
    switch (stage_) {
    case Stage::start:
        // An empty transfer goes straight to the end marker, so no packet with a zero count is
        // sent.
        stage_ = total_ == 0 ? Stage::end : Stage::records;
        return StartPacket(protocol_, sequence_++, static_cast<std::uint32_t>(total_));
    case Stage::records: {
        // The last packet takes what is left: 20 records at 16 per packet go out as 16 and 4.
        const std::size_t n = std::min(per_, total_ - sent_);
        const std::span<const std::uint8_t> bytes(records_.data() + sent_ * recordSize_, n * recordSize_);
        sent_ += n;
        lastRecords_ = n;
        if (sent_ == total_) stage_ = Stage::end;
        return RecordPacket(protocol_, sequence_++, bytes, static_cast<std::uint8_t>(n));
    }
    case Stage::end:
        // Done() turns true as the end marker is handed out; later calls return an empty packet
        // and leave the sequence number alone.
        stage_ = Stage::done;
        return EndPacket(protocol_, sequence_++);
    case Stage::done:
        break;
    }
    return {};
}

// Works on its own copy, so an encoder the caller keeps does not advance.
std::vector<Packet> EncodeAll(TransferEncoder encoder) {
    std::vector<Packet> packets;
    while (!encoder.Done()) packets.push_back(encoder.Next());
    return packets;
}

}  // namespace quorvel::sim
