// Download copies read back: the records field by field, whole copies into
// the log they came from, and damaged or foreign files refused at their line.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "fileio/fileio.h"
#include "flightlog/igcparse.h"
#include "flightlog/igcread.h"
#include "flightlog/igcrecords.h"
#include "flightlog/utctime.h"
#include "sample_flight.h"
#include "support/files.h"
#include "support/igc_write.h"

namespace quorvel::test {
namespace {

// Writes the sample flight as IGC text and reads it back, checking single records with
// ParseBRecord and IgcCalTime and whole files with ReadDownloadCopy. CopyText gives the intact
// copy; the damage rows change it through Edit, Insert, Remove and Joined and expect a refusal
// with a line and a reason. This name must agree with that copy: serial number 012345 from
// SampleFlight and 08:07:09 on 2026-03-15 from transferTime. The rows hold fixed line numbers, so
// a change to SampleFlight or to the records written means going through them again.
constexpr std::string_view copyName = "MLR-012345-20260315-080709.igc";

// The range runs from the first to the last track point, so the events at 23:50:00 and 00:20:00
// fall outside it. The empty braces leave the pilot unnamed, which a download copy needs: a row
// below has a named pilot refused. A failed write is an EXPECT because gtest's ASSERT macros
// return void and do not compile in a function that returns a string.
std::string CopyText(const TMlrLogData& log, CalTime now = transferTime) {
    std::ostringstream out;
    EXPECT_TRUE(WriteIgcAt(out, log, {}, log.trackPoints.front().time, log.trackPoints.back().time, now));
    return out.str();
}

// The B lines of a text with their line ends.
std::string FixLinesOf(const std::string& text) {
    std::string fixes;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline takes off the LF but leaves the CR in the line, so adding the LF alone restores
        // the file's CR LF.
        if (line.starts_with('B')) fixes += line + "\n";
    }
    return fixes;
}

TEST(IgcParse, EveryFixTheWriterGivesReadsBackToTheSameRecord) {
    // The edges of the logger's angles and altitudes: each written, read and
    // written again is the same record.
    const double angles[] = {0.0,      -0.0000001, 0.0000001,   45.5,        -7.25, 89.9999999,   -90.0,
                             99.99999, 100.0,      123.4567891, 179.9999999, 180.0, -179.9999999, 46.5123483};
    // 99999 is the highest altitude a record can hold, so 123456.7 is written as 99999 and must
    // read back as that.
    const double altitudes[] = {0.0, 0.9, 1234.9, 99998.99, 99999.0, 123456.7};
    const UtcFields noon{2026, 3, 14, 12, 34, 56};
    for (const double latitude : angles) {
        for (const double longitude : angles) {
            for (const double altitude : altitudes) {
                MlrPoint point;
                point.latitude = latitude;
                point.longitude = longitude;
                point.altitude = altitude;
                const std::string record = FormatBRecord(point, noon);
                SCOPED_TRACE(record);
                const auto parsed = ParseBRecord(record);
                // The message is evaluated only when the check fails. On a good parse the variant
                // holds no string, and std::get would throw.
                ASSERT_TRUE(std::holds_alternative<IgcFix>(parsed)) << std::get<std::string>(parsed);
                const IgcFix& fix = std::get<IgcFix>(parsed);
                EXPECT_EQ(fix.clock, (IgcClock{12, 34, 56}));
                // Compares the text instead of the numbers, since writing has already cut the
                // angle to thousandths of a minute. A parsed value that came out a hair too small
                // would be truncated once more and show here as a last digit one lower.
                EXPECT_EQ(FormatBRecord(fix.point, noon), record);
                // 1/60000 of a degree is a thousandth of a minute, the last digit of the record.
                // Truncation loses less than one such step, so the bound is strict.
                EXPECT_LT(std::fabs(fix.point.latitude - latitude), 1.0 / 60000);
            }
        }
    }
}

TEST(IgcParse, RefusesEveryRecordTheWriterCannotGive) {
    // Variations of the valid record B1234564530000N00715000WA0123401234. Where a row has the
    // right length, its fault lies in the value of a field, so a check of length and digits alone
    // would let several of them pass.
    const char* const bad[] = {
        "B1234564530000N00715000WA0123401234 ",  // longer
        "B1234564530000N00715000WA012340123",    // shorter
        "B2434564530000N00715000WA0123401234",   // hour 24
        "B1260564530000N00715000WA0123401234",   // minute 60
        "B1234564560000N00715000WA0123401234",   // 60 minutes
        "B1234564530000X00715000WA0123401234",   // hemisphere
        "B1234564530000N00715000XA0123401234",   //
        "B1234564530000N18100000WA0123401234",   // past 180 degrees
        "B1234564530000N18000001WA0123401234",   //
        "B12345609930000N00715000WA0123401234",  // three latitude digits below 100
        "B1234564530000N00715000WV0123401234",   // not valid
        "B1234564530000N00715000WA0123401235",   // two altitudes
        "B1234564530000N00715000WA-012301234",   // a sign
        "B12345645300+0N00715000WA0123401234",   //
    };
    for (const char* record : bad) {
        SCOPED_TRACE(record);
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseBRecord(record)));
    }
}

// The two digits give one candidate year per century, and the one closest to nearYear wins: near
// 2026, 75 becomes 2075 (49 years off, against 51 for 1975). 76 is 50 years from both 1976 and
// 2076, and the tie goes to the earlier year.
TEST(IgcParse, TwoDigitYearsTakeTheCenturyNearestTheTransfer) {
    struct Case {
        IgcDate date;
        int nearYear;
        int year;  // 0: no such day
    };
    // The century is settled before the day is checked. 29 February 00 near 2026 is in 2000, a
    // leap year, but near 2080 it falls in 2100, which is none, and must give no time instead of
    // falling back to 2000.
    const Case cases[] = {
        {{15, 3, 26}, 2026, 2026}, {{31, 12, 99}, 2000, 1999}, {{1, 1, 0}, 1999, 2000},
        {{1, 1, 76}, 2026, 1976},  {{1, 1, 75}, 2026, 2075},   {{29, 2, 0}, 2026, 2000},
        {{29, 2, 1}, 2026, 0},     {{31, 4, 26}, 2026, 0},     {{29, 2, 0}, 2080, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.date.day) + "/" + std::to_string(c.date.month) + "/" +
                     std::to_string(c.date.year) + " near " + std::to_string(c.nearYear));
        const std::optional<CalTime> t = IgcCalTime(c.date, {1, 2, 3}, c.nearYear);
        ASSERT_EQ(t.has_value(), c.year != 0);
        // Rows with year 0 end here; the check above has already shown that they gave no time.
        if (!t) continue;
        const std::optional<UtcFields> utc = BreakDownUtc(*t);
        ASSERT_TRUE(utc);
        EXPECT_EQ(utc->year, c.year);
        EXPECT_EQ(utc->month, c.date.month);
        EXPECT_EQ(utc->day, c.date.day);
        // 01:02:03 is 3600 + 120 + 3 seconds.
        EXPECT_EQ(utc->hour * 3600 + utc->minute * 60 + utc->second, 3723);
    }
}

TEST(ReadDownloadCopy, RebuildsTheLogTheCopyWasWrittenFrom) {
    const TMlrLogData live = SampleFlight();
    const CopyReading reading = ReadDownloadCopy(copyName, CopyText(live));
    // Stops the test on a refusal, since reading.copy is dereferenced next.
    ASSERT_TRUE(reading) << reading.refusal.Text();
    const ReopenedCopy& copy = *reading.copy;
    EXPECT_FALSE(copy.partial);
    EXPECT_EQ(copy.header.transferTime, transferTime);
    EXPECT_EQ(copy.header.logger, LoggerOf(live));
    EXPECT_EQ(LoggerOf(copy.log), LoggerOf(live));
    EXPECT_TRUE(copy.log.trackComplete);
    ASSERT_EQ(copy.log.trackPoints.size(), live.trackPoints.size());
    // Compares times and START flags. Positions lose digits in the file, so the next test compares
    // them as record text.
    for (std::size_t i = 0; i < live.trackPoints.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copy.log.trackPoints[i].time, live.trackPoints[i].time);
        EXPECT_EQ(copy.log.trackPoints[i].startFlag, live.trackPoints[i].startFlag);
    }
    // The same segments; only the event before the track is not in the copy,
    // so the first segment counts one event less and the next ones follow.
    ASSERT_EQ(copy.log.segments.size(), live.segments.size());
    for (std::size_t i = 0; i < live.segments.size(); ++i) {
        SCOPED_TRACE(i);
        TLogSegment expected = live.segments[i];
        TLogSegment actual = copy.log.segments[i];
        // The live counts are 2, 2, 1 and 0, the first including the event at 23:50:00. With the
        // counts set to zero on both sides, the comparison still covers start, finish, blind,
        // recorded and points.
        expected.events = actual.events = 0;
        EXPECT_EQ(actual, expected);
    }
    // Events inside the track; the one before it and the one after are left out.
    ASSERT_EQ(copy.log.wayPoints.size(), live.wayPoints.size() - 2);
    // Index i + 1 skips the live event before the track: of six events, numbers 1 to 4 must come
    // back.
    for (std::size_t i = 0; i < copy.log.wayPoints.size(); ++i)
        EXPECT_EQ(copy.log.wayPoints[i].time, live.wayPoints[i + 1].time);
}

TEST(ReadDownloadCopy, TheFixesOfTheReopenedLogAreTheLiveOnes) {
    const TMlrLogData live = SampleFlight();
    const std::string text = CopyText(live);
    const CopyReading reading = ReadDownloadCopy(copyName, text);
    ASSERT_TRUE(reading) << reading.refusal.Text();
    std::string liveFixes;
    std::string copyFixes;
    // WholeTrack gives an optional; it is dereferenced unchecked here because the sample flight
    // has track points.
    ForEachFix(live, *WholeTrack(live), [&](std::string_view line) { liveFixes += line; });
    ForEachFix(reading.copy->log, *WholeTrack(reading.copy->log),
               [&](std::string_view line) { copyFixes += line; });
    // Reopened log, live log and file text must agree. The comparison with the file keeps the
    // first two from being equal in the same wrong way.
    EXPECT_EQ(copyFixes, liveFixes);
    // Each B line of the file, CR LF and all, pilot events' too.
    EXPECT_EQ(liveFixes, FixLinesOf(text));
}

TEST(ForEachFix, GivesTheBRecordsOfAnyRangeAsTheFileHoldsThem) {
    const TMlrLogData log = SampleFlight();
    // In turn: a range that starts between two points and crosses midnight; one after the last
    // point, where only the event at 00:20:00 lies; one that reaches far past both ends; and a
    // single second that holds both a point and an event.
    const IgcRange ranges[] = {{On14(23, 59, 15), On15(0, 0, 10)},
                               {On15(0, 11, 0), On15(0, 30, 0)},
                               {march14, march15 * 2},
                               {On15(0, 0, 20), On15(0, 0, 20)}};
    for (const IgcRange& range : ranges) {
        SCOPED_TRACE(std::to_string(range.from) + "-" + std::to_string(range.to));
        std::ostringstream file;
        // The pilot fields are filled in here, unlike in CopyText, to show that they change no B
        // record.
        ASSERT_TRUE(WriteIgcAt(file, log, {"012", "03", "Pilot One"}, range.from, range.to, transferTime));
        std::string fixes;
        ForEachFix(log, range, [&](std::string_view line) { fixes += line; });
        EXPECT_EQ(fixes, FixLinesOf(file.str()));
    }
}

TEST(ReadDownloadCopy, APartialCopyIsAnIncompleteTrack) {
    TempFolder folder;
    const TMlrLogData live = SampleFlight();
    const IgcSaveResult saved = SavePartialCopy(live, transferTime, folder.Path());
    ASSERT_TRUE(saved.Saved());
    // Reads the file under the name SavePartialCopy reported, so the name and the content are
    // tested together.
    const CopyReading reading = ReadDownloadCopyFile(folder.Path() / Utf8Path(saved.fileName));
    ASSERT_TRUE(reading) << reading.refusal.Text();
    EXPECT_TRUE(reading.copy->partial);
    EXPECT_FALSE(reading.copy->log.trackComplete);
    // Partial says that the download is not complete, not that points were dropped in saving: all
    // 11 come back.
    EXPECT_EQ(reading.copy->log.trackPoints.size(), live.trackPoints.size());
}

// Splits at CR LF and leaves a lone CR or LF inside its line. The text must end with CR LF, as the
// intact copy does, because the loop counts on find to succeed for the last line too.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// The inverse of Lines: for a text that ends with CR LF, splitting and joining gives the same
// bytes, so an edit changes nothing but its own line.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// One fault per row, in the sample flight's copy (lines 1-19 the header,
// 20-49 the body, 50 the G record).
struct DamageCase {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    std::string (*damage)(const std::string& copy);
    // Counted from 1. 0 stands for a refusal that belongs to no line, such as a wrong file name.
    std::size_t line;
    const char* reason;  // a part of the reason
    // Rows that leave this out are read under the right name, so the name cannot be what gets them
    // refused.
    std::string_view fileName = copyName;
};

// The line is counted from 1 and must exist. Line numbers after it stay the same.
std::string Edit(const std::string& copy, std::size_t line, const std::string& text) {
    std::vector<std::string> lines = Lines(copy);
    lines[line - 1] = text;
    return Joined(lines);
}
// The new text takes the given number and the old line there moves down by one, so inserting at 50
// puts the record in front of G.
std::string Insert(const std::string& copy, std::size_t line, const std::string& text) {
    std::vector<std::string> lines = Lines(copy);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line - 1), text);
    return Joined(lines);
}
// The next line moves up into the gap, which is why a missing record is reported at the number it
// had.
std::string Remove(const std::string& copy, std::size_t line) {
    std::vector<std::string> lines = Lines(copy);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line - 1));
    return Joined(lines);
}
std::size_t Offset(const std::string& copy, std::size_t line) {
    std::size_t pos = 0;
    for (std::size_t n = 1; n < line; ++n) pos = copy.find("\r\n", pos) + 2;
    return pos;
}

const DamageCase damageCases[] = {
    {"a line cut in the middle", [](const std::string& c) { return c.substr(0, Offset(c, 34) + 20); }, 34,
     "cut off"},
    {"the G record without its line end", [](const std::string& c) { return c.substr(0, c.size() - 2); }, 50,
     "cut off"},
    {"cut at a line's end", [](const std::string& c) { return c.substr(0, Offset(c, 40)); }, 40,
     "without its G record"},
    {"cut inside the header", [](const std::string& c) { return c.substr(0, Offset(c, 8)); }, 8,
     "ends inside the header"},
    {"an empty file", [](const std::string&) { return std::string(); }, 1, "empty"},
    {"a letter in a B record",
     [](const std::string& c) { return Edit(c, 34, "B0000044637500N0075x500EA0165001650"); }, 34,
     "bad B record"},
    {"sixty minutes of latitude",
     [](const std::string& c) { return Edit(c, 45, "B0000300060000S00007500WA0001200012"); }, 45,
     "bad latitude"},
    {"two altitudes", [](const std::string& c) { return Edit(c, 49, "B0010403352500S15112187EA0004500046"); },
     49, "bad altitude"},
    {"a B record of another length",
     [](const std::string& c) { return Edit(c, 49, "B0010403352500S15112187EA00045000451"); }, 49,
     "bad B record"},
    {"a run's end without GDC", [](const std::string& c) { return Remove(c, 30); }, 30, "without its GDC"},
    {"a GDC where no run ends", [](const std::string& c) { return Insert(c, 46, "E000035GDC"); }, 46,
     "no track run ends"},
    {"an E record without its B record", [](const std::string& c) { return Remove(c, 36); }, 36,
     "B record of line 35"},
    {"a B record at another time than its E record",
     [](const std::string& c) { return Edit(c, 27, "B2359114633750N00746875EA0155001550"); }, 27,
     "time differs"},
    {"an E record of another code", [](const std::string& c) { return Edit(c, 26, "E235910XYZ"); }, 26,
     "code"},
    {"a record of another kind", [](const std::string& c) { return Insert(c, 25, "HFXXXOTHER:1"); }, 25,
     "not a record"},
    {"an event after the last point",
     [](const std::string& c) {
         // The inner call puts the E record at 50 and moves G to 51; the outer one then puts the B
         // record between them. The event needs both records, or it would be refused for the
         // missing one instead of for its time, 5 s after the last point.
         return Insert(Insert(c, 50, "E001045PEV"), 51, "B0010453352500S15112187EA0004500045");
     },
     50, "after the last track point"},
    {"a line after the G record", [](const std::string& c) { return c + "X\r\n"; }, 51,
     "follows the G record"},
    {"the date in force repeated",
     [](const std::string& c) { return Edit(c, 32, "LVSKFDTETRACKDATE:140326"); }, 32, "repeats"},
    {"a track date dating nothing",
     [](const std::string& c) { return Insert(c, 50, "LVSKFDTETRACKDATE:160326"); }, 50,
     "no record of its day"},
    {"a day the calendar lacks", [](const std::string& c) { return Edit(c, 32, "LVSKFDTETRACKDATE:310426"); },
     32, "no day"},
    {"a last point before an earlier one",
     [](const std::string& c) {
         // Both records of the last point move to 00:00:34, so they still agree with each other.
         // What is wrong is their order, as an earlier point is at 00:00:35.
         return Edit(Edit(c, 48, "E000034GDC"), 49, "B0000343352500S15112187EA0004500045");
     },
     46, "not what Quorvel writes"},
    {"line ends of LF alone",
     [](const std::string& c) {
         // Built by hand, because Joined would put the CR back.
         std::string t;
         for (const std::string& line : Lines(c)) t += line + "\n";
         return t;
     },
     1, "LF without CR"},
    {"a CR inside a line", [](const std::string& c) { return Edit(c, 6, "HFRFWFIRMWAREVERSION:2.\r41"); }, 6,
     "CR stands inside"},
    {"another program's file",
     [](const std::string&) {
         // A complete file with header, fix and G record, read under a valid copy name, so that
         // the header has to be what gives it away.
         return std::string(
             "AXGDFLIGHT123\r\nHFDTE150326\r\nHFPLTPILOTINCHARGE:Ann\r\n"
             "B0000044637500N00752500EA0165001650\r\nGABCDEF\r\n");
     },
     1, "header line"},
    {"another program's name",
     [](const std::string& c) { return Edit(c, 13, "LVSKSTSNDATATRANSFERSOFTWARENAME:ELSE"); }, 13,
     "header line"},
    {"a pilot named", [](const std::string& c) { return Edit(c, 4, "HSPLTPILOT:Ann Example"); }, 4,
     "names no pilot"},
    {"another logger in the A record",
     [](const std::string& c) { return Edit(c, 1, "AXXXXXXMLR TRK 71,012346"); }, 1, "logger differs"},
    {"another transfer time than the name's",
     [](const std::string& c) { return Edit(c, 16, "LVSKSTSTDATATRANSFERTIME:080710"); }, 16,
     "differs from the name"},
    {"a bad flight date", [](const std::string& c) { return Edit(c, 2, "HFDTE140300X"); }, 2, "not a date"},
    {"no track point",
     [](const std::string& c) {
         std::vector<std::string> lines = Lines(c);
         lines.erase(lines.begin() + 19, lines.end() - 1);
         return Joined(lines);
     },
     20, "no track point"},
    {"renamed", [](const std::string& c) { return c; }, 0, "name is not a download copy", "flight.igc"},
    {"named after another logger", [](const std::string& c) { return c; }, 0, "not the one of this logger",
     "MLR-012346-20260315-080709.igc"},
    {"named after another second", [](const std::string& c) { return c; }, 16, "differs from the name",
     "MLR-012345-20260315-080710.igc"},
};

TEST(ReadDownloadCopy, RefusesADamagedOrForeignFileAtItsLine) {
    const std::string copy = CopyText(SampleFlight());
    // If the intact copy were refused, the rows below would prove nothing about their own fault.
    ASSERT_TRUE(ReadDownloadCopy(copyName, copy)) << "the undamaged copy must read";
    for (const DamageCase& c : damageCases) {
        SCOPED_TRACE(c.what);
        const CopyReading reading = ReadDownloadCopy(c.fileName, c.damage(copy));
        // A row that reads without a refusal ends the whole test, while a wrong line or reason
        // lets the remaining rows run.
        ASSERT_FALSE(reading);
        EXPECT_EQ(reading.refusal.line, c.line) << reading.refusal.Text();
        // Looks for a part of the reason, so the wording around it can change without touching the
        // table.
        EXPECT_NE(reading.refusal.reason.find(c.reason), std::string::npos) << reading.refusal.Text();
    }
}

TEST(ReadDownloadCopy, AFileThatCannotBeReadIsRefusedWithTheCause) {
    TempFolder folder;
    // The folder is empty but the name is a valid one, so the refusal comes from opening the file
    // and not from the name check.
    const CopyReading reading = ReadDownloadCopyFile(folder.Path() / std::string(copyName));
    ASSERT_FALSE(reading);
    EXPECT_EQ(reading.refusal.line, 0u);
    EXPECT_NE(reading.refusal.reason.find("cannot be read"), std::string::npos) << reading.refusal.reason;
}

}  // namespace
}  // namespace quorvel::test
