// Arbitrary line noise into the sentence receiver: it must never fail, and
// what it reports must stay consistent byte by byte.
#include <cstddef>
#include <cstdint>

#include "fuzz/check.h"
#include "link/nmea.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using enum quorvel::NmeaState;
    quorvel::TNmeaPacket packet;
    bool endedLast = false;
    for (std::size_t i = 0; i < size; ++i) {
        const bool ended = quorvel::NmeaPutChar(packet, data[i]);
        FUZZ_CHECK(packet.state >= nsIDLE && packet.state <= nsDONE);
        if (ended) {
            // One report per sentence: the byte after an ended sentence
            // always leaves the ended state.
            FUZZ_CHECK(!endedLast);
            FUZZ_CHECK(packet.state == nsDONE || packet.state == nsERROR);
            FUZZ_CHECK(!packet.text.empty() && packet.text.front() == '$');
            // Fields past the count read as empty, never out of range.
            FUZZ_CHECK(packet.Field(static_cast<int>(packet.fields.size()) + 1).empty());
            FUZZ_CHECK(packet.Field(0).empty());
        } else {
            FUZZ_CHECK(packet.state != nsDONE && packet.state != nsERROR);
        }
        endedLast = ended;
    }
    return 0;
}
