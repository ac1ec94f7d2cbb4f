#pragma once
// What the logger puts on the line, built byte by byte for the tests.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace quorvel::test {

// "$" + body + "*" + the exclusive-or of body in two hex digits + CR LF.
inline std::string Sentence(std::string_view body) {
    std::uint8_t sum = 0;
    for (const char c : body) sum ^= static_cast<std::uint8_t>(c);
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", sum);
    return "$" + std::string(body) + "*" + digits + "\r\n";
}

inline std::string ZdaSentence() { return Sentence("GPZDA,120000.00,15,06,2007,00,00"); }

// Identification: field 3 model, field 5 serial, field 6 firmware, field 7 variant.
inline std::string IdSentence(std::string_view model, std::string_view serial,
                              std::string_view firmware, std::string_view variant) {
    return Sentence("PMLR,IDGPS,01," + std::string(model) + ",00," + std::string(serial) + "," +
                    std::string(firmware) + "," + std::string(variant));
}

inline void PutBig(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// One packet around its content (content code first), with the additive sum
// high byte first and CR LF. sumAdjust spoils the sum on purpose.
inline std::string Packet(std::uint8_t sequence, char protocol, std::uint8_t mode,
                          std::string_view content, int sumAdjust = 0) {
    std::string out;
    out += static_cast<char>(0x8B);
    out += static_cast<char>(sequence);
    out += protocol;
    out += static_cast<char>(mode);
    out += content;
    std::uint16_t sum = 0;
    for (const char c : out) sum = static_cast<std::uint16_t>(sum + static_cast<std::uint8_t>(c));
    sum = static_cast<std::uint16_t>(sum + sumAdjust);
    PutBig(out, sum, 2);
    out += "\r\n";
    return out;
}

inline std::string StartMarker(std::uint8_t sequence, char protocol) {
    return Packet(sequence, protocol, 1, std::string("D\x00\x00\x00\x01", 5));
}
inline std::string EndMarker(std::uint8_t sequence, char protocol) {
    return Packet(sequence, protocol, 1, std::string("F\x00\x00", 3));
}
// Records of one kind, back to back, behind the record count.
inline std::string RecordsPacket(std::uint8_t sequence, char protocol, std::string_view records,
                                 int count, int sumAdjust = 0) {
    std::string content(1, '\0');
    content += static_cast<char>(count);
    content += records;
    return Packet(sequence, protocol, 1, content, sumAdjust);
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
