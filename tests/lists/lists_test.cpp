// Parsing and formatting of list text, and the exact lookups.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lists/lists.h"
#include "support/files.h"
#include "support/line_diff.h"

namespace quorvel {
namespace {

using Rows3 = std::vector<std::array<std::string, 3>>;

struct ParseCase {
    const char* name;
    std::string text;
    Rows3 rows;
};

TEST(ListText, ParsesLinesIntoRowsByPosition) {
    const std::string longName(300, 'n');
    // A line feed ends a line and does not open another, so "a\r\nb\r\n" is two rows, yet no bytes
    // at all still give one blank row. One CR before the LF or at the end of the text belongs to
    // the line end: "c\r\r\n" keeps "c\r". The NUL case passes its length, 7, because a string
    // built from the bare literal would stop at the NUL.
    const std::vector<ParseCase> cases = {
        {"no bytes: one blank row", "", {{"", "", ""}}},
        {"one empty line", "\r\n", {{"", "", ""}}},
        {"N CR LF lines give N rows", "a\r\nb\r\n", {{"a", "", ""}, {"b", "", ""}}},
        {"bare LF", "a\tb\tc\nd\te\tf\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"empty lines are blank rows", "\n\r\n\n", {{"", "", ""}, {"", "", ""}, {"", "", ""}}},
        {"last line without a line end", "a\r\nb\tc", {{"a", "", ""}, {"b", "c", ""}}},
        {"CR cut off at the end of the file", "a\r\nb\r", {{"a", "", ""}, {"b", "", ""}}},
        {"two tabs enclose an empty field", "sn\t\tname\r\n", {{"sn", "", "name"}}},
        {"text after the last column's tab ignored", "a\tb\tc\td\te\r\n", {{"a", "b", "c"}}},
        {"a trailing tab leaves nothing behind", "a\tb\tc\t\r\n", {{"a", "b", "c"}}},
        {"only tabs", "\t\t\t\t\n", {{"", "", ""}}},
        {"blanks are kept", " a \t b\t\r\n", {{" a ", " b", ""}}},
        {"a long line stays one row",
         "x\t1\t" + longName + "\r\ny\r\n",
         {{"x", "1", longName}, {"y", "", ""}}},
        {"CR inside a line is content", "a\rb\tc\r\r\n", {{"a\rb", "c\r", ""}}},
        {"8-bit bytes and NUL pass through",
         std::string("\xe9\t\0x\t\xff\n", 7),
         {{"\xe9", std::string("\0x", 2), "\xff"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseListText<3>(c.text), c.rows);
    }
}

TEST(ListText, FourColumnsTakeFourFields) {
    const auto rows = ParseListText<4>("01\t2026/07/14\t10:00:00\t17:30:00\tnote\r\n02\t2026/07/15\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::array<std::string, 4>{"01", "2026/07/14", "10:00:00", "17:30:00"}));
    EXPECT_EQ(rows[1], (std::array<std::string, 4>{"02", "2026/07/15", "", ""}));
}

TEST(ListText, FormatsEveryRowWithTabsAndCrLf) {
    EXPECT_TRUE(test::SameBytes("a\tb\tc\r\n\t\t\r\n\tx\t\r\n",
                                FormatListText<3>({{"a", "b", "c"}, {"", "", ""}, {"", "x", ""}})));
    // The inner braces are one row of four empty cells, so three tabs and a line end; the next
    // call has no rows and writes no bytes.
    EXPECT_TRUE(test::SameBytes("\t\t\t\r\n", FormatListText<4>({{}})));
    EXPECT_TRUE(test::SameBytes("", FormatListText<3>({})));
}

// A cell holding a field or line separator must not shift fields or split
// rows once written and read back.
TEST(ListText, SeparatorsInCellsAreWrittenAsBlanks) {
    // Each separator becomes one blank, so "\r\n" turns into two and cell lengths hold. Left
    // alone, "e\nf" would end its row early and "a\tb" would push "c\rd" into the third column.
    const Rows3 rows = {{"a\tb", "c\rd", "e\nf"}, {"\r\n", "\t\t", "last\r"}, {"next", "1", "2"}};
    const std::string text = FormatListText<3>(rows);
    EXPECT_TRUE(test::SameBytes("a b\tc d\te f\r\n  \t  \tlast \r\nnext\t1\t2\r\n", text));
    const Rows3 back = ParseListText<3>(text);
    EXPECT_EQ(back, (Rows3{{"a b", "c d", "e f"}, {"  ", "  ", "last "}, {"next", "1", "2"}}));
}

TEST(ListText, FormattedRowsReadBackUnchanged) {
    // The lists hold at least one row each: an empty list writes no bytes, and those read back as
    // one blank row. No cell has a separator either, since those do not survive formatting.
    const std::vector<Rows3> lists = {
        {{"", "", ""}},
        {{"", "", ""}, {"", "", ""}},
        {{"SN1", "007", "Jane"}, {"", "", ""}, {" SN2 ", "", "  "}},
        {{std::string(500, 'q'), "1", std::string(1000, 'r')}},
    };
    for (const auto& rows : lists) {
        SCOPED_TRACE(rows.size());
        EXPECT_EQ(ParseListText<3>(FormatListText<3>(rows)), rows);
    }
}

class LoggerLookup : public ::testing::Test {
protected:
    void SetUp() override {
        // A1B2 stands twice with different ids, one row is wholly blank, SN9 lacks the id, SN8 the
        // names, and "sp " ends in a blank that belongs to the serial.
        list.rows = {
            {"A1B2", "007", "Jane Doe"},
            {"", "", ""},
            {"SN9", "", "No Id"},
            {"SN8", "012", ""},
            {"A1B2", "099", "Second Entry"},
            {"sp ", "003", "Trailing Blank"},
        };
    }
    LoggerList list;
};

TEST_F(LoggerLookup, FindsExactSerialFirstRowWins) {
    EXPECT_EQ(list.FindCompetitorId("A1B2"), "007");
    EXPECT_EQ(list.FindCompetitorNames("A1B2"), "Jane Doe");
    EXPECT_EQ(list.FindCompetitorId("sp "), "003");
}

TEST_F(LoggerLookup, NearMissesAreNotFound) {
    // The serials differ from a stored one by letter case, an outer or inner blank, or a missing
    // character; the last is simply absent. "sp" fails because the stored serial is "sp ": neither
    // side is trimmed.
    for (const char* serial : {"a1b2", "A1B2 ", " A1B2", "A1B", "sp", "SN 9", "nothing"}) {
        SCOPED_TRACE(serial);
        EXPECT_EQ(list.FindCompetitorId(serial), std::nullopt);
        EXPECT_EQ(list.FindCompetitorNames(serial), std::nullopt);
    }
}

TEST_F(LoggerLookup, FoundRowWithEmptyCellGivesEmptyText) {
    // An empty optional means no such row; an optional holding empty text means the row exists and
    // its cell is blank. The two must stay distinct.
    EXPECT_EQ(list.FindCompetitorId("SN9"), std::optional<std::string>(""));
    EXPECT_EQ(list.FindCompetitorNames("SN9"), "No Id");
    EXPECT_EQ(list.FindCompetitorNames("SN8"), std::optional<std::string>(""));
}

// A blank row is a row like any other: an empty serial finds it.
TEST_F(LoggerLookup, EmptySerialFindsTheBlankRow) {
    EXPECT_EQ(list.FindCompetitorId(""), std::optional<std::string>(""));
}

TEST(TaskLookup, GivesTheFirstTaskWindowCells) {
    TaskList list;
    // Task 02 stands twice with different cells. Its first row has no finish, and the lookup must
    // give that empty text instead of going on to 16:00:00 in the second; the blank before 9:15:00
    // is kept too.
    list.rows = {
        {"01", "2026/07/14", "10:00:00", "17:30:00"},
        {"02", "2026/07/15", " 9:15:00", ""},
        {"02", "2026/07/16", "11:00:00", "16:00:00"},
    };
    EXPECT_EQ(list.FindTaskDate("02"), "2026/07/15");
    EXPECT_EQ(list.FindTaskStart("02"), " 9:15:00");
    EXPECT_EQ(list.FindTaskFinish("02"), std::optional<std::string>(""));
    EXPECT_EQ(list.FindTaskFinish("01"), "17:30:00");
    // Task numbers compare as text, so "2" is not "02". The empty text finds nothing here because
    // no row has an empty first cell.
    for (const char* task : {"2", "02 ", " 02", "03", ""}) {
        SCOPED_TRACE(task);
        EXPECT_EQ(list.FindTaskDate(task), std::nullopt);
        EXPECT_EQ(list.FindTaskStart(task), std::nullopt);
        EXPECT_EQ(list.FindTaskFinish(task), std::nullopt);
    }
}

// Whether a text is UTF-8 decides how the window shows a list and stores
// what is typed into it; the bytes themselves are never changed.
TEST(ListEncoding, ValidUtf8AsAWholeOrElse8Bit) {
    // Overlong forms spend more bytes than the value needs: C0 AF carries the bits of 2F, a plain
    // slash. F4 8F BF BF decodes to 10FFFF, the highest value allowed, and F4 90 80 80 to 110000,
    // one past it. Some literals are split since a hex escape would take in a following A, 1 or a
    // as more digits.
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"no bytes", "", true},
        {"ASCII", "A100\t007\tAnn\r\n", true},
        {"NUL", std::string("a\0b", 3), true},
        {"two-byte", "M\xC3\xBCller", true},
        {"three-byte, byte order mark",
         "\xEF\xBB\xBF"
         "A1",
         true},
        {"four-byte, the last code point", "\xF4\x8F\xBF\xBF", true},
        {"Western 8-bit", "M\xFCller", false},
        {"one valid name, one 8-bit", "J\xC3\xBCrgen\r\nM\xFCller\r\n", false},
        {"lone continuation byte", "\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"overlong four-byte", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut off at the end", "ab\xC3", false},
        {"cut off before ASCII",
         "\xE2\x82"
         "a",
         false},
        {"F5 and above", "\xF5\x80\x80\x80", false},
        {"FF", "\xFF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.utf8);
        EXPECT_EQ(DetectEncoding(c.bytes), c.utf8 ? TextEncoding::Utf8 : TextEncoding::EightBit);
    }
    // Every lone byte: only ASCII is UTF-8 by itself.
    for (int byte = 0; byte < 256; ++byte) {
        // From 80 up, a byte is a continuation without a lead, a lead without its continuation, or
        // never valid.
        EXPECT_EQ(IsValidUtf8(std::string(1, static_cast<char>(byte))), byte < 0x80) << byte;
    }
}

// The whole file decides, and a list that cannot be read starts over as
// UTF-8; the rows keep the file's bytes either way.
TEST(ListEncoding, LoadingDecidesFromTheWholeFile) {
    test::TempFolder folder;
    const std::string eightBit = "A100\t007\tM\xFCller\r\nB200\t008\tBob\r\n";
    test::WriteFile(folder.Path() / loggersFileName, eightBit);
    LoggerList list;
    ASSERT_FALSE(LoadLoggers(list, folder.Path()));
    EXPECT_EQ(list.encoding, TextEncoding::EightBit);
    EXPECT_EQ(list.FindCompetitorNames("A100"), "M\xFCller");
    ASSERT_FALSE(SaveLoggers(list, folder.Path()));
    EXPECT_TRUE(test::SameBytes(eightBit, test::ReadFile(folder.Path() / loggersFileName)));

    test::WriteFile(folder.Path() / loggersFileName, "A100\t007\tM\xC3\xBCller\r\n");
    ASSERT_FALSE(LoadLoggers(list, folder.Path()));
    EXPECT_EQ(list.encoding, TextEncoding::Utf8);

    // Going back to the 8-bit file first puts EightBit in the list; without it the last check
    // would pass on the Utf8 left by the previous load, even if a failed load never reset it.
    test::WriteFile(folder.Path() / loggersFileName, eightBit);
    ASSERT_FALSE(LoadLoggers(list, folder.Path()));
    std::filesystem::remove(folder.Path() / loggersFileName);
    EXPECT_EQ(LoadLoggers(list, folder.Path()), std::errc::no_such_file_or_directory);
    EXPECT_EQ(list.encoding, TextEncoding::Utf8);
}

}  // namespace
}  // namespace quorvel
