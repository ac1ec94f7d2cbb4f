#include "flightlog/igcparse.h"

#include <chrono>

namespace quorvel {

namespace {

// The value of text when it is all digits (and not empty).
std::optional<int> Digits(std::string_view text) noexcept {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// One coordinate: degrees of degreeWidth digits, five digits of thousandths
// of minutes, the hemisphere letter.
std::optional<double> Coordinate(std::string_view text, std::size_t degreeWidth, char positive,
                                 char negative) noexcept {
    const std::optional<int> degrees = Digits(text.substr(0, degreeWidth));
    const std::optional<int> thousandths = Digits(text.substr(degreeWidth, 5));
    const char hemisphere = text[degreeWidth + 5];
    if (!degrees || !thousandths || (hemisphere != positive && hemisphere != negative)) return std::nullopt;
    // The writer pads to the width only below 100; three digits of latitude
    // are a value of 100 or more, written without a leading zero.
    if (degreeWidth == 3 && positive == 'N' && *degrees < 100) return std::nullopt;
    // The logger's angles run to 180 degrees exactly, both ways.
    if (*thousandths >= 60000 || *degrees > 180 || (*degrees == 180 && *thousandths != 0))
        return std::nullopt;
    // The middle of the thousandth: truncated again it gives the same digits,
    // with a margin far wider than the rounding of the sums.
    const double magnitude = *degrees + (*thousandths + 0.5) / 60000.0;
    return hemisphere == positive ? magnitude : -magnitude;
}

}  // namespace

std::optional<IgcDate> ParseIgcDate(std::string_view text) noexcept {
    if (text.size() != 6) return std::nullopt;
    const auto day = Digits(text.substr(0, 2));
    const auto month = Digits(text.substr(2, 2));
    const auto year = Digits(text.substr(4, 2));
    if (!day || !month || !year || *day < 1 || *day > 31 || *month < 1 || *month > 12) return std::nullopt;
    return IgcDate{*day, *month, *year};
}

std::optional<IgcClock> ParseIgcClock(std::string_view text) noexcept {
    if (text.size() != 6) return std::nullopt;
    const auto hour = Digits(text.substr(0, 2));
    const auto minute = Digits(text.substr(2, 2));
    const auto second = Digits(text.substr(4, 2));
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return IgcClock{*hour, *minute, *second};
}

std::variant<IgcFix, std::string> ParseBRecord(std::string_view line) {
    // B hhmmss DDmmmmmN DDDmmmmmE A aaaaa aaaaa, latitude degrees 2 or 3 wide.
    constexpr std::size_t shortLength = 35;
    if (line.size() != shortLength && line.size() != shortLength + 1) return std::string("wrong length");
    const std::size_t latitudeWidth = line.size() - shortLength + 2;
    IgcFix fix;
    const std::optional<IgcClock> clock = ParseIgcClock(line.substr(1, 6));
    if (!clock) return std::string("bad time of day");
    fix.clock = *clock;
    std::string_view rest = line.substr(7);
    const std::optional<double> latitude = Coordinate(rest, latitudeWidth, 'N', 'S');
    if (!latitude) return std::string("bad latitude");
    rest.remove_prefix(latitudeWidth + 6);
    const std::optional<double> longitude = Coordinate(rest, 3, 'E', 'W');
    if (!longitude) return std::string("bad longitude");
    rest.remove_prefix(9);
    if (rest[0] != 'A') return std::string("validity is not A");
    const std::optional<int> pressure = Digits(rest.substr(1, 5));
    const std::optional<int> gnss = Digits(rest.substr(6, 5));
    // The writer fills both fields with the one altitude.
    if (!pressure || !gnss || *pressure != *gnss) return std::string("bad altitude");
    fix.point.latitude = *latitude;
    fix.point.longitude = *longitude;
    fix.point.altitude = *gnss;
    return fix;
}

std::optional<IgcEvent> ParseERecord(std::string_view line) noexcept {
    if (line.size() != 10 || line[0] != 'E') return std::nullopt;
    const std::optional<IgcClock> clock = ParseIgcClock(line.substr(1, 6));
    if (!clock) return std::nullopt;
    return IgcEvent{*clock, line.substr(7)};
}

std::optional<CalTime> IgcCalTime(const IgcDate& date, const IgcClock& clock, int nearYear) noexcept {
    using namespace std::chrono;
    // The year of the date's two digits in [nearYear - 50, nearYear + 50).
    const int offset = ((date.year - nearYear % 100) % 100 + 150) % 100 - 50;
    const year_month_day ymd{year{nearYear + offset}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
    if (!ymd.ok()) return std::nullopt;
    const CalTime days = sys_days(ymd).time_since_epoch().count();
    return days * 86400 + clock.Seconds();
}

}  // namespace quorvel
