#pragma once
// The records of IGC files this program wrote, read back field by field: the
// exact inverse of igcrecords.h. A record is taken only in the form the
// writer gives it; anything else is refused with what is wrong, never read
// leniently.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "link/records.h"

namespace quorvel {

// A UTC date as the files hold it: day, month and year modulo 100.
struct IgcDate {
    int day = 0;
    int month = 0;
    int year = 0;  // 0 to 99

    bool operator==(const IgcDate&) const = default;
};

// A UTC time of day as the files hold it.
struct IgcClock {
    int hour = 0;
    int minute = 0;
    int second = 0;

    int Seconds() const noexcept { return hour * 3600 + minute * 60 + second; }
    bool operator==(const IgcClock&) const = default;
};

// "ddmmyy": digits only, a month from 1 to 12 and a day from 1 to 31 (the
// calendar checks the day once the century is known).
std::optional<IgcDate> ParseIgcDate(std::string_view text) noexcept;
// "hhmmss": digits only, 00:00:00 to 23:59:59.
std::optional<IgcClock> ParseIgcClock(std::string_view text) noexcept;

// A B record's position, with the time of day it carries. The coordinates
// are the middle of the thousandth of a minute the record names, so that
// writing them again gives the same digits.
struct IgcFix {
    IgcClock clock;
    MlrPoint point;  // time left 0: the record carries no date
};

// The B record as PutBRecord writes it: the clock, latitude degrees (two
// digits, or three from 100 to 180, as the logger's angles reach), longitude
// degrees (three digits, at most 180), thousandths of minutes below 60000,
// the hemispheres, validity "A", and the same altitude twice, 0 to 99999.
// Otherwise the reason.
std::variant<IgcFix, std::string> ParseBRecord(std::string_view line);

// An E record as PutERecord writes it: the clock and a three-letter code.
struct IgcEvent {
    IgcClock clock;
    std::string_view code;
};
std::optional<IgcEvent> ParseERecord(std::string_view line) noexcept;

// The calendar time of a date and a clock, the year taken as the one of the
// century that lies nearest to `nearYear` (at most 50 years before it, less
// than 50 after). Nothing for a day the month does not have in that year.
std::optional<CalTime> IgcCalTime(const IgcDate& date, const IgcClock& clock, int nearYear) noexcept;

}  // namespace quorvel
