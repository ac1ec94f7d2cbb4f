// The progress line fitted to the console it is redrawn on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/console.h"

namespace quorvel::test {
namespace {

TEST(ProgressLine, FitsTheConsoleWithoutWrapping) {
    const std::string status = "Track: 1500 points | pilot events 5 | track points 1500 | 5012 bytes/s";
    const struct {
        const char* what;
        std::string line;
        std::size_t columns;
        std::string fitted;
    } cases[] = {
        {"width unknown", status, 0, status},
        {"room to spare", "short", 80, "short"},
        {"one short of the width", std::string(79, 'x'), 80, std::string(79, 'x')},
        {"as wide as the console", std::string(80, 'x'), 80, std::string(79, 'x')},
        {"a long status", status, 40, status.substr(0, 39)},
        // "é" is two bytes and one column: kept whole or left out whole.
        {"a character of two bytes at the edge", std::string("ab\xc3\xa9") + "cd", 4, "ab\xc3\xa9"},
        {"cut just before it", std::string("abc\xc3\xa9") + "d", 4, "abc"},
        {"one column", "abc", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitToColumns(c.line, c.columns), c.fitted);
    }
}

// A stream that is no console (a file, a pipe, a log) gets the UTF-8 bytes
// as they are, whatever the system.
TEST(ConsoleText, AFileGetsTheUtf8Bytes) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const std::string text = "Competitor: 007\tJos\xc3\xa9 M\xc3\xbcller\n";
    WriteText(file, text);
    WriteText(file, "");
    std::rewind(file);
    std::string back(64, '\0');
    back.resize(std::fread(back.data(), 1, back.size(), file));
    std::fclose(file);
    EXPECT_EQ(back, text);
}

}  // namespace
}  // namespace quorvel::test
