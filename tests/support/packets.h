#pragma once
// What the logger puts on the line, for the tests that feed the tool: the
// simulator's framing of sentences and packets, with the record fields given
// in the logger's own units. (The wire tests of link/ keep their bytes
// written out by hand, as the check on both.)
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/encode.h"
#include "sim/packets.h"

namespace quorvel::test {

// "$" + body + "*" + the exclusive-or of body in two hex digits + CR LF.
inline std::string Sentence(std::string_view body) { return sim::NmeaSentence(body); }

inline std::string ZdaSentence() { return Sentence("GPZDA,120000.00,15,06,2007,00,00"); }

// Identification: field 3 model, field 5 serial, field 6 firmware, field 7 variant.
inline std::string IdSentence(std::string_view model, std::string_view serial, std::string_view firmware,
                              std::string_view variant) {
    return Sentence("PMLR,IDGPS,01," + std::string(model) + ",00," + std::string(serial) + "," +
                    std::string(firmware) + "," + std::string(variant));
}

inline void PutBig(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A framed packet as text; sumAdjust spoils its sum (high byte first, just
// before CR LF) on purpose.
inline std::string PacketText(sim::Packet packet, int sumAdjust = 0) {
    if (sumAdjust != 0) {
        const std::size_t high = packet.size() - 4;
        const auto sum = static_cast<std::uint16_t>(((packet[high] << 8) | packet[high + 1]) + sumAdjust);
        packet[high] = static_cast<std::uint8_t>(sum >> 8);
        packet[high + 1] = static_cast<std::uint8_t>(sum & 0xFF);
    }
    return std::string(packet.begin(), packet.end());
}

// One packet around its content (content code first).
inline std::string Packet(std::uint8_t sequence, char protocol, std::uint8_t mode, std::string_view content,
                          int sumAdjust = 0) {
    std::vector<std::uint8_t> body{static_cast<std::uint8_t>(protocol), mode};
    body.insert(body.end(), content.begin(), content.end());
    return PacketText(sim::FramePacket(sequence, body), sumAdjust);
}

inline std::string StartMarker(std::uint8_t sequence, char protocol) {
    return PacketText(sim::StartPacket(protocol, sequence, 1));
}
inline std::string EndMarker(std::uint8_t sequence, char protocol) {
    return PacketText(sim::EndPacket(protocol, sequence));
}
// Records of one kind, back to back, behind the record count.
inline std::string RecordsPacket(std::uint8_t sequence, char protocol, std::string_view records, int count,
                                 int sumAdjust = 0) {
    return PacketText(
        sim::RecordPacket(protocol, sequence, std::vector<std::uint8_t>(records.begin(), records.end()),
                          static_cast<std::uint8_t>(count)),
        sumAdjust);
}

// Angle units: 2^31 units are 180 degrees.
inline constexpr std::uint32_t deg45 = 0x20000000;
inline constexpr std::uint32_t degMinus45 = 0xE0000000;
// Logger seconds of 2007-06-15 12:00:00 UTC, calendar time 1181908800.
inline constexpr std::uint32_t secs20070615 = 0x339D41C0;

inline std::string TrackRecord(std::uint16_t number, std::uint32_t seconds, std::uint32_t lat,
                               std::uint32_t lon, std::uint32_t altTenths, bool start) {
    std::string out;
    PutBig(out, number, 2);
    PutBig(out, seconds, 4);
    PutBig(out, lat, 4);
    PutBig(out, lon, 4);
    PutBig(out, altTenths, 3);
    out += start ? '\x01' : '\x00';
    return out;
}

inline std::string WayRecord(std::string_view name, std::uint32_t seconds, std::uint32_t lat,
                             std::uint32_t lon, std::uint32_t altTenths) {
    std::string out(name.substr(0, 6));
    out.resize(6, '\0');
    PutBig(out, seconds, 4);
    PutBig(out, lat, 4);
    PutBig(out, lon, 4);
    PutBig(out, altTenths, 3);
    out += '\0';
    return out;
}

}  // namespace quorvel::test
