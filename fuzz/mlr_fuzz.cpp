// Arbitrary fast-mode bytes into the packet receiver, decoding every record
// the moment it is reported, as the driver does.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz/check.h"
#include "link/mlr.h"

namespace {

// Whole texts are compared, so a receiver message that changes by one character fails the error
// case below until this list has it too.
bool KnownMessage(std::string_view message) {
    for (const std::string_view known :
         {"Error: Unknown protocol type", "Error: Invalid mode for protocol", "Error: Invalid content",
          "Error: Invalid checksum", "Error: Unexpected character (expected CR)",
          "Error: Unexpected character (expected LF)", "Error: Frame sequence"}) {
        if (message == known) return true;
    }
    return false;
}

// What a record's bytes mean, decoded here from the input itself rather
// than from the receiver's buffer: big-endian fields, angles as signed
// 32-bit fractions of a half turn (the most negative value is +180).
std::uint32_t Be(const std::uint8_t* b, int bytes) {
    std::uint32_t v = 0;
    // The first byte ends up highest: 01 02 03 gives 0x010203. A count above four would push the
    // first bytes out of the 32 bits.
    for (int i = 0; i < bytes; ++i) v = v << 8 | b[i];
    return v;
}

double Angle(const std::uint8_t* b) {
    const auto units = static_cast<std::int32_t>(Be(b, 4));
    // Scaling would turn this value into -180, so it is caught first. Other values keep their
    // sign: 0x40000000 gives 90 degrees.
    if (units == INT32_MIN) return 180.0;
    return static_cast<double>(units) * (180.0 / 2147483648.0);
}

void CheckPoint(const quorvel::MlrPoint& point, const std::uint8_t* time, const std::uint8_t* angles,
                const std::uint8_t* altitude) {
    FUZZ_CHECK(point.time == 315964800 + static_cast<std::int64_t>(Be(time, 4)));
    // The doubles are compared exactly, with no tolerance, so the decoder has to round just as
    // Angle does.
    FUZZ_CHECK(point.latitude == Angle(angles));
    FUZZ_CHECK(point.longitude == Angle(angles + 4));
    // Three unsigned bytes in steps of 0.1: 00 03 E8 is 1000 and must decode as 100.0.
    FUZZ_CHECK(point.altitude == Be(altitude, 3) * 0.1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using enum quorvel::PacketKind;
    quorvel::TMlrPacket packet;
    std::int32_t errors = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const bool ready = quorvel::MlrPutChar(packet, data[i]);
        // Checked after each byte, not only after a report, so that a bad length in the middle of
        // a record is caught where it arises.
        FUZZ_CHECK(packet.length >= 0 && packet.length <= static_cast<std::int32_t>(packet.buffer.size()));
        if (!ready) continue;
        // A record or marker ends with the byte that reports it: its bytes
        // are the input's last ones.
        const auto tail = [&](int bytes) {
            // Keeps the pointer from going before data: a five-byte marker can be reported at i =
            // 4 at the earliest, where tail(5) is data itself.
            FUZZ_CHECK(i + 1 >= static_cast<std::size_t>(bytes));
            return data + i + 1 - bytes;
        };
        switch (packet.kind) {
        case pkTRK: {
            FUZZ_CHECK(packet.protocol == 'T');
            // Layout of r: number in bytes 0-1, time in 2-5, the two angles in 6-13, altitude in
            // 14-16, start flag in 17.
            const std::uint8_t* r = tail(quorvel::mlrTrackRecordSize);
            const quorvel::MlrTrackPoint& point = quorvel::MlrDecodeTrackPoint(packet);
            FUZZ_CHECK(point.number == Be(r, 2));
            CheckPoint(point, r + 2, r + 6, r + 14);
            FUZZ_CHECK(point.startFlag == (r[17] == 0x01));
            break;
        }
        case pkWPT: {
            FUZZ_CHECK(packet.protocol == 'W');
            const std::uint8_t* r = tail(quorvel::mlrWayPointRecordSize);
            const quorvel::MlrWayPoint& point = quorvel::MlrDecodeWayPoint(packet);
            const std::string_view name(reinterpret_cast<const char*>(r), 6);
            // With no zero byte, find returns npos and substr keeps all six characters; otherwise
            // whatever follows the first zero is dropped.
            FUZZ_CHECK(point.name == name.substr(0, name.find('\0')));
            CheckPoint(point, r + 6, r + 10, r + 18);
            break;
        }
        case pkTRKSTART:
        case pkWPTSTART:
            FUZZ_CHECK(packet.protocol == (packet.kind == pkTRKSTART ? 'T' : 'W'));
            // The length is tested first, so the bytes are compared only when the marker is
            // exactly five long.
            FUZZ_CHECK(packet.length == 5 && std::memcmp(packet.buffer.data(), tail(5), 5) == 0);
            FUZZ_CHECK(packet.buffer[0] == 0x44);
            break;
        case pkTRKEND:
        case pkWPTEND:
            FUZZ_CHECK(packet.protocol == (packet.kind == pkTRKEND ? 'T' : 'W'));
            FUZZ_CHECK(packet.length == 3 && std::memcmp(packet.buffer.data(), tail(3), 3) == 0);
            FUZZ_CHECK(packet.buffer[0] == 0x46);
            break;
        case pkERROR: {
            ++errors;
            const char* message = packet.Message();
            // The terminator has to be found before KnownMessage, whose string_view argument is
            // built by scanning for it.
            FUZZ_CHECK(std::memchr(message, 0, packet.buffer.size()) != nullptr);
            FUZZ_CHECK(KnownMessage(message));
            break;
        }
        default:
            FUZZ_CHECK(false && "unknown packet kind");
        }
    }
    // An error that the receiver counts without reporting, or reports without counting, shows up
    // here.
    FUZZ_CHECK(packet.errorCount == errors);
    return 0;
}
