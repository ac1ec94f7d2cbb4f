// Parsing and formatting of list text, and the exact lookups.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "list_test_support.h"
#include "lists/lists.h"

namespace quorvel {
namespace {

using Rows3 = std::vector<std::array<std::string, 3>>;

// One input text and the rows it must parse to. The name is used only in failure messages.
struct ParseCase {
    const char* name;
    // Held as a std::string because one case contains a NUL byte: its seven bytes are given with
    // an explicit length, which a plain C string would cut off at the NUL.
    std::string text;
    Rows3 rows;
};

TEST(ListText, ParsesLinesIntoRowsByPosition) {
    // Longer than a 256-byte line buffer, so a reader that cut lines at such a size would give an
    // extra row and fail the case.
    const std::string longName(300, 'n');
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
        {"a long line stays one row", "x\t1\t" + longName + "\r\ny\r\n", {{"x", "1", longName}, {"y", "", ""}}},
        {"CR inside a line is content", "a\rb\tc\r\r\n", {{"a\rb", "c\r", ""}}},
        {"8-bit bytes and NUL pass through", std::string("\xe9\t\0x\t\xff\n", 7), {{"\xe9", std::string("\0x", 2), "\xff"}}},
    };
    // Every case has at least one row, even the text without bytes. A final line end closes the
    // last row and does not open another: "a\r\nb\r\n" is two rows, not three.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseListText<3>(c.text), c.rows);
    }
}

TEST(ListText, FourColumnsTakeFourFields) {
    // The template argument sets the row width. The fifth field "note" is dropped from the first
    // line, and the second line, with two fields only, is filled up with empty cells.
    const auto rows = ParseListText<4>("01\t2026/07/14\t10:00:00\t17:30:00\tnote\r\n02\t2026/07/15\r\n");
    // Fatal, because the next lines index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::array<std::string, 4>{"01", "2026/07/14", "10:00:00", "17:30:00"}));
    EXPECT_EQ(rows[1], (std::array<std::string, 4>{"02", "2026/07/15", "", ""}));
}

TEST(ListText, FormatsEveryRowWithTabsAndCrLf) {
    // Three columns always give two tabs, so a blank row is "\t\t\r\n" and the empty cells around
    // "x" keep their places.
    EXPECT_TRUE(test::SameBytes("a\tb\tc\r\n\t\t\r\n\tx\t\r\n",
                                FormatListText<3>({{"a", "b", "c"}, {"", "", ""}, {"", "x", ""}})));
    // The inner braces are one row of four empty cells, hence three tabs; the empty list below has
    // no row and gives no bytes at all.
    EXPECT_TRUE(test::SameBytes("\t\t\t\r\n", FormatListText<4>({{}})));
    EXPECT_TRUE(test::SameBytes("", FormatListText<3>({})));
}

// A cell holding a field or line separator must not shift fields or split
// rows once written and read back.
TEST(ListText, SeparatorsInCellsAreWrittenAsBlanks) {
    const Rows3 rows = {{"a\tb", "c\rd", "e\nf"}, {"\r\n", "\t\t", "last\r"}, {"next", "1", "2"}};
    const std::string text = FormatListText<3>(rows);
    // Each separator character turns into one blank of its own, so "\r\n" in a cell becomes two
    // blanks and cell lengths stay the same.
    EXPECT_TRUE(test::SameBytes("a b\tc d\te f\r\n  \t  \tlast \r\nnext\t1\t2\r\n", text));
    const Rows3 back = ParseListText<3>(text);
    // Still three rows of three cells. The replaced separators do not come back, so such cells
    // change on their first trip through the file.
    EXPECT_EQ(back, (Rows3{{"a b", "c d", "e f"}, {"  ", "  ", "last "}, {"next", "1", "2"}}));
}

TEST(ListText, FormattedRowsReadBackUnchanged) {
    // A list without rows is left out on purpose of this table's rule: it formats to no bytes, and
    // no bytes parse as one blank row.
    const std::vector<Rows3> lists = {
        {{"", "", ""}},
        {{"", "", ""}, {"", "", ""}},
        {{"SN1", "007", "Jane"}, {"", "", ""}, {" SN2 ", "", "  "}},
        {{std::string(500, 'q'), "1", std::string(1000, 'r')}},
    };
    for (const auto& rows : lists) {
        SCOPED_TRACE(rows.size());
        // Whole rows are compared, so blanks around " SN2 " and the cell of two blanks must
        // survive as well.
        EXPECT_EQ(ParseListText<3>(FormatListText<3>(rows)), rows);
    }
}

// Rows for the lookups by serial number (column 0), which give the id (column 1) or the names
// (column 2). They include a repeated serial, a blank row, empty cells and a serial ending in a
// blank.
class LoggerLookup : public ::testing::Test {
protected:
    void SetUp() override {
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
    // "A1B2" stands in the first and the fifth row; "007" shows that the search stops at the
    // first, where the later row would give "099".
    EXPECT_EQ(list.FindCompetitorId("A1B2"), "007");
    EXPECT_EQ(list.FindCompetitorNames("A1B2"), "Jane Doe");
    EXPECT_EQ(list.FindCompetitorId("sp "), "003");
}

TEST_F(LoggerLookup, NearMissesAreNotFound) {
    // Case, blanks before, after or inside, and a mere prefix each make a different serial. "sp"
    // misses although "sp " is in the list.
    for (const char* serial : {"a1b2", "A1B2 ", " A1B2", "A1B", "sp", "SN 9", "nothing"}) {
        SCOPED_TRACE(serial);
        // Not found is nullopt, which callers can tell from the empty text of a row whose cell is
        // empty.
        EXPECT_EQ(list.FindCompetitorId(serial), std::nullopt);
        EXPECT_EQ(list.FindCompetitorNames(serial), std::nullopt);
    }
}

TEST_F(LoggerLookup, FoundRowWithEmptyCellGivesEmptyText) {
    // The row exists, so the answer holds a value even though its text is empty.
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
    list.rows = {
        {"01", "2026/07/14", "10:00:00", "17:30:00"},
        {"02", "2026/07/15", " 9:15:00", ""},
        {"02", "2026/07/16", "11:00:00", "16:00:00"},
    };
    EXPECT_EQ(list.FindTaskDate("02"), "2026/07/15");
    EXPECT_EQ(list.FindTaskStart("02"), " 9:15:00");
    // The first "02" row decides even with an empty finish; the search does not go on to the
    // second one for "16:00:00".
    EXPECT_EQ(list.FindTaskFinish("02"), std::optional<std::string>(""));
    EXPECT_EQ(list.FindTaskFinish("01"), "17:30:00");
    // Task numbers are compared as text, so "2" is not "02". The empty key finds nothing here
    // because this list has no blank row.
    for (const char* task : {"2", "02 ", " 02", "03", ""}) {
        SCOPED_TRACE(task);
        EXPECT_EQ(list.FindTaskDate(task), std::nullopt);
        EXPECT_EQ(list.FindTaskStart(task), std::nullopt);
        EXPECT_EQ(list.FindTaskFinish(task), std::nullopt);
    }
}

}  // namespace
}  // namespace quorvel
