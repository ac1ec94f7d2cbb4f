/*
 * Compares two texts and renders their difference for a test failure message. SameBytes decides on
 * plain byte equality and only on a mismatch calls UnifiedLineDiff. That splits both texts into
 * lines, fills a table of common subsequence lengths, walks it into marked rows and prints the
 * rows near a change. Lines are compared raw and made visible only when printed.
 */
#include "support/line_diff.h"

#include <algorithm>
#include <vector>

namespace quorvel::test {

namespace {

// Lines keep their terminators, so "a\r\n" and "a\n" differ.
std::vector<std::string> SplitKeepingEnds(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        // A last line without a newline runs to the end of the text: "a\nb" gives "a\n" and "b".
        // Empty text gives no lines.
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return lines;
}

// Line ends, tabs and 8-bit bytes made visible, so that a diff shows what
// really differs.
std::string Visible(const std::string& line) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char ch : line) {
        // Unsigned, since a negative char would give a negative index into hex. Byte 0xE9 picks
        // hex[14] and hex[9] and shows as \xE9.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (c < 0x20 || c >= 0x7F) {
            shown += "\\x";
            shown += hex[c >> 4];
            shown += hex[c & 15];
        } else
            shown.push_back(ch);
    }
    return shown;
}

}  // namespace

std::string UnifiedLineDiff(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = SplitKeepingEnds(expected);
    const std::vector<std::string> b = SplitKeepingEnds(actual);
    // Longest common subsequence table; golden files are small.
    std::vector<std::vector<int>> lcs(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    // lcs[i][j] is the common length of a from i and b from j. It needs row i + 1 and column j +
    // 1, so filling runs backwards from the extra zero row and column.
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);

    struct Row {
        char mark;
        std::string text;
    };
    std::vector<Row> rows;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // Equal lines become context; otherwise the step keeps the longer common rest. A tie
        // removes first, so "x" changed to "y" prints -x before +y.
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            rows.push_back({' ', a[i++]});
            ++j;
        } else if (i < a.size() && (j == b.size() || lcs[i + 1][j] >= lcs[i][j + 1])) {
            rows.push_back({'-', a[i++]});
        } else {
            rows.push_back({'+', b[j++]});
        }
    }

    // Print changed rows with three rows of context around them.
    constexpr std::size_t context = 3;
    std::string out = "--- expected\n+++ actual\n";
    std::size_t lastShown = 0;
    bool any = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        bool near = false;
        // A change in row 10 shows rows 7 to 13, clipped to the list; the test on r keeps the
        // unsigned subtraction from wrapping.
        for (std::size_t k = (r >= context ? r - context : 0); k < std::min(rows.size(), r + context + 1);
             ++k)
            near = near || rows[k].mark != ' ';
        if (!near) continue;
        // A new hunk starts only where rows were skipped: after row 5, row 9 gets a separator and
        // row 6 does not.
        if (any && r > lastShown + 1) out += "@@\n";
        if (!any) out += "@@\n";
        out += rows[r].mark;
        out += Visible(rows[r].text);
        out += '\n';
        lastShown = r;
        any = true;
    }
    return out;
}

::testing::AssertionResult SameBytes(std::string_view expected, std::string_view actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "bytes differ (" << expected.size() << " expected, " << actual.size() << " actual):\n"
           << UnifiedLineDiff(std::string(expected), std::string(actual));
}

}  // namespace quorvel::test
