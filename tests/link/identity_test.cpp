// The identification sentence read into its record.
#include <gtest/gtest.h>

#include <string>

#include "link/identity.h"
#include "link/nmea.h"

namespace quorvel {
namespace {

TNmeaPacket Received(const std::string& bytes) {
    TNmeaPacket p;
    for (const char c : bytes) NmeaPutChar(p, static_cast<std::uint8_t>(c));
    return p;
}

TEST(LoggerIdentity, EachFieldGoesToItsMember) {
    // Padding around type, firmware and suffix goes; the serial is kept
    // exactly, blanks included.
    const auto id = ParseLoggerIdentity(Received("$PMLR,IDGPS,01, X1 ,1,1234 ,\t2.1 , B\r\n"));
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->level, "01");
    EXPECT_EQ(id->type, "X1");
    EXPECT_EQ(id->bank, "1");
    EXPECT_EQ(id->serial, "1234 ");
    EXPECT_EQ(id->firmware, "2.1");
    EXPECT_EQ(id->typeSuffix, "B");
}

TEST(LoggerIdentity, MissingFieldsReadAsEmpty) {
    const auto id = ParseLoggerIdentity(Received("$PMLR,IDGPS,01,Q20\r\n"));
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->type, "Q20");
    EXPECT_EQ(id->serial, "");
    EXPECT_EQ(id->typeSuffix, "");
}

TEST(LoggerIdentity, OtherSentencesAreNoIdentity) {
    for (const char* bytes : {"$GPZDA,120000.00,15,06,2007,00,00\r\n", "$PMLR,IDGPSX,01,Q20,1,5\r\n",
                              "$PMLRX,IDGPS,01,Q20,1,5\r\n", "$PMLR,idgps,01,Q20,1,5\r\n",
                              "$PMLR,IDGPS,01,Q20,1,5*00\r\n"}) {  // the last fails its checksum
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(ParseLoggerIdentity(Received(bytes)).has_value());
    }
}

}  // namespace
}  // namespace quorvel
