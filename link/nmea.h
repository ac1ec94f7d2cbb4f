#pragma once
// NMEA 0183 sentence receiver: one byte at a time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

enum class NmeaState : std::int8_t {
    nsIDLE = 0,
    nsADDRESS = 1,
    nsFIELDS = 2,
    nsCHECKSUM = 3,
    nsEOL = 4,
    nsERROR = 5,
    nsDONE = 6,
};

// The longest sentence the receiver holds: "$" up to the CR. A standard
// sentence is at most 82 characters; far above that a line has lost its CR
// (noise, a wrong speed) and what follows is no sentence of ours. The limit
// keeps a "$" never followed by a CR from growing the receiver without end.
inline constexpr std::size_t nmeaMaxSentenceLength = 1024;

struct TNmeaPacket {
    std::string text;                 // "$" up to, not including, the CR
    std::string address;              // between "$" and the first comma
    std::vector<std::string> fields;  // data fields after the address
    NmeaState state = NmeaState::nsIDLE;
    std::uint8_t checksum = 0;       // running exclusive-or
    std::uint8_t checksumField = 0;  // value of the digits after "*"

    // Field n counted from 1; empty when the sentence has no such field.
    const std::string& Field(int n) const noexcept;
};

// Feeds one byte; true when this byte ended a sentence (nsDONE or nsERROR).
// A sentence that grows past nmeaMaxSentenceLength ends there as nsERROR,
// its text cut at the limit; the bytes after it up to the next "$" are
// skipped.
bool NmeaPutChar(TNmeaPacket& packet, std::uint8_t byte);

}  // namespace quorvel
