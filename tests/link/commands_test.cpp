/*
 * Checks the table of commands sent to the logger, and the functions that work out and verify
 * their checksums. The table is taken apart as plain text and its sums are added up afresh, so a
 * mistake in the compile-time helpers cannot confirm itself. The named indices are then pinned to
 * exact sentences, and the helpers are tried on one worked command and damaged forms of it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "link/commands.h"

namespace quorvel {
namespace {

bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Checks every entry from its own text, independently of the compile-time
// helpers: two entries sharing a checksum must not hide a wrong one.
TEST(CommandTable, EveryEntryCarriesItsOwnSumAndEndsInCrLf) {
    // A sentence without data has 18 characters: 12 up to the last comma, 4 digits, CR LF. One
    // data byte adds two digits and a comma, giving 21, and a second gives 23. A new command needs
    // its length added here, as the loop runs to the size of the table.
    const std::size_t expectedLength[] = {21, 21, 23, 23, 23, 23, 23, 23, 18};
    for (std::size_t i = 0; i < mlrCommands.size(); ++i) {
        const std::string text(mlrCommands[i]);
        SCOPED_TRACE("entry " + std::to_string(i) + ": " + text);
        EXPECT_EQ(text.size(), expectedLength[i]);
        ASSERT_GE(text.size(), 18u);
        EXPECT_EQ(text.substr(0, 6), "$PMLR,");
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        EXPECT_EQ(text.find('\0'), std::string::npos);
        EXPECT_EQ(text.find_first_of("* "), std::string::npos);

        const std::size_t lastComma = text.rfind(',');
        ASSERT_NE(lastComma, std::string::npos);
        const std::string digits = text.substr(lastComma + 1, text.size() - 2 - lastComma - 1);
        ASSERT_EQ(digits.size(), 4u);
        for (char c : digits) EXPECT_TRUE(IsUpperHex(c)) << c;

        unsigned sum = 0;
        // The sum takes in the dollar sign and the last comma; "$PMLR,06,00," adds up to 681,
        // which is 02A9.
        for (std::size_t k = 0; k <= lastComma; ++k) sum += static_cast<unsigned char>(text[k]);
        EXPECT_EQ(sum, std::strtoul(digits.c_str(), nullptr, 16));

        // Code, data length, and as many data bytes as the length says.
        const std::string code = text.substr(6, 2);
        const unsigned dataLength =
            static_cast<unsigned>(std::strtoul(text.substr(9, 2).c_str(), nullptr, 16));
        EXPECT_TRUE(IsUpperHex(code[0]) && IsUpperHex(code[1])) << code;
        EXPECT_EQ(text[8], ',');
        EXPECT_EQ(text[11], ',');
        // Without data the last comma is at 11, and 11 - 12 would wrap round in an unsigned type,
        // so that case is set apart. With one data byte it is at 14, giving 2 characters.
        const std::size_t dataChars = dataLength == 0 ? 0 : lastComma - 12;
        EXPECT_EQ(dataChars, dataLength * 2);
    }
}

TEST(CommandTable, SentCommandsAreTheDocumentedOnes) {
    EXPECT_EQ(mlrCommands[cmdReqId], "$PMLR,26,01,01,0339\r\n");
    EXPECT_EQ(mlrCommands[cmdReqWayPoints], "$PMLR,24,02,0201,039A\r\n");
    EXPECT_EQ(mlrCommands[cmdReqTrack], "$PMLR,24,02,0101,0399\r\n");
    EXPECT_EQ(mlrCommands[cmdCancel], "$PMLR,06,00,02A9\r\n");
}

TEST(CommandChecksum, WorkedExampleAndValidity) {
    EXPECT_EQ(CommandChecksum("$PMLR,06,00,"), 681u);
    const auto digits = CommandChecksumDigits(0x02A9);
    EXPECT_EQ(std::string(digits.begin(), digits.end()), "02A9");
    EXPECT_TRUE(CommandSentenceValid("$PMLR,06,00,02A9\r\n"));
    EXPECT_FALSE(CommandSentenceValid("$PMLR,06,00,02A9"));      // no line end
    EXPECT_FALSE(CommandSentenceValid("$PMLR,06,00,02AA\r\n"));  // off by one
    // The changed text adds up to 02AA, one more than the sum it carries.
    EXPECT_FALSE(CommandSentenceValid("$PMLR,06,01,02A9\r\n"));  // text changed, sum kept
}

}  // namespace
}  // namespace quorvel
