/*
 * Turns points, events and dates into the characters of IGC records. Each Put function writes at
 * the given position and returns the one after its last character, so calls chain in field order.
 * None of them checks the room left or adds a terminator; the caller provides a large enough
 * buffer. Coordinates and altitudes are truncated to integers first, and the numbers then go
 * through PutZeroPadded, which has short paths for the usual widths. The Format functions run the
 * same code on a local buffer.
 */
#include "flightlog/igcrecords.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace quorvel {

namespace {

// One coordinate's degrees, thousandths of minutes and hemisphere letter.
char* PutCoordinate(char* out, double value, int degreeWidth, char positive, char negative) noexcept {
    const double magnitude = std::fabs(value);
    const std::int64_t degrees = TruncateTowardZero(magnitude);
    // 47.25 leaves 0.25, which gives 15000. Truncating keeps a fraction of 0.999999 at 59999,
    // where rounding would give 60000, a full degree.
    const std::int64_t thousandths = TruncateTowardZero((magnitude - static_cast<double>(degrees)) * 60000.0);
    out = PutZeroPadded(out, degrees, degreeWidth);
    out = PutZeroPadded(out, thousandths, 5);
    *out++ = value >= 0.0 ? positive : negative;
    return out;
}

char* PutClock(char* out, const UtcFields& utc) noexcept {
    out = PutZeroPadded(out, utc.hour, 2);
    out = PutZeroPadded(out, utc.minute, 2);
    return PutZeroPadded(out, utc.second, 2);
}

}  // namespace

std::int64_t TruncateTowardZero(double v) noexcept {
    // 2^63 is exact in a double; every double below it converts safely.
    constexpr double limit = 9223372036854775808.0;
    // NaN compares false with both limits and would otherwise reach the cast.
    if (std::isnan(v)) return 0;
    // 2^63 itself does not fit, hence >=; -2^63 does, hence < below.
    if (v >= limit) return std::numeric_limits<std::int64_t>::max();
    if (v < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);  // the conversion truncates toward zero
}

namespace {

// "00" to "99", so that two digits cost one lookup.
constexpr auto digitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// value must be below 100, the end of the table.
inline char* PutPair(char* out, unsigned value) noexcept {
    std::memcpy(out, digitPairs.data() + 2 * value, 2);
    return out + 2;
}

char* PutAnyWidth(char* out, std::int64_t value, int width) noexcept {
    // The longest int64 magnitude has 19 digits. They are stored lowest first and copied out
    // backwards.
    char digits[20];
    int count = 0;
    // Work on the negative side, which holds every int64 value.
    std::int64_t rest = value < 0 ? value : -value;
    do {
        // The remainder is zero or negative here: -47 % 10 is -7, and '0' + 7 is '7'. The do loop
        // gives 0 its one digit.
        digits[count++] = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    // The sign uses up one place of the width: -5 in width 3 is "-05".
    if (value < 0) {
        *out++ = '-';
        --width;
    }
    for (int pad = width - count; pad > 0; --pad) *out++ = '0';
    while (count > 0) *out++ = digits[--count];
    return out;
}

}  // namespace

char* PutZeroPadded(char* out, std::int64_t value, int width) noexcept {
    // The widths of the records, with values that fill them exactly: every
    // field of a sound record.
    if (value >= 0) {
        // Exact for the values used below, all under 100000.
        const auto v = static_cast<unsigned>(value);
        if (width == 2 && value < 100) return PutPair(out, v);
        if (width == 3 && value < 1000) {
            *out++ = static_cast<char>('0' + v / 100);
            return PutPair(out, v % 100);
        }
        // 12345 is written as 1, 23 and 45.
        if (width == 5 && value < 100000) {
            *out++ = static_cast<char>('0' + v / 10000);
            out = PutPair(out, v / 100 % 100);
            return PutPair(out, v % 100);
        }
    }
    // Negative values and those too large for the width end here and are never cut.
    return PutAnyWidth(out, value, width);
}

char* PutBRecord(char* out, const MlrPoint& point, const UtcFields& utc) noexcept {
    *out++ = 'B';
    out = PutClock(out, utc);
    out = PutCoordinate(out, point.latitude, 2, 'N', 'S');
    out = PutCoordinate(out, point.longitude, 3, 'E', 'W');
    *out++ = 'A';
    std::int64_t altitude = TruncateTowardZero(point.altitude);
    if (altitude >= igcMaxAltitude) altitude = igcMaxAltitude;
    out = PutZeroPadded(out, altitude, 5);
    return PutZeroPadded(out, altitude, 5);
}

char* PutERecord(char* out, const UtcFields& utc, std::string_view code) noexcept {
    *out++ = 'E';
    out = PutClock(out, utc);
    for (char c : code) *out++ = c;
    return out;
}

char* PutTrackDate(char* out, const UtcFields& date) noexcept {
    constexpr std::string_view tag = "LVSKFDTETRACKDATE:";
    for (char c : tag) *out++ = c;
    out = PutZeroPadded(out, date.day, 2);
    out = PutZeroPadded(out, date.month, 2);
    return PutZeroPadded(out, date.year % 100, 2);
}

std::string FormatBRecord(const MlrPoint& point, const UtcFields& utc) {
    char text[igcRecordCapacity];
    return std::string(text, PutBRecord(text, point, utc));
}

std::string FormatERecord(const UtcFields& utc, std::string_view code) {
    char text[igcRecordCapacity];
    // Eight characters of code at most, so the record takes no more than 15 of the buffer.
    return std::string(text, PutERecord(text, utc, code.substr(0, 8)));
}

}  // namespace quorvel
