#pragma once
// What the simulated logger says at 4800 baud (NMEA sentences) and how it
// lays out the fields of its binary records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "link/identity.h"
#include "link/records.h"
#include "link/wire.h"

namespace quorvel::sim {

// Exclusive-or of the bytes between "$" and "*".
std::uint8_t NmeaChecksum(std::string_view body) noexcept;

// "$" + body + "*HH" + CR LF.
std::string NmeaSentence(std::string_view body);

// "$GPZDA,hhmmss.00,dd,mm,yyyy,00,00*HH" + CR LF for t in UTC.
std::string ZdaSentence(CalTime t);

// The logger the simulator plays unless told otherwise. Level and bank are
// what a logger of this kind plausibly reports.
inline LoggerIdentity DefaultIdentity() { return {"01", "Q20", "1", "12345", "2.14", "B"}; }

// The answer to the identification request, its fields in the order
// link/identity.h shows, + CR LF.
std::string IdentSentence(const LoggerIdentity& id);

// The index into mlrCommands of a received line (CR LF included), when it is
// exactly one of the tool's commands.
std::optional<std::size_t> MatchCommand(std::string_view line) noexcept;

// Calendar time to the logger's unsigned seconds since its time base; times
// outside the 32-bit range wrap, as they would in the logger's counter.
std::uint32_t EncodeLoggerTime(CalTime t) noexcept;

// Degrees to the logger's angle unit (2^31 units per 180 degrees), rounded to
// the nearest unit; negative angles as two's complement.
std::uint32_t EncodeAngle(double degrees) noexcept;

// The value EncodeAngle's units stand for, in degrees within (-180, 180].
double AngleFromUnits(std::uint32_t units) noexcept;

// Metres to tenths of a metre in 24 bits: negative gives 0, too high the
// largest value.
std::uint32_t EncodeAltitude(double metres) noexcept;
inline constexpr std::uint32_t maxAltitudeTenths = (1u << 24) - 1;

using TrackRecord = std::array<std::uint8_t, mlrTrackRecordSize>;
using WayRecord = std::array<std::uint8_t, mlrWayPointRecordSize>;

TrackRecord EncodeTrackRecord(const MlrTrackPoint& point) noexcept;
// The name is cut to six bytes and zero-padded.
WayRecord EncodeWayRecord(const MlrWayPoint& point) noexcept;

}  // namespace quorvel::sim
