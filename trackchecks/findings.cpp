// The findings in the operator's words, with times in the zone the program
// shows its other times in.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "link/zone.h"
#include "trackchecks/trackchecks.h"

namespace quorvel {

namespace {

// Gives "?" for a time that cannot be broken down, so a finding with a bad time still has a
// readable text. The result has to fit the 40 characters below, because strftime returns 0 when it
// does not and the text is then empty.
std::string Formatted(CalTime t, bool local, const char* pattern) {
    std::tm fields{};
    long offset = 0;
    if (!(local ? BreakDownLocalTm(t, fields, offset) : BreakDownUtcTm(t, fields))) return "?";
    char text[40];
    return std::string(text, std::strftime(text, sizeof text, pattern, &fields));
}

std::string Clock(CalTime t, bool local) { return Formatted(t, local, "%H:%M:%S"); }
std::string Date(CalTime t, bool local) { return Formatted(t, local, "%Y/%m/%d"); }

// Leaves out the segment when it is 0, the mark for a finding that belongs to none.
std::string Where(const Finding& f, bool local) {
    std::string text = " at " + Clock(f.time, local);
    if (f.segment > 0) text += " in segment " + std::to_string(f.segment);
    return text;
}

// " (3 times)", " (fastest of 3)": how many more the track holds.
std::string Times(const Finding& f, const char* what) {
    if (f.count < 2) return {};
    return std::string(" (") + what + std::to_string(f.count) + ")";
}

std::string Plural(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// Cuts off what it does not show and never rounds up. Anything below 120 s, a negative value
// included, is given in plain seconds.
std::string DurationText(std::int64_t seconds) {
    if (seconds < 120) return std::to_string(seconds) + " s";
    // Under an hour the seconds are a good part of what was missed.
    if (seconds < 3600 && seconds % 60 != 0)
        return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
    // Reached by whole minutes under an hour (240 gives "4 min") and by everything from one to two
    // hours, where the seconds are dropped: 3660 gives "61 min".
    if (seconds < 2 * 3600) return std::to_string(seconds / 60) + " min";
    char text[40];
    // The minutes are padded to two digits, so 7260 gives "2 h 01 min".
    std::snprintf(text, sizeof text, "%lld h %02lld min", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60));
    return text;
}

std::string DistanceText(double metres) {
    // Written as a negated comparison so that NaN becomes 0 as well; converting NaN to an integer
    // below would be undefined.
    if (!(metres >= 0)) metres = 0;
    if (metres < 1000) return std::to_string(static_cast<long long>(metres)) + " m";
    if (metres < 10000) {
        // Counts whole tenths of a kilometre in integers, because printing with one decimal would
        // round: 5,570 m gives 55 tenths and "5.5 km", not "5.6 km".
        const auto tenths = static_cast<long long>(metres / 100);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " km";
    }
    return std::to_string(static_cast<long long>(metres / 1000)) + " km";
}

std::string DescribeFinding(const Finding& f, bool local) {
    // The meaning of value and other depends on the kind: seconds for a gap, signed m/s for a
    // climb or sink, metres for a jump, weeks for a rollover. A new kind needs its own case here,
    // or its text is empty.
    switch (f.kind) {
    case FindingKind::TimeBackwards:
        return "time goes back" + Where(f, local) + Times(f, "times: ");
    case FindingKind::TimeRepeated:
        return "time repeats" + Where(f, local) + Times(f, "times: ");
    case FindingKind::Gap:
        return "gap of " + DurationText(f.value) + Where(f, local) + Times(f, "longest of ");
    case FindingKind::VerticalSpeed:
        // The sign picks the word, so the number is printed without it.
        return std::string(f.value >= 0 ? "climb" : "sink") + " of " + std::to_string(std::llabs(f.value)) +
               " m/s" + Where(f, local) + Times(f, "fastest of ");
    case FindingKind::PositionJump:
        // For a jump, other is the time of the fix before it, so the difference is how long the
        // step took.
        return "jump of " + DistanceText(static_cast<double>(f.value)) + " in " +
               DurationText(f.time - f.other) + Where(f, local) + Times(f, "fastest of ");
    case FindingKind::ZeroPosition:
        return "fix at latitude and longitude 0" + Where(f, local) + Times(f, "fixes: ");
    case FindingKind::Altitude:
        return "altitude of " + std::to_string(f.value) + " m" + Where(f, local) + Times(f, "fixes: ");
    case FindingKind::WeekRollover:
        return "date " + Date(f.time, local) + " is " + std::to_string(f.value) +
               " weeks early (GPS week rollover): flown on " + Date(f.other, local) + "?";
    case FindingKind::FutureDate:
        return "fix dated " + Date(f.time, local) + " " + Clock(f.time, local) + ", " +
               DurationText(f.value) + " in the future";
    case FindingKind::NoFixInWindow:
        return "no fix in the task window " + Date(f.time, local) + " " + Clock(f.time, local) + " to " +
               Clock(f.other, local);
    case FindingKind::FewFixes:
        return f.value == 0 ? std::string("no fix") : "only " + Plural(f.value, "fix", "fixes");
    case FindingKind::SlowRecording:
        return "recording interval " + DurationText(f.value);
    case FindingKind::LateFirstFix:
        return "first fix at " + Clock(f.time, local) + ", " + DurationText(f.value) +
               " after the task window opened";
    }
    // Reached only when kind holds none of the listed values.
    return {};
}

std::vector<std::string> TrackVerdict::Texts(bool local) const {
    std::vector<std::string> texts;
    for (const Finding& f : findings) texts.push_back(DescribeFinding(f, local));
    return texts;
}

// Uses UTC whatever zone the operator sees, so the ledger's text does not depend on that setting.
std::string TrackVerdict::LedgerText() const {
    std::string text;
    for (const Finding& f : findings) {
        if (!text.empty()) text += ';';
        text += DescribeFinding(f, false);
    }
    return text;
}

}  // namespace quorvel
