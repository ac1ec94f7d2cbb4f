#include "link/nmea.h"

namespace quorvel {

using enum NmeaState;

namespace {

constexpr std::uint8_t cr = 0x0D;
constexpr std::uint8_t lf = 0x0A;

// Opens a new data field. clear() keeps the vector's capacity, and fields of
// the logger's sentences fit the strings' inline storage, so a steady stream
// of sentences allocates nothing.
void OpenField(TNmeaPacket& p) { p.fields.emplace_back(); }

}  // namespace

const std::string& TNmeaPacket::Field(int n) const noexcept {
    static const std::string none;
    if (n < 1 || static_cast<std::size_t>(n) > fields.size()) return none;
    return fields[static_cast<std::size_t>(n - 1)];
}

// flatten: the strings' push_back is otherwise called out of line for every
// byte, which more than halves the receiver's throughput.
[[gnu::flatten]] bool NmeaPutChar(TNmeaPacket& p, std::uint8_t b) {
    const char c = static_cast<char>(b);
    // Every byte a sentence keeps goes to its text, so the text's length
    // bounds the address and the fields as well. A CR after the fields ends
    // the sentence and is not kept; in the address it is kept like any byte.
    const bool keeps = p.state == nsADDRESS || ((p.state == nsFIELDS || p.state == nsCHECKSUM) && b != cr);
    if (keeps && p.text.size() >= nmeaMaxSentenceLength) {
        p.state = nsERROR;
        return true;
    }
    switch (p.state) {
    case nsADDRESS:
        p.checksum ^= b;
        p.text.push_back(c);
        if (c == ',') {
            OpenField(p);
            p.state = nsFIELDS;
        } else {
            p.address.push_back(c);
        }
        return false;

    case nsFIELDS:
        if (b == cr) {
            p.state = nsEOL;
        } else if (c == '*') {
            p.text.push_back(c);
            p.checksumField = 0;
            p.state = nsCHECKSUM;
        } else {
            p.checksum ^= b;
            p.text.push_back(c);
            if (c == ',') {
                OpenField(p);
            } else {
                p.fields.back().push_back(c);
            }
        }
        return false;

    case nsCHECKSUM:
        if (b == cr) {
            p.state = p.checksum == p.checksumField ? nsEOL : nsERROR;
            return p.state == nsERROR;
        } else {
            p.text.push_back(c);
            // Only upper-case hexadecimal digits map to 0..15; anything else
            // gives a stray value that simply fails the comparison.
            const auto v = static_cast<std::uint8_t>(b <= 0x39 ? b - 0x30 : b - 0x37);
            p.checksumField = static_cast<std::uint8_t>((p.checksumField << 4) | v);
        }
        return false;

    case nsEOL:
        p.state = b == lf ? nsDONE : nsERROR;
        return true;

    default:  // nsIDLE, nsERROR, nsDONE: between sentences
        if (c == '$') {
            p.text.assign(1, '$');
            p.address.clear();
            p.fields.clear();
            p.checksum = 0;
            p.state = nsADDRESS;
        } else {
            p.state = nsIDLE;
        }
        return false;
    }
}

}  // namespace quorvel
