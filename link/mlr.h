#pragma once
// Binary packet receiver of the logger's fast mode, and its record decoders.
#include <array>
#include <cstdint>

#include "link/records.h"
#include "link/wire.h"

namespace quorvel {

enum class MlrState : std::int32_t {
    msIDLE = 0,
    msSEQUENCE = 1,
    msPROTOCOL = 2,
    msMODE = 3,
    msCONTENT = 4,
    msMARKER = 5,
    msCOUNT = 6,
    msRECORD = 7,
    msSUMHIGH = 8,
    msSUMLOW = 9,
    msCR = 10,
    msLF = 11,
};

enum class PacketKind : std::int8_t {
    pkTRKSTART = 0,
    pkTRK = 1,
    pkTRKEND = 2,
    pkWPTSTART = 3,
    pkWPT = 4,
    pkWPTEND = 5,
    pkERROR = 7,
};

class TMlrPacket {
public:
    MlrState state = MlrState::msIDLE;
    PacketKind kind = PacketKind::pkERROR;
    std::uint8_t lastSequence = 0;
    std::uint16_t checksum = 0;
    char protocol = 0;
    std::int32_t errorCount = 0;
    std::int32_t remaining = 0;
    std::int32_t length = 0;
    std::uint8_t recordCount = 0;
    std::array<std::uint8_t, 100> buffer{};  // marker, record, or zero-terminated message
    MlrTrackPoint trackPoint;
    MlrWayPoint wayPoint;
    // The sequence check. A packet counts only once its protocol and mode
    // have passed, so line noise before the first packet sets nothing. After
    // a mismatch the packet's sum decides who was wrong: a good sum means
    // packets were lost and the new number stands; a bad one means the
    // sequence byte itself was damaged and the count goes on as expected.
    bool sequenceSeen = false;          // a packet has set the expected number
    std::uint8_t nextSequence = 0;      // what the next packet should carry
    std::uint8_t expectedSequence = 0;  // what the current packet should have carried
    bool sequenceMismatch = false;      // the current packet's byte did not match

    // The error message after a true result of kind pkERROR.
    const char* Message() const noexcept { return reinterpret_cast<const char*>(buffer.data()); }
};

// Feeds one byte; true when a marker, a record or an error is ready (see kind).
// A packet whose sequence byte does not follow the previous packet's is
// reported as "Error: Frame sequence" at that byte and then parsed as usual;
// one lost or damaged packet costs one such report.
bool MlrPutChar(TMlrPacket& packet, std::uint8_t byte) noexcept;

const MlrTrackPoint& MlrDecodeTrackPoint(TMlrPacket& packet);
const MlrWayPoint& MlrDecodeWayPoint(TMlrPacket& packet);

// Four bytes, most significant first, to degrees in (-180, 180].
double MlrAngle(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) noexcept;

}  // namespace quorvel
