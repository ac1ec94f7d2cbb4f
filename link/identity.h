#pragma once
// The logger's identification sentence, its answer to the identification
// request, as one record: read here, written by the simulator.
#include <optional>
#include <string>

#include "link/nmea.h"

namespace quorvel {

// $PMLR,IDGPS,01,Q20,1,12345,2.14,B*hh
//  |    |     |  |   | |     |    |
//  |    1     2  3   4 5     6    7   field numbers
//  |    |     |  |   | |     |    typeSuffix
//  |    |     |  |   | |     firmware
//  |    |     |  |   | serial
//  |    |     |  |   bank (not read by the tool)
//  |    |     |  type
//  |    |     level (not read by the tool)
//  |    the sentence kind
//  the address
struct LoggerIdentity {
    std::string level;
    std::string type;
    std::string bank;
    // Exactly as received: a blank more or less makes another logger.
    std::string serial;
    std::string firmware;
    std::string typeSuffix;
};

// The identity an ended sentence carries, or nothing when it is no
// identification. The logger pads type, firmware and suffix with blanks
// (and sometimes control characters): those three come without them. A
// field the sentence lacks reads as empty.
std::optional<LoggerIdentity> ParseLoggerIdentity(const TNmeaPacket& sentence);

}  // namespace quorvel
