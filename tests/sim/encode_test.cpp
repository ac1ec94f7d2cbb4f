// The simulator's sentences and record fields, read back by the tool's own
// receivers and decoders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "link/commands.h"
#include "link/gpstime.h"
#include "link/mlr.h"
#include "sim/encode.h"
#include "sim/packets.h"
#include "support/receive.h"

namespace quorvel::sim {
namespace {

using enum NmeaState;

using test::Bytes;
using test::ReceiveSentences;

// Checks the simulator's encoders from two sides. Sentences and record packets are fed to the
// tool's own receivers, and the decoded values are compared with those put in. Since a round trip
// would also pass if both sides shared a mistake, sums, angles, times and whole packets are
// compared with fixed values too. Commands go the other way: the texts the tool sends must be
// recognised by the simulator.
constexpr CalTime june15noon2007 = 1181908800;  // 2007-06-15 12:00:00 UTC

TEST(SimSentences, NmeaChecksumIsTheExclusiveOrOfTheBody) {
    // Neither "$" nor "*" enters the sum: 41 xor 42 is 03, with 2C it is 2F, and with 43 it is 6C.
    EXPECT_EQ(NmeaSentence("AB,C"), "$AB,C*6C\r\n");
    EXPECT_EQ(NmeaSentence(""), "$*00\r\n");
    // A body whose bytes cancel out still writes two digits.
    EXPECT_EQ(NmeaSentence("AA"), "$AA*00\r\n");
}

TEST(SimSentences, TimeSentenceIsAcceptedAndCarriesTheUtcDate) {
    // Hour, minute, second, day and month are all different, so a swap of two fields can't go
    // unnoticed.
    const CalTime t = DaysFromCivil(2026, 2, 3) * 86400 + 4 * 3600 + 5 * 60 + 6;
    const std::string zda = ZdaSentence(t);
    EXPECT_EQ(zda.substr(0, 7), "$GPZDA,");
    const auto got = ReceiveSentences(Bytes(zda));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].state, nsDONE);
    EXPECT_EQ(got[0].address, "GPZDA");
    // More fields may follow the year; the assertion only guards the indexing below.
    ASSERT_GE(got[0].fields.size(), 4u);
    EXPECT_EQ(got[0].fields[0], "040506.00");
    EXPECT_EQ(got[0].fields[1], "03");
    EXPECT_EQ(got[0].fields[2], "02");
    EXPECT_EQ(got[0].fields[3], "2026");
}

// The parts set here differ from each other, so one written to the wrong place shows up. Level and
// bank aren't checked by position, but they are compared after reading the sentence back.
TEST(SimSentences, IdentificationPutsEachPartInItsField) {
    LoggerIdentity id = DefaultIdentity();
    id.serial = "A-0042";
    id.type = "Q20";
    id.firmware = "3.1";
    id.typeSuffix = "XC";
    const auto got = ReceiveSentences(Bytes(IdentSentence(id)));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].state, nsDONE);
    EXPECT_EQ(got[0].address, "PMLR");
    ASSERT_EQ(got[0].fields.size(), 7u);
    EXPECT_EQ(got[0].fields[0], "IDGPS");
    EXPECT_EQ(got[0].fields[2], "Q20");
    EXPECT_EQ(got[0].fields[4], "A-0042");
    EXPECT_EQ(got[0].fields[5], "3.1");
    EXPECT_EQ(got[0].fields[6], "XC");
    // The tool reads back the record that was written.
    TNmeaPacket sentence;
    // The receiver keeps its state in sentence, so the bytes go in one by one and in order, and
    // the parser runs only after the last.
    for (const std::uint8_t b : Bytes(IdentSentence(id))) NmeaPutChar(sentence, b);
    const std::optional<LoggerIdentity> read = ParseLoggerIdentity(sentence);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->level, id.level);
    EXPECT_EQ(read->type, id.type);
    EXPECT_EQ(read->bank, id.bank);
    EXPECT_EQ(read->serial, id.serial);
    EXPECT_EQ(read->firmware, id.firmware);
    EXPECT_EQ(read->typeSuffix, id.typeSuffix);
}

TEST(SimCommands, EveryCommandOfTheToolIsRecognised) {
    for (std::size_t i = 0; i < mlrCommands.size(); ++i) {
        SCOPED_TRACE(i);
        // The answer is the command's index in mlrCommands, so the test would also fail if two
        // entries had the same text.
        EXPECT_EQ(MatchCommand(mlrCommands[i]), i);
    }
}

// A command counts only as a whole and exact text, including case, sum and line end; nothing is
// trimmed or skipped.
TEST(SimCommands, NearMissesAreNotCommands) {
    const char* const misses[] = {
        "$PMLR,26,01,01,0339",         // no line end
        "$PMLR,26,01,01,0339\n",       // LF only
        "$PMLR,26,01,01,0339\r\n\r",   // one byte too many
        "$pmlr,26,01,01,0339\r\n",     // lower case
        "$PMLR,26,01,01,0338\r\n",     // wrong sum
        " $PMLR,06,00,02A9\r\n",       // leading blank
        "$PMLR,24,02,0101,0399 \r\n",  // trailing blank
        "",
    };
    for (const char* m : misses) {
        SCOPED_TRACE(m);
        EXPECT_FALSE(MatchCommand(m).has_value());
    }
}

// A full circle is 2^32 units, so 45 degrees is 2^29, or 0x20000000. Negative angles wrap: -45
// becomes 2^32 - 2^29, or 0xE0000000. For the same reason 180 and -180 share one code, and 405
// gives the same as 45.
TEST(SimRecords, AnglesTakeTheLoggersUnit) {
    struct Case {
        double degrees;
        std::uint32_t units;
    };
    const Case cases[] = {
        {0.0, 0x00000000},          {45.0, 0x20000000},
        {-45.0, 0xE0000000},        {90.0, 0x40000000},
        {-90.0, 0xC0000000},        {180.0, 0x80000000},
        {-180.0, 0x80000000},       {-8.381903171539307e-08, 0xFFFFFFFF},
        {8.381903171539307e-08, 1}, {360.0 + 45.0, 0x20000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(EncodeAngle(c.degrees), c.units);
    }
}

TEST(SimRecords, AnglesComeBackWithinHalfAUnit) {
    // One unit is 360 / 2^32 degrees, the same as 180 / 2^31; rounding to the nearest may miss by
    // half of that.
    const double halfUnit = 90.0 / 2147483648.0;
    for (double deg = -179.9; deg < 180.0; deg += 7.31) {
        SCOPED_TRACE(deg);
        const std::uint32_t u = EncodeAngle(deg);
        // MlrAngle takes the four bytes with the highest first.
        const double back = MlrAngle(static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16),
                                     static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u));
        // The small factor leaves room for floating-point rounding when the error is close to half
        // a unit.
        EXPECT_NEAR(back, deg, halfUnit * 1.0001);
        EXPECT_EQ(back, AngleFromUnits(u));
    }
}

// Values below zero and NaN become 0, and values too large stop at the cap instead of wrapping.
// The cap is 2^24 - 1 = 16777215 tenths, or 1677721.5; one tenth less must still come out
// uncapped.
TEST(SimRecords, AltitudeIsTenthsIn24BitsCapped) {
    EXPECT_EQ(EncodeAltitude(100.0), 1000u);
    EXPECT_EQ(EncodeAltitude(123.45), 1235u);  // nearest tenth (123.45 is a hair above)
    EXPECT_EQ(EncodeAltitude(0.04), 0u);
    EXPECT_EQ(EncodeAltitude(-20.0), 0u);
    EXPECT_EQ(EncodeAltitude(std::numeric_limits<double>::quiet_NaN()), 0u);
    EXPECT_EQ(EncodeAltitude(1677721.5), maxAltitudeTenths);
    EXPECT_EQ(EncodeAltitude(1e12), maxAltitudeTenths);
    EXPECT_EQ(EncodeAltitude(1677721.4), maxAltitudeTenths - 1);
}

// Seconds since the base, modulo 2^32: noon on 15 June 2007 is 1181908800 - 315964800 = 865944000,
// or 0x339D41C0. The second before the base gets the same code as the last one that fits.
TEST(SimRecords, TimesCountFromTheLoggersBaseAndWrap) {
    EXPECT_EQ(EncodeLoggerTime(gpsTimeBase), 0u);
    EXPECT_EQ(EncodeLoggerTime(june15noon2007), 0x339D41C0u);
    EXPECT_EQ(EncodeLoggerTime(gpsTimeBase - 1), 0xFFFFFFFFu);
    EXPECT_EQ(EncodeLoggerTime(gpsTimeBase + 0xFFFFFFFFLL), 0xFFFFFFFFu);
}

// Packets whose every byte is known from the logger itself.
TEST(SimRecords, KnownTrackPacketIsReproducedByteForByte) {
    MlrTrackPoint p;
    p.number = 1;
    p.time = june15noon2007;
    p.latitude = 45.0;
    p.longitude = -45.0;
    p.altitude = 100.0;
    p.startFlag = true;
    const TrackRecord r = EncodeTrackRecord(p);
    const Packet got = RecordPacket(mlrProtoTrack, 0x01, r, 1);
    // Numbers are stored with the high byte first; the altitude 00 03 E8 is 1000 tenths. The two
    // bytes before the line end are the plain sum of all bytes ahead of them, here 0x04A0.
    const Packet want = {0x8B, 0x01, 0x54, 0x01, 0x00, 0x01, 0x00, 0x01, 0x33, 0x9D, 0x41, 0xC0, 0x20, 0x00,
                         0x00, 0x00, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x03, 0xE8, 0x01, 0x04, 0xA0, 0x0D, 0x0A};
    EXPECT_EQ(got, want);
}

TEST(SimRecords, KnownEventPacketIsReproducedByteForByte) {
    MlrWayPoint w;
    w.name = "ABC";
    w.time = june15noon2007;
    w.latitude = 45.0;
    w.longitude = -45.0;
    w.altitude = 100.0;
    const WayRecord r = EncodeWayRecord(w);
    const Packet got = RecordPacket(mlrProtoWayPoints, 0x07, r, 1);
    // The name's three letters are filled up with zeros to six bytes before the time begins. The
    // sum is 0x056D.
    const Packet want = {0x8B, 0x07, 0x57, 0x01, 0x00, 0x01, 0x41, 0x42, 0x43, 0x00, 0x00,
                         0x00, 0x33, 0x9D, 0x41, 0xC0, 0x20, 0x00, 0x00, 0x00, 0xE0, 0x00,
                         0x00, 0x00, 0x00, 0x03, 0xE8, 0x00, 0x05, 0x6D, 0x0D, 0x0A};
    EXPECT_EQ(got, want);
}

TEST(SimRecords, KnownEndPacketIsReproducedByteForByte) {
    // The sum works as in the record packets: 8B + 02 + 54 + 01 + 46 = 0x128.
    const Packet want = {0x8B, 0x02, 0x54, 0x01, 0x46, 0x00, 0x00, 0x01, 0x28, 0x0D, 0x0A};
    EXPECT_EQ(EndPacket(mlrProtoTrack, 0x02), want);
}

TEST(SimRecords, EventNamesAreCutToSixAndZeroPadded) {
    struct Case {
        const char* name;
        std::array<std::uint8_t, 6> bytes;
        const char* decoded;
    };
    const Case cases[] = {
        {"", {0, 0, 0, 0, 0, 0}, ""},
        {"A", {'A', 0, 0, 0, 0, 0}, "A"},
        {"SIXSIX", {'S', 'I', 'X', 'S', 'I', 'X'}, "SIXSIX"},
        {"SEVENTH", {'S', 'E', 'V', 'E', 'N', 'T'}, "SEVENT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MlrWayPoint w;
        w.name = c.name;
        w.time = june15noon2007;
        const WayRecord r = EncodeWayRecord(w);
        // Only the first six bytes of the record are compared, which is where the name sits.
        EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), r.begin()));
        // The packet also goes through the tool's receiver. A name of six letters has no closing
        // zero, so the decoder must stop by length.
        const auto report = test::ReceivePackets(RecordPacket(mlrProtoWayPoints, 0, r, 1));
        ASSERT_EQ(report.events.size(), 1u);
        EXPECT_EQ(report.events[0].name, c.decoded);
    }
}

}  // namespace
}  // namespace quorvel::sim
