// The ledger's pieces: SHA-256 from the system's library, ISO 8601 times,
// CSV fields, and journal lines, which a reader takes only whole and exactly
// as a writer makes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger/csv.h"
#include "ledger/journal.h"
#include "ledger/record.h"
#include "ledger/sha256.h"

namespace quorvel::test {
namespace {

// The two short digests and the million below are the well-known test values for SHA-256, so the
// wrapper is checked against the standard and not against itself.
TEST(Sha256, KnownDigests) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // In pieces, the same as whole.
    Sha256 pieces;
    pieces.Add("a");
    // An empty piece in the middle must leave the running hash as it was.
    pieces.Add("");
    pieces.Add("bc");
    EXPECT_EQ(pieces.HexDigest(), Sha256Hex("abc"));
    // A million bytes is exactly 15625 blocks of 64, so the padding needs a further block of its
    // own, a case the three bytes of "abc" do not reach.
    const std::string million(1000000, 'a');
    EXPECT_EQ(Sha256Hex(million), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(IsoTimes, WrittenAndReadBack) {
    EXPECT_EQ(IsoUtc(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(IsoUtc(1781518502), "2026-06-15T10:15:02Z");
    EXPECT_EQ(IsoUtc(4102444800), "2100-01-01T00:00:00Z");  // past 2038
    // 4102444799 is the last second of 2099, and 951782400 is midnight on 29 February 2000, a leap
    // day in a century year.
    for (const CalTime t : {CalTime{0}, CalTime{1781518502}, CalTime{4102444799}, CalTime{951782400}}) {
        EXPECT_EQ(ParseIsoUtc(IsoUtc(t)), t);
    }
    // The reader is strict about more than length: "2026-6-15T10:15:02ZZ" has the right 20
    // characters but a one-digit month. A missing Z, a blank for the T, 30 February, hour 24 and a
    // letter among the digits are refused as well.
    for (const char* bad : {"", "2026-06-15T10:15:02", "2026-06-15 10:15:02Z", "2026-02-30T10:15:02Z",
                            "2026-06-15T24:00:00Z", "2026-6-15T10:15:02ZZ", "2026-06-15T10:15:0aZ"}) {
        EXPECT_FALSE(ParseIsoUtc(bad)) << bad;
    }
}

TEST(Csv, FieldsAreQuotedWhereNeeded) {
    // In these rows a comma or a quote brings on quoting, while blanks at the ends, semicolons,
    // leading zeros and UTF-8 bytes go out as they are. A field of one quote becomes four: the
    // outer pair, and the quote itself doubled.
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"", ""},
        {"007", "007"},
        {"Jos\xC3\xA9 M\xC3\xBCller", "Jos\xC3\xA9 M\xC3\xBCller"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"gap;climb", "gap;climb"},
        {" blank ", " blank "},
        {"\"", "\"\"\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::string line;
        AppendCsvField(line, c.field);
        EXPECT_EQ(line, c.written);
        const auto back = ParseCsvLine(line);
        ASSERT_TRUE(back);
        // For the empty field the line is empty too, and it must read back as one empty field, not
        // as no fields.
        EXPECT_EQ(*back, std::vector<std::string>{c.field});
    }
    // The comma at the end opens a fourth field, which is empty.
    EXPECT_EQ(ParseCsvLine("a,,\"b,c\","), (std::vector<std::string>{"a", "", "b,c", ""}));
    // Refused in turn: a quote left open, a quote inside a bare field, text after a closing quote,
    // a bare CR, and an LF even within quotes.
    for (const char* bad : {"\"open", "a\"b", "\"a\"b", "a\r", "\"a\nb\""})
        EXPECT_FALSE(ParseCsvLine(bad)) << bad;
}

// Values are picked to strain the line format: the pilot holds a comma, quotes and UTF-8, the
// checks hold a semicolon, and the numbers are text so that "007" keeps its zeros. The note stays
// unset, which leaves the last column empty.
LedgerRecord Sample() {
    LedgerRecord r;
    r.timeUtc = "2026-06-15T10:15:02Z";
    r.station = "desk-1";
    r.program = "quorvel";
    r.port = "/dev/ttyUSB0";
    r.loggerSerial = "012345";
    r.loggerType = "MLR Q20 B";
    r.firmware = "2.14";
    r.competitorId = "007";
    r.pilot = "Jos\xC3\xA9, \"Pepe\" M\xC3\xBCller";
    r.kind = LedgerKind::Save;
    r.task = "03";
    r.version = "2";
    r.file = "007T03V2_Jos\xC3\xA9_M\xC3\xBCller.igc";
    r.bytes = "12345";
    r.sha256 = std::string(64, 'a');
    r.fixes = "600";
    r.firstFixUtc = "2026-06-15T11:00:00Z";
    r.lastFixUtc = "2026-06-15T11:19:58Z";
    r.fixesSha256 = std::string(64, 'b');
    r.source = "MLR-012345-20260615-101500.igc";
    r.checks = "gap of 4 min at 11:06:38 in segment 1;only 40 fixes";
    return r;
}

TEST(JournalLines, ARecordComesBackAsItWent) {
    const std::string line = FormatJournalLine(Sample());
    ASSERT_TRUE(line.ends_with("\r\n"));
    // The first LF found is also the last character, so one record takes exactly one line.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    // ParseJournalLine takes the line without its CR LF, so the two bytes come off first. The view
    // stays good because line outlives it.
    const auto back = ParseJournalLine(std::string_view(line).substr(0, line.size() - 2));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Sample());
}

// What a field cannot hold in a line becomes a blank, and bytes that are not
// UTF-8 are read as the Western code page: the journal is UTF-8 throughout.
TEST(JournalLines, FieldsAreCleanedOnTheWayIn) {
    LedgerRecord r = Sample();
    r.note = "two\r\nlines\tand a tab";
    // A lone 0xE9 at the end of the text is not valid UTF-8, which sends the field down the code
    // page path, where it is U+00E9.
    r.pilot = "Jos\xE9";
    const std::string line = FormatJournalLine(r);
    const auto back = ParseJournalLine(std::string_view(line).substr(0, line.size() - 2));
    ASSERT_TRUE(back);
    // CR and LF become a blank apiece, so two blanks stand between the words, and the tab gives
    // one more.
    EXPECT_EQ(back->note, "two  lines and a tab");
    EXPECT_EQ(back->pilot, "Jos\xC3\xA9");
}

TEST(JournalLines, OnlyAWholeWriterLineIsTaken) {
    const std::string good = FormatJournalLine(Sample());
    const std::string text = good.substr(0, good.size() - 2);
    std::string unquoted = text;
    // The time is the first 20 characters of the line. In quotes it is the same field to a CSV
    // reader, yet the line is refused because a writer would have left the quotes out.
    unquoted.replace(0, 20, "\"2026-06-15T10:15:02Z\"");
    const struct {
        const char* what;
        std::string line;
    } cases[] = {
        {"cut at the end", text.substr(0, text.size() - 1)},
        {"cut in the middle", text.substr(0, text.size() / 2)},
        {"a byte changed",
         [&] {
             std::string s = text;
             // Flipping the lowest bit leaves the length of the line as it was, so a length test
             // would not notice this change.
             s[30] ^= 1;
             return s;
         }()},
        {"no check", text.substr(0, text.rfind(','))},
        {"quoted where no quote is needed", unquoted},
        {"a field more", "x," + text},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ParseJournalLine(c.line));
    }
}

TEST(JournalLines, AReaderSkipsTheUnfinishedLastLine) {
    const std::string line = FormatJournalLine(Sample());
    LedgerRecord second = Sample();
    // A different version tells the two records apart, so the checks below show which lines were
    // taken.
    second.version = "3";
    const std::string next = FormatJournalLine(second);
    // A writer killed in the middle of its line, and the line end a later
    // writer puts after it.
    const JournalText torn = ReadJournalText(line + next.substr(0, 40));
    // Without a line end the 40 bytes count as unfinished, not as damaged, since their writer may
    // still be at work.
    EXPECT_EQ(torn.records, std::vector<LedgerRecord>{Sample()});
    EXPECT_TRUE(torn.unfinished);
    EXPECT_EQ(torn.damaged, 0u);
    const JournalText ended = ReadJournalText(line + next.substr(0, 40) + "\r\n" + next + "\n\r\n");
    EXPECT_EQ(ended.records, (std::vector<LedgerRecord>{Sample(), second}));
    // Once a line end follows the same 40 bytes they are a complete line that does not parse,
    // hence one damaged. The blank lines at the end add nothing to the count, and the good line
    // after the fragment is still read.
    EXPECT_EQ(ended.damaged, 1u);
    EXPECT_FALSE(ended.unfinished);
    // A line cut just before its LF is still unfinished.
    EXPECT_TRUE(ReadJournalText(line.substr(0, line.size() - 1)).records.empty());
}

TEST(Records, KindsAndColumns) {
    for (const LedgerKind kind : {LedgerKind::Copy, LedgerKind::Partial, LedgerKind::Save, LedgerKind::Mark})
        EXPECT_EQ(ParseKind(KindText(kind)), kind);
    // Kind texts are matched with their case, so a capital letter makes the word unknown.
    EXPECT_FALSE(ParseKind("Save"));
    EXPECT_EQ(ledgerColumnNames.front(), "time_utc");
    // Positions are pinned along with names, because a row is a plain list whose meaning hangs on
    // the order of its columns.
    EXPECT_EQ(ledgerColumnNames[9], "kind");
    EXPECT_EQ(ledgerColumnNames.back(), "note");
    EXPECT_EQ(FromRow(ToRow(Sample())), Sample());
}

}  // namespace
}  // namespace quorvel::test
