#include "link/mlr.h"

#include <cstring>

#include "link/gpstime.h"

namespace quorvel {

using enum MlrState;
using enum PacketKind;

namespace {

void Add(TMlrPacket& p, std::uint8_t b) noexcept { p.checksum = static_cast<std::uint16_t>(p.checksum + b); }

void Store(TMlrPacket& p, std::uint8_t b) noexcept {
    // Records and markers are at most 22 bytes; the guard only keeps a
    // corrupted length from writing past the buffer.
    if (p.length >= 0 && static_cast<std::size_t>(p.length) < p.buffer.size()) {
        p.buffer[static_cast<std::size_t>(p.length)] = b;
    }
    ++p.length;
}

bool IsWayPoints(const TMlrPacket& p) noexcept { return p.protocol == mlrProtoWayPoints; }

int RecordSize(const TMlrPacket& p) noexcept {
    return IsWayPoints(p) ? mlrWayPointRecordSize : mlrTrackRecordSize;
}

// Puts the message into the buffer and counts the error; the caller decides
// where parsing goes on.
bool Report(TMlrPacket& p, const char* message) noexcept {
    static_assert(sizeof "Error: Unexpected character (expected CR)" <= sizeof(TMlrPacket::buffer));
    std::memcpy(p.buffer.data(), message, std::strlen(message) + 1);
    p.kind = pkERROR;
    ++p.errorCount;
    return true;
}

bool Fail(TMlrPacket& p, const char* message) noexcept {
    p.state = msIDLE;
    return Report(p, message);
}

std::uint32_t Be16(const std::uint8_t* b) noexcept { return static_cast<std::uint32_t>(b[0]) << 8 | b[1]; }

std::uint32_t Be24(const std::uint8_t* b) noexcept {
    return static_cast<std::uint32_t>(b[0]) << 16 | static_cast<std::uint32_t>(b[1]) << 8 | b[2];
}

std::uint32_t Be32(const std::uint8_t* b) noexcept {
    return static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
           static_cast<std::uint32_t>(b[2]) << 8 | b[3];
}

// Tenths of a metre, unsigned: the logger never reports a negative altitude.
double Altitude(const std::uint8_t* b) noexcept { return Be24(b) * 0.1; }

}  // namespace

double MlrAngle(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) noexcept {
    const std::uint8_t bytes[4] = {b0, b1, b2, b3};
    // 180 / 2^31 is exact in a double and so is every product with a 32-bit
    // count, so the boundaries (exactly 180, just above -180) come out exact.
    constexpr double degreesPerUnit = 180.0 / 2147483648.0;
    double x = Be32(bytes) * degreesPerUnit;
    if (x > 180.0) x -= 360.0;
    return x;
}

bool MlrPutChar(TMlrPacket& p, std::uint8_t b) noexcept {
    switch (p.state) {
    case msIDLE:
        if (b == mlrStartByte) {
            p.checksum = mlrStartByte;
            p.state = msSEQUENCE;
        }
        return false;

    case msSEQUENCE: {
        // A packet lost whole (its start byte garbled) would otherwise take its
        // records with it silently; a gap in the sequence makes the loss show
        // in the error count. The packet itself is still parsed.
        p.expectedSequence = p.nextSequence;
        p.sequenceMismatch = p.sequenceSeen && b != p.nextSequence;
        p.lastSequence = b;
        Add(p, b);
        p.state = msPROTOCOL;
        return p.sequenceMismatch ? Report(p, "Error: Frame sequence") : false;
    }

    case msPROTOCOL:
        if (b != mlrProtoTrack && b != mlrProtoWayPoints) return Fail(p, "Error: Unknown protocol type");
        p.protocol = static_cast<char>(b);
        Add(p, b);
        p.state = msMODE;
        return false;

    case msMODE:
        if (!(b == mlrMode1 || (b == mlrMode2 && IsWayPoints(p))))
            return Fail(p, "Error: Invalid mode for protocol");
        Add(p, b);
        // A real packet header: from here on its number is the reference.
        p.sequenceSeen = true;
        p.nextSequence = static_cast<std::uint8_t>(p.lastSequence + 1);
        p.state = msCONTENT;
        return false;

    case msCONTENT:
        Add(p, b);
        if (b == mlrContentRecords) {
            p.state = msCOUNT;
            return false;
        }
        if (b == mlrContentStart || b == mlrContentEnd) {
            const bool start = b == mlrContentStart;
            p.remaining = start ? mlrStartMarkerBytes : mlrEndMarkerBytes;
            p.length = 0;
            Store(p, b);
            if (IsWayPoints(p)) {
                p.kind = start ? pkWPTSTART : pkWPTEND;
            } else {
                p.kind = start ? pkTRKSTART : pkTRKEND;
            }
            p.state = msMARKER;
            return false;
        }
        return Fail(p, "Error: Invalid content");

    case msMARKER:
        Add(p, b);
        Store(p, b);
        if (--p.remaining > 0) return false;
        p.state = msSUMHIGH;
        return true;

    case msCOUNT:
        Add(p, b);
        p.recordCount = b;  // 0 counts down through 255: 256 records
        p.remaining = RecordSize(p);
        p.length = 0;
        p.state = msRECORD;
        return false;

    case msRECORD:
        Add(p, b);
        Store(p, b);
        if (--p.remaining > 0) return false;
        p.kind = IsWayPoints(p) ? pkWPT : pkTRK;
        --p.recordCount;
        if (p.recordCount == 0) {
            p.state = msSUMHIGH;
        } else {
            p.remaining = RecordSize(p);
            p.length = 0;
        }
        return true;

    case msSUMHIGH:
        p.checksum = static_cast<std::uint16_t>(p.checksum - b * 256u);
        p.state = msSUMLOW;
        return false;

    case msSUMLOW:
        p.checksum = static_cast<std::uint16_t>(p.checksum - b);
        if (p.checksum != 0) {
            // A damaged packet whose number did not match: trust the count,
            // not the damaged byte, so the next good packet is not blamed.
            if (p.sequenceMismatch) p.nextSequence = static_cast<std::uint8_t>(p.expectedSequence + 1);
            return Fail(p, "Error: Invalid checksum");
        }
        p.state = msCR;
        return false;

    case msCR:
        if (b != mlrCr) return Fail(p, "Error: Unexpected character (expected CR)");
        p.state = msLF;
        return false;

    case msLF:
        if (b != mlrLf) return Fail(p, "Error: Unexpected character (expected LF)");
        p.state = msIDLE;
        return false;

    default:
        // Not reachable through this function; start over rather than stall.
        p.state = msIDLE;
        return false;
    }
}

const MlrTrackPoint& MlrDecodeTrackPoint(TMlrPacket& p) {
    const std::uint8_t* r = p.buffer.data();
    MlrTrackPoint& t = p.trackPoint;
    t.number = Be16(r);
    t.time = LoggerToCalTime(Be32(r + 2));
    t.latitude = MlrAngle(r[6], r[7], r[8], r[9]);
    t.longitude = MlrAngle(r[10], r[11], r[12], r[13]);
    t.altitude = Altitude(r + 14);
    t.startFlag = r[17] == 0x01;
    return t;
}

const MlrWayPoint& MlrDecodeWayPoint(TMlrPacket& p) {
    const std::uint8_t* r = p.buffer.data();
    MlrWayPoint& w = p.wayPoint;
    constexpr std::size_t nameBytes = 6;
    std::size_t n = 0;
    while (n < nameBytes && r[n] != 0) ++n;
    w.name.assign(reinterpret_cast<const char*>(r), n);
    w.time = LoggerToCalTime(Be32(r + 6));
    w.latitude = MlrAngle(r[10], r[11], r[12], r[13]);
    w.longitude = MlrAngle(r[14], r[15], r[16], r[17]);
    w.altitude = Altitude(r + 18);
    return w;
}

}  // namespace quorvel
