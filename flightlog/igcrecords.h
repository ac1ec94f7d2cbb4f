#pragma once
// Text of the IGC body records, formatted into a caller's buffer. The writer
// calls these once per record of a file that can hold millions of them, so
// they format digits by hand instead of going through printf; the results
// are exactly those of the printf patterns quoted below.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "flightlog/utctime.h"
#include "link/records.h"

namespace quorvel {

// Room for the longest record, the line end included.
inline constexpr std::size_t igcRecordCapacity = 200;

inline constexpr std::int64_t igcMaxAltitude = 99999;

inline constexpr std::string_view igcPilotEvent = "PEV";
inline constexpr std::string_view igcTrackRunStart = "GCN";
inline constexpr std::string_view igcTrackRunEnd = "GDC";

// The integer part of v, truncated toward zero. A value beyond the 64-bit
// range saturates and NaN gives 0, where a plain cast would be undefined.
std::int64_t TruncateTowardZero(double v) noexcept;

// Like printf("%0*lld", width, value): at least `width` characters, a minus
// sign first and zeros after it.
char* PutZeroPadded(char* out, std::int64_t value, int width) noexcept;

// "B%02d%02d%02d%02d%05ld%c%03d%05ld%c%c%05d%05d": time of day, latitude
// degrees, thousandths of minutes and N/S, longitude likewise with E/W,
// validity 'A', then the altitude (capped at 99999) twice.
char* PutBRecord(char* out, const MlrPoint& point, const UtcFields& utc) noexcept;

// "E%02d%02d%02d%s": time of day and a three-letter code.
char* PutERecord(char* out, const UtcFields& utc, std::string_view code) noexcept;

// "LVSKFDTETRACKDATE:%02d%02d%02d": day, month and year modulo 100.
char* PutTrackDate(char* out, const UtcFields& date) noexcept;

// The same records as strings, without a line end.
std::string FormatBRecord(const MlrPoint& point, const UtcFields& utc);
std::string FormatERecord(const UtcFields& utc, std::string_view code);

}  // namespace quorvel
