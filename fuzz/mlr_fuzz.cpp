// Arbitrary fast-mode bytes into the packet receiver, decoding every record
// the moment it is reported, as the driver does.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz/check.h"
#include "link/mlr.h"

namespace {

bool KnownMessage(std::string_view message) {
    for (const std::string_view known :
         {"Error: Unknown protocol type", "Error: Invalid mode for protocol", "Error: Invalid content",
          "Error: Invalid checksum", "Error: Unexpected character (expected CR)",
          "Error: Unexpected character (expected LF)", "Error: Frame sequence"}) {
        if (message == known) return true;
    }
    return false;
}

void CheckPoint(const quorvel::MlrPoint& point) {
    FUZZ_CHECK(point.latitude > -180.0 && point.latitude <= 180.0);
    FUZZ_CHECK(point.longitude > -180.0 && point.longitude <= 180.0);
    FUZZ_CHECK(point.altitude >= 0.0 && point.altitude <= 16777215 * 0.1 + 1e-6);
    // 32-bit logger seconds from the 1980 base: never before it, never past
    // what the counter can hold.
    FUZZ_CHECK(point.time >= 315964800 && point.time <= 315964800 + 0xFFFFFFFFLL);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quorvel::TMlrPacket packet;
    std::int32_t errors = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const bool ready = quorvel::MlrPutChar(packet, data[i]);
        FUZZ_CHECK(packet.state >= quorvel::msIDLE && packet.state <= quorvel::msLF);
        FUZZ_CHECK(packet.length >= 0 &&
                   packet.length <= static_cast<std::int32_t>(packet.buffer.size()));
        FUZZ_CHECK(packet.remaining >= 0);
        if (!ready) continue;
        switch (packet.kind) {
        case quorvel::pkTRK: {
            FUZZ_CHECK(packet.protocol == 'T');
            // The record is whole in the buffer; the length is already
            // reset when another record of the packet follows.
            FUZZ_CHECK(packet.length == quorvel::mlrTrackRecordSize ||
                       (packet.length == 0 && packet.recordCount != 0));
            const quorvel::MlrTrackPoint& point = quorvel::MlrDecodeTrackPoint(packet);
            CheckPoint(point);
            FUZZ_CHECK(point.number <= 0xFFFF);
            break;
        }
        case quorvel::pkWPT: {
            FUZZ_CHECK(packet.protocol == 'W');
            FUZZ_CHECK(packet.length == quorvel::mlrWayPointRecordSize ||
                       (packet.length == 0 && packet.recordCount != 0));
            const quorvel::MlrWayPoint& point = quorvel::MlrDecodeWayPoint(packet);
            CheckPoint(point);
            FUZZ_CHECK(point.name.size() <= 6);
            FUZZ_CHECK(point.name.find('\0') == std::string_view::npos);
            break;
        }
        case quorvel::pkTRKSTART:
        case quorvel::pkWPTSTART:
            FUZZ_CHECK(packet.length == 5 && packet.buffer[0] == 0x44);
            break;
        case quorvel::pkTRKEND:
        case quorvel::pkWPTEND:
            FUZZ_CHECK(packet.length == 3 && packet.buffer[0] == 0x46);
            break;
        case quorvel::pkERROR: {
            ++errors;
            const char* message = packet.Message();
            FUZZ_CHECK(std::memchr(message, 0, packet.buffer.size()) != nullptr);
            FUZZ_CHECK(KnownMessage(message));
            break;
        }
        default:
            FUZZ_CHECK(false && "unknown packet kind");
        }
    }
    FUZZ_CHECK(packet.errorCount == errors);
    return 0;
}
