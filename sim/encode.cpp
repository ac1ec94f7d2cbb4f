/*
 * Builds the simulated logger's output: checksummed NMEA sentences and fixed-size binary records.
 * The sentence builders assemble a body and pass it to NmeaSentence for framing. The record
 * encoders convert each field to an unsigned integer and let PutBig place it at a fixed offset.
 */
#include "sim/encode.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "link/commands.h"
#include "link/gpstime.h"
#include "link/zone.h"

namespace quorvel::sim {

namespace {

constexpr double unitsPerDegree = 2147483648.0 / 180.0;

// Most significant byte first, filled from the end: 0x0102 in two bytes gives 01 02. Bits above
// the given width are dropped.
void PutBig(std::uint8_t* out, std::uint32_t value, int bytes) noexcept {
    for (int i = bytes - 1; i >= 0; --i) {
        out[i] = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
}

}  // namespace

std::uint8_t NmeaChecksum(std::string_view body) noexcept {
    std::uint8_t sum = 0;
    for (const char c : body) sum ^= static_cast<std::uint8_t>(c);
    return sum;
}

std::string NmeaSentence(std::string_view body) {
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", NmeaChecksum(body));
    std::string s;
    s.reserve(body.size() + 6);
    s += '$';
    s += body;
    s += tail;
    return s;
}

std::string ZdaSentence(CalTime t) {
    std::tm f{};
    // A time that cannot be broken down is sent as 00:00:00 on day 00, month 01, 1900.
    if (!BreakDownUtcTm(t, f)) f = std::tm{};
    char body[64];
    std::snprintf(body, sizeof body, "GPZDA,%02d%02d%02d.00,%02d,%02d,%04d,00,00", f.tm_hour, f.tm_min,
                  f.tm_sec, f.tm_mday, f.tm_mon + 1, f.tm_year + 1900);
    return NmeaSentence(body);
}

std::string IdentSentence(const LoggerIdentity& id) {
    std::string body = "PMLR,IDGPS,";
    body += id.level;
    body += ',';
    body += id.type;
    body += ',';
    body += id.bank;
    body += ',';
    body += id.serial;
    body += ',';
    body += id.firmware;
    body += ',';
    body += id.typeSuffix;
    return NmeaSentence(body);
}

std::optional<std::size_t> MatchCommand(std::string_view line) noexcept {
    for (std::size_t i = 0; i < mlrCommands.size(); ++i) {
        if (line == mlrCommands[i]) return i;
    }
    return std::nullopt;
}

std::uint32_t EncodeLoggerTime(CalTime t) noexcept {
    // The unsigned casts wrap modulo 2^32: one second before the base gives 0xFFFFFFFF.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(t - gpsTimeBase));
}

std::uint32_t EncodeAngle(double degrees) noexcept {
    if (!std::isfinite(degrees)) return 0;
    degrees = std::remainder(degrees, 360.0);  // to [-180, 180]
    // 64 bits are needed because 180 degrees is 2^31 units, one more than a signed 32-bit integer
    // holds. -90 gives 0xC0000000.
    const auto units = static_cast<std::int64_t>(std::llround(degrees * unitsPerDegree));
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(units));
}

double AngleFromUnits(std::uint32_t units) noexcept {
    const double x = static_cast<double>(units) / unitsPerDegree;
    return x > 180.0 ? x - 360.0 : x;
}

std::uint32_t EncodeAltitude(double metres) noexcept {
    if (!(metres > 0.0)) return 0;  // also NaN
    const double tenths = std::round(metres * 10.0);
    // Compared as a double before the cast, since converting a value too large for the integer
    // type is undefined. Infinity ends here too.
    if (tenths >= static_cast<double>(maxAltitudeTenths)) return maxAltitudeTenths;
    return static_cast<std::uint32_t>(tenths);
}

TrackRecord EncodeTrackRecord(const MlrTrackPoint& point) noexcept {
    TrackRecord r{};
    // Only the low 16 bits fit, so point 65537 is sent as 1.
    PutBig(&r[0], point.number & 0xFFFFu, 2);
    PutBig(&r[2], EncodeLoggerTime(point.time), 4);
    PutBig(&r[6], EncodeAngle(point.latitude), 4);
    PutBig(&r[10], EncodeAngle(point.longitude), 4);
    PutBig(&r[14], EncodeAltitude(point.altitude), 3);
    r[17] = point.startFlag ? 0x01 : 0x00;
    return r;
}

WayRecord EncodeWayRecord(const MlrWayPoint& point) noexcept {
    WayRecord r{};
    // A name of six characters fills the field and leaves no zero byte after it.
    for (std::size_t i = 0; i < 6 && i < point.name.size(); ++i) {
        r[i] = static_cast<std::uint8_t>(point.name[i]);
    }
    PutBig(&r[6], EncodeLoggerTime(point.time), 4);
    PutBig(&r[10], EncodeAngle(point.latitude), 4);
    PutBig(&r[14], EncodeAngle(point.longitude), 4);
    PutBig(&r[18], EncodeAltitude(point.altitude), 3);
    return r;
}

}  // namespace quorvel::sim
