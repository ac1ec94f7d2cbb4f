#pragma once
// The binary packets of the logger's fast mode: framing, markers, record
// packets, and a transfer cut into packets one at a time.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "link/records.h"
#include "link/wire.h"

namespace quorvel::sim {

using Packet = std::vector<std::uint8_t>;

// The count byte's largest value: a packet of 256 records (count 0) is
// never sent.
inline constexpr int maxRecordsPerPacket = 255;

// Additive 16-bit sum of the bytes, modulo 65536.
std::uint16_t PacketSum(std::span<const std::uint8_t> bytes) noexcept;

// The start byte, the sequence byte, then body (protocol, mode, content code and the
// content), the sum of all of those high byte first, CR LF.
Packet FramePacket(std::uint8_t sequence, std::span<const std::uint8_t> body);

// Start marker 'D': its four bytes carry the number of records to come.
Packet StartPacket(char protocol, std::uint8_t sequence, std::uint32_t recordTotal);
// End marker 'F' with its two bytes.
Packet EndPacket(char protocol, std::uint8_t sequence, std::uint16_t tail = 0);
// count records, back to back in records (18 or 22 bytes each).
Packet RecordPacket(char protocol, std::uint8_t sequence, std::span<const std::uint8_t> records,
                    std::uint8_t count);

// One transfer: the start marker, the records in packets of at most
// perPacket, the end marker. Each packet takes the next sequence number,
// wrapping at 256.
class TransferEncoder {
public:
    static TransferEncoder Track(const std::vector<MlrTrackPoint>& points, int perPacket,
                                 std::uint8_t firstSequence);
    static TransferEncoder WayPoints(const std::vector<MlrWayPoint>& points, int perPacket,
                                     std::uint8_t firstSequence);

    bool Done() const noexcept { return stage_ == Stage::done; }
    Packet Next();  // the next packet; empty once Done()

    char Protocol() const noexcept { return protocol_; }
    std::size_t RecordTotal() const noexcept { return total_; }
    std::size_t RecordSize() const noexcept { return recordSize_; }
    // Records in the packet Next() returned last (0 for a marker).
    std::size_t RecordsInLast() const noexcept { return lastRecords_; }
    std::uint8_t NextSequence() const noexcept { return sequence_; }

private:
    enum class Stage { start, records, end, done };
    TransferEncoder(char protocol, std::vector<std::uint8_t> records, std::size_t recordSize, int perPacket,
                    std::uint8_t firstSequence);

    char protocol_;
    std::vector<std::uint8_t> records_;
    std::size_t recordSize_;
    std::size_t total_;
    std::size_t per_;
    std::size_t sent_ = 0;
    std::size_t lastRecords_ = 0;
    std::uint8_t sequence_;
    Stage stage_ = Stage::start;
};

// Every packet of a transfer at once.
std::vector<Packet> EncodeAll(TransferEncoder encoder);

}  // namespace quorvel::sim
