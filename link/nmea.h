#pragma once
// NMEA 0183 sentence receiver: one byte at a time.
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

enum NmeaState : std::int8_t {
    nsIDLE = 0,
    nsADDRESS = 1,
    nsFIELDS = 2,
    nsCHECKSUM = 3,
    nsEOL = 4,
    nsERROR = 5,
    nsDONE = 6,
};

struct TNmeaPacket {
    std::string text;                 // "$" up to, not including, the CR
    std::string address;              // between "$" and the first comma
    std::vector<std::string> fields;  // data fields after the address
    std::int8_t state = nsIDLE;
    std::int32_t fieldCount = 0;      // always fields.size()
    std::uint8_t checksum = 0;        // running exclusive-or
    std::uint8_t checksumField = 0;   // value of the digits after "*"

    // Field n counted from 1; empty when the sentence has no such field.
    const std::string& Field(int n) const noexcept;
};

// Feeds one byte; true when this byte ended a sentence (nsDONE or nsERROR).
bool NmeaPutChar(TNmeaPacket& packet, std::uint8_t byte);

}  // namespace quorvel
