/*
 * Turns a track check's finding, which holds a kind and bare numbers, into words in the operator's
 * language. FindingWords picks the sentence by kind and joins it from small helpers for clock,
 * date, duration, distance, place and count. What value and other stand for changes with the kind,
 * so a new case must read them in its own way. VerdictLineWords puts a heading made with
 * VerdictWhatWords before each finding and returns the lines as UTF-8.
 */
#include "app/day/findingwords.h"

#include <QCoreApplication>
#include <cstdlib>
#include <ctime>

#include "link/zone.h"

namespace quorvel {

namespace {

// A time that can't be broken down shows as "?", and the rest of the sentence still appears. The
// pattern's result must fit in 40 bytes with its closing zero: strftime returns 0 when it doesn't,
// and the text would be empty.
QString Formatted(CalTime t, bool local, const char* pattern) {
    std::tm fields{};
    long offset = 0;
    if (!(local ? BreakDownLocalTm(t, fields, offset) : BreakDownUtcTm(t, fields)))
        return QStringLiteral("?");
    char text[40];
    return QString::fromLatin1(text,
                               static_cast<qsizetype>(std::strftime(text, sizeof text, pattern, &fields)));
}

QString Clock(CalTime t, bool local) { return Formatted(t, local, "%H:%M:%S"); }
QString Date(CalTime t, bool local) { return Formatted(t, local, "%Y/%m/%d"); }

// Picks the unit by size: 119 gives "119 s", 120 gives "2 min", 125 gives "2 min 5 s" and 3661
// gives "61 min".
QString Duration(std::int64_t seconds) {
    if (seconds < 120) return QCoreApplication::translate("FindingWords", "%1 s").arg(seconds);
    // Under an hour the seconds are a good part of what was missed.
    if (seconds < 3600 && seconds % 60 != 0)
        return QCoreApplication::translate("FindingWords", "%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    // Hours begin only at two: 5400 still shows as "90 min".
    if (seconds < 2 * 3600) return QCoreApplication::translate("FindingWords", "%1 min").arg(seconds / 60);
    // The minutes are padded to two digits and left-over seconds are dropped, so 7530 gives "2 h
    // 05 min".
    return QCoreApplication::translate("FindingWords", "%1 h %2 min")
        .arg(seconds / 3600)
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'));
}

// A negative distance counts as 0.
QString Distance(std::int64_t metres) {
    if (metres < 0) metres = 0;
    if (metres < 1000) return QCoreApplication::translate("FindingWords", "%1 m").arg(metres);
    if (metres < 10000) {
        // Tenths are cut, not rounded, by whole-number division: 1290 m gives 12 tenths and "1.2
        // km", and 9999 m stays at "9.9 km".
        const std::int64_t tenths = metres / 100;
        return QCoreApplication::translate("FindingWords", "%1.%2 km").arg(tenths / 10).arg(tenths % 10);
    }
    return QCoreApplication::translate("FindingWords", "%1 km").arg(metres / 1000);
}

// Starts with a blank so that it can follow the words before it. A segment of 0 or less is left
// out.
QString Where(const Finding& f, bool local) {
    return f.segment > 0 ? QCoreApplication::translate("FindingWords", " at %1 in segment %2")
                               .arg(Clock(f.time, local))
                               .arg(f.segment)
                         : QCoreApplication::translate("FindingWords", " at %1").arg(Clock(f.time, local));
}

// " (times: 3)", " (fastest of 3)": how many more the track holds; what
// is the whole parenthesis with %1 for the count.
QString Times(const Finding& f, const QString& what) { return f.count < 2 ? QString() : what.arg(f.count); }

}  // namespace

// For most point findings the parts run in one order: what happened, where, then how often. Times
// adds the last part only from a count of 2 upwards.
QString FindingWords(const Finding& f, bool local) {
    switch (f.kind) {
    case FindingKind::TimeBackwards:
        return QCoreApplication::translate("FindingWords", "time goes back") + Where(f, local) +
               Times(f, QCoreApplication::translate("FindingWords", " (times: %1)"));
    case FindingKind::TimeRepeated:
        return QCoreApplication::translate("FindingWords", "time repeats") + Where(f, local) +
               Times(f, QCoreApplication::translate("FindingWords", " (times: %1)"));
    // The value is the gap's length in seconds. With 300 and a count of 3 the text starts with
    // "gap of 5 min" and ends with "(longest of 3)".
    case FindingKind::Gap:
        return QCoreApplication::translate("FindingWords", "gap of %1").arg(Duration(f.value)) +
               Where(f, local) + Times(f, QCoreApplication::translate("FindingWords", " (longest of %1)"));
    // The word carries the sign, so the number is shown without it: -12 gives "sink of 12 m/s".
    case FindingKind::VerticalSpeed:
        return (f.value >= 0 ? QCoreApplication::translate("FindingWords", "climb of %1 m/s")
                             : QCoreApplication::translate("FindingWords", "sink of %1 m/s"))
                   .arg(std::llabs(f.value)) +
               Where(f, local) + Times(f, QCoreApplication::translate("FindingWords", " (fastest of %1)"));
    // The value is a distance in metres here, and the time from f.other to f.time is how long the
    // jump took.
    case FindingKind::PositionJump:
        return QCoreApplication::translate("FindingWords", "jump of %1 in %2")
                   .arg(Distance(f.value), Duration(f.time - f.other)) +
               Where(f, local) + Times(f, QCoreApplication::translate("FindingWords", " (fastest of %1)"));
    case FindingKind::ZeroPosition:
        return QCoreApplication::translate("FindingWords", "fix at latitude and longitude 0") +
               Where(f, local) + Times(f, QCoreApplication::translate("FindingWords", " (fixes: %1)"));
    case FindingKind::Altitude:
        return QCoreApplication::translate("FindingWords", "altitude of %1 m").arg(f.value) +
               Where(f, local) + Times(f, QCoreApplication::translate("FindingWords", " (fixes: %1)"));
    // f.time gives the date as recorded and f.other the date proposed in its place, with the value
    // as the weeks between them.
    case FindingKind::WeekRollover:
        return QCoreApplication::translate("FindingWords",
                                           "date %1 is %2 weeks early (GPS week rollover): flown on %3?")
            .arg(Date(f.time, local))
            .arg(f.value)
            .arg(Date(f.other, local));
    case FindingKind::FutureDate:
        return QCoreApplication::translate("FindingWords", "fix dated %1 %2, %3 in the future")
            .arg(Date(f.time, local), Clock(f.time, local), Duration(f.value));
    // f.time and f.other are the two ends of the window. The date is shown for the start only.
    case FindingKind::NoFixInWindow:
        return QCoreApplication::translate("FindingWords", "no fix in the task window %1 %2 to %3")
            .arg(Date(f.time, local), Clock(f.time, local), Clock(f.other, local));
    case FindingKind::FewFixes:
        if (f.value == 0) return QCoreApplication::translate("FindingWords", "no fix");
        return f.value == 1 ? QCoreApplication::translate("FindingWords", "only 1 fix")
                            : QCoreApplication::translate("FindingWords", "only %1 fixes").arg(f.value);
    case FindingKind::SlowRecording:
        return QCoreApplication::translate("FindingWords", "recording interval %1").arg(Duration(f.value));
    case FindingKind::LateFirstFix:
        return QCoreApplication::translate("FindingWords", "first fix at %1, %2 after the task window opened")
            .arg(Clock(f.time, local), Duration(f.value));
    }
    return {};
}

// The names are matched exactly, in lower case. For a task, the 5 characters of "task " are
// skipped, so "task 01" passes on "01". Other text is shown as it came. Sizes are passed along
// because a string_view need not end in a zero.
QString VerdictWhatWords(std::string_view what) {
    if (what == "newest flight") return QCoreApplication::translate("FindingWords", "newest flight");
    if (what == "partial copy") return QCoreApplication::translate("FindingWords", "partial copy");
    if (what.starts_with("task "))
        return QCoreApplication::translate("FindingWords", "task %1")
            .arg(QString::fromUtf8(what.data() + 5, static_cast<qsizetype>(what.size() - 5)));
    return QString::fromUtf8(what.data(), static_cast<qsizetype>(what.size()));
}

// An empty list of findings still yields one line, so the caller gets at least one line for each
// verdict.
std::vector<std::string> VerdictLineWords(const TrackVerdict& verdict, const std::string& what, bool local) {
    const QString shown = VerdictWhatWords(what);
    const QString head = QCoreApplication::translate("FindingWords", "Track check (%1): ").arg(shown);
    std::vector<std::string> lines;
    if (verdict.findings.empty())
        lines.push_back((head + QCoreApplication::translate("FindingWords", "no finding")).toStdString());
    for (const Finding& finding : verdict.findings)
        lines.push_back((head + FindingWords(finding, local)).toStdString());
    return lines;
}

}  // namespace quorvel
