/*
 * Feeds byte streams to the logger's packet receiver and checks what it reports, at which byte,
 * and what the decoders make of it. Small builders frame records into packets, and Feed pushes the
 * bytes through one at a time and decodes a record the moment it is reported. The receiver's state
 * lives in the packet object, so tests that send several packets through the same object also
 * check how it recovers from a fault and how it follows sequence numbers. Literal packets worked
 * out byte by byte guard the builders as well as the receiver.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "link/gpstime.h"
#include "link/mlr.h"

namespace quorvel {
namespace {

using enum MlrState;
using enum PacketKind;

using Bytes = std::vector<std::uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Frames content the way the logger does: start byte, header, content, the
// 16-bit sum high byte first, CR LF.
Bytes Packet(std::uint8_t sequence, char protocol, std::uint8_t mode, const Bytes& content) {
    Bytes p = {0x8B, sequence, static_cast<std::uint8_t>(protocol), mode};
    p.insert(p.end(), content.begin(), content.end());
    // The sum starts with the start byte and ends with the last content byte; the sum bytes and
    // the line end are outside it.
    unsigned sum = 0;
    for (auto b : p) sum += b;
    // The mask keeps the sum to 16 bits, which matters once a long packet adds up to more than
    // 65535.
    p.push_back(static_cast<std::uint8_t>(sum >> 8 & 0xFF));
    p.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    p.push_back(0x0D);
    p.push_back(0x0A);
    return p;
}

// Lays out the 18 bytes of a track record, high bytes first: number (2), time (4), latitude (4),
// longitude (4), altitude (3), start flag (1). The fixed position is 45 degrees, -45 degrees and
// 0x0003E8, or 1000 tenths of a metre.
Bytes TrackRecord(std::uint16_t number, std::uint32_t loggerTime, std::uint8_t start = 0x00) {
    return {static_cast<std::uint8_t>(number >> 8),
            static_cast<std::uint8_t>(number),
            static_cast<std::uint8_t>(loggerTime >> 24),
            static_cast<std::uint8_t>(loggerTime >> 16),
            static_cast<std::uint8_t>(loggerTime >> 8),
            static_cast<std::uint8_t>(loggerTime),
            0x20,
            0x00,
            0x00,
            0x00,
            0xE0,
            0x00,
            0x00,
            0x00,
            0x00,
            0x03,
            0xE8,
            start};
}

// The count is passed apart from the records so that a test can announce a number that differs
// from what it sends, or use zero for 256. The content begins at byte 4 and the first record at
// byte 6.
Bytes TrackPacket(std::uint8_t sequence, const std::vector<Bytes>& records, std::uint8_t count) {
    Bytes content = {0x00, count};
    for (const auto& r : records) content.insert(content.end(), r.begin(), r.end());
    return Packet(sequence, 'T', 0x01, content);
}

// One true result as the caller sees it, decoded at once as the caller must.
struct Report {
    // Index of the byte that brought the result, counted from the start of the bytes given to that
    // one call of Feed.
    std::size_t at;
    PacketKind kind;
    std::string message;
    MlrTrackPoint track;
    MlrWayPoint way;
};

// Keeps the receiver's state between calls, so a second call continues the same stream. Decoding
// cannot wait until the loop is over, because a later record of the packet takes the place of the
// one in the buffer.
std::vector<Report> Feed(TMlrPacket& p, const Bytes& bytes) {
    std::vector<Report> out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!MlrPutChar(p, bytes[i])) continue;
        Report r{i, p.kind, {}, {}, {}};
        if (p.kind == pkERROR) r.message = p.Message();
        if (p.kind == pkTRK) r.track = MlrDecodeTrackPoint(p);
        if (p.kind == pkWPT) r.way = MlrDecodeWayPoint(p);
        out.push_back(r);
    }
    return out;
}

// The bytes from 0x8B to the start flag add up to 1184, which is 0x04A0, the sum before CR LF.
const Bytes workedTrack = {0x8B, 0x01, 0x54, 0x01, 0x00, 0x01, 0x00, 0x01, 0x33, 0x9D,
                           0x41, 0xC0, 0x20, 0x00, 0x00, 0x00, 0xE0, 0x00, 0x00, 0x00,
                           0x00, 0x03, 0xE8, 0x01, 0x04, 0xA0, 0x0D, 0x0A};

// 2007-06-15 12:00:00 UTC
constexpr CalTime june15Noon = 1181908800;
// Logger time counts seconds from gpsTimeBase: 1181908800 - 315964800 = 865944000, which is
// 0x339D41C0.
constexpr std::uint32_t june15NoonLogger = 0x339D41C0;

TEST(MlrReceiver, WorkedTrackPacket) {
    TMlrPacket p;
    const auto reports = Feed(p, workedTrack);
    ASSERT_EQ(reports.size(), 1u);
    // Byte 23 is the last of the record, 6 + 18 - 1. The report comes there, before the sum has
    // been seen.
    EXPECT_EQ(reports[0].at, 23u);
    EXPECT_EQ(reports[0].kind, pkTRK);
    const MlrTrackPoint& t = reports[0].track;
    EXPECT_EQ(t.number, 1u);
    EXPECT_EQ(t.time, june15Noon);
    EXPECT_DOUBLE_EQ(t.latitude, 45.0);
    EXPECT_DOUBLE_EQ(t.longitude, -45.0);
    EXPECT_DOUBLE_EQ(t.altitude, 100.0);
    EXPECT_TRUE(t.startFlag);
    EXPECT_EQ(p.state, msIDLE);
    EXPECT_EQ(p.errorCount, 0);
    // The test's framing agrees with the logger's.
    EXPECT_EQ(TrackPacket(0x01, {TrackRecord(1, june15NoonLogger, 0x01)}, 1), workedTrack);
}

TEST(MlrReceiver, BadSumComesAfterTheRecordWasDelivered) {
    Bytes bytes = workedTrack;
    // Byte 25 is the low half of the sum, changed from 0xA0.
    bytes[25] = 0xA1;
    TMlrPacket p;
    const auto reports = Feed(p, bytes);
    // A delivered record is not yet vouched for by the sum, so a caller has to be ready for an
    // error after it. The CR LF that follows the error brings no further report.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kind, pkTRK);
    EXPECT_EQ(reports[1].at, 25u);
    EXPECT_EQ(reports[1].kind, pkERROR);
    EXPECT_EQ(reports[1].message, "Error: Invalid checksum");
    EXPECT_EQ(p.errorCount, 1);
    EXPECT_EQ(p.state, msIDLE);
}

TEST(MlrReceiver, WorkedWayPointPacket) {
    // The record has 22 bytes: six of name, then time, latitude, longitude and altitude as in a
    // track record, and one byte more. Its last byte is therefore at 6 + 22 - 1 = 27.
    const Bytes bytes = {0x8B, 0x07, 0x57, 0x01, 0x00, 0x01, 0x41, 0x42, 0x43, 0x00, 0x00,
                         0x00, 0x33, 0x9D, 0x41, 0xC0, 0x20, 0x00, 0x00, 0x00, 0xE0, 0x00,
                         0x00, 0x00, 0x00, 0x03, 0xE8, 0x00, 0x05, 0x6D, 0x0D, 0x0A};
    TMlrPacket p;
    const auto reports = Feed(p, bytes);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].at, 27u);
    EXPECT_EQ(reports[0].kind, pkWPT);
    const MlrWayPoint& w = reports[0].way;
    EXPECT_EQ(w.name, "ABC");
    EXPECT_EQ(w.time, june15Noon);
    EXPECT_DOUBLE_EQ(w.latitude, 45.0);
    EXPECT_DOUBLE_EQ(w.longitude, -45.0);
    EXPECT_DOUBLE_EQ(w.altitude, 100.0);
    EXPECT_EQ(p.errorCount, 0);
    EXPECT_EQ(p.state, msIDLE);
}

TEST(MlrReceiver, MarkersReportWithTheirLastByte) {
    struct Row {
        const char* name;
        Bytes bytes;
        std::size_t at;
        PacketKind kind;
        Bytes marker;
    };
    // A marker starts with 0x44 or 0x46 at byte 4. The 0x44 form has five bytes and ends at byte
    // 8, the 0x46 form has three and ends at byte 6. The last row fills the marker with start
    // bytes, which must pass as data.
    const Row rows[] = {
        {"track end",
         {0x8B, 0x02, 0x54, 0x01, 0x46, 0x00, 0x00, 0x01, 0x28, 0x0D, 0x0A},
         6,
         pkTRKEND,
         {0x46, 0x00, 0x00}},
        {"track start", Packet(0, 'T', 1, {0x44, 1, 2, 3, 4}), 8, pkTRKSTART, {0x44, 1, 2, 3, 4}},
        {"waypoints start", Packet(0, 'W', 2, {0x44, 9, 8, 7, 6}), 8, pkWPTSTART, {0x44, 9, 8, 7, 6}},
        {"waypoints end", Packet(0, 'W', 1, {0x46, 0x8B, 0x8B}), 6, pkWPTEND, {0x46, 0x8B, 0x8B}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TMlrPacket p;
        const auto reports = Feed(p, row.bytes);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].at, row.at);
        EXPECT_EQ(reports[0].kind, row.kind);
        // Read after the whole packet has gone through, so this also shows that the sum and line
        // end leave the marker and its length in place.
        EXPECT_EQ(Bytes(p.buffer.begin(), p.buffer.begin() + p.length), row.marker);
        EXPECT_EQ(p.state, msIDLE);  // the sum of a whole marker packet passes
        EXPECT_EQ(p.errorCount, 0);
    }
}

// One fault per row; every other byte of each packet is good.
TEST(MlrReceiver, EachFaultGivesItsMessageAtItsByte) {
    // Past its first byte this packet has no 0x8B, so once the receiver has given it up, the rest
    // cannot look like the start of another packet.
    const Bytes good = TrackPacket(5, {TrackRecord(9, 1000)}, 1);
    const std::size_t sumHigh = good.size() - 4;
    struct Row {
        const char* name;
        std::size_t index;
        std::uint8_t value;
        const char* message;
        std::size_t errorAt;
        // Track records delivered before the error: none when the header or content byte is wrong,
        // one when the fault shows up later than the record.
        int recordsFirst;
    };
    // The sum is judged when its low byte arrives, so a wrong high byte is reported here as well,
    // one byte after the fault.
    const std::size_t sumLow = sumHigh + 1;
    const Row rows[] = {
        {"protocol X", 2, 0x58, "Error: Unknown protocol type", 2, 0},
        {"protocol is a start byte", 2, 0x8B, "Error: Unknown protocol type", 2, 0},
        {"track mode 2", 3, 0x02, "Error: Invalid mode for protocol", 3, 0},
        {"track mode 0", 3, 0x00, "Error: Invalid mode for protocol", 3, 0},
        {"content E", 4, 0x45, "Error: Invalid content", 4, 0},
        {"sum high", sumHigh, static_cast<std::uint8_t>(good[sumHigh] + 1), "Error: Invalid checksum", sumLow,
         1},
        {"sum low", sumLow, static_cast<std::uint8_t>(good[sumLow] ^ 0x80), "Error: Invalid checksum", sumLow,
         1},
        {"record byte", 10, static_cast<std::uint8_t>(good[10] + 1), "Error: Invalid checksum", sumLow, 1},
        {"no CR", sumHigh + 2, 0x0A, "Error: Unexpected character (expected CR)", sumHigh + 2, 1},
        {"no LF", sumHigh + 3, 0x0D, "Error: Unexpected character (expected LF)", sumHigh + 3, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes bad = good;
        bad[row.index] = row.value;
        TMlrPacket p;
        auto reports = Feed(p, bad);
        ASSERT_EQ(reports.size(), static_cast<std::size_t>(row.recordsFirst + 1));
        const Report& error = reports.back();
        EXPECT_EQ(error.kind, pkERROR);
        EXPECT_EQ(error.message, row.message);
        EXPECT_EQ(error.at, row.errorAt);
        EXPECT_EQ(p.errorCount, 1);
        // The receiver resynchronises on the next packet; the faulty byte
        // itself is never taken as a start byte.
        reports = Feed(p, TrackPacket(6, {TrackRecord(10, 1001)}, 1));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].kind, pkTRK);
        EXPECT_EQ(reports[0].track.number, 10u);
        EXPECT_EQ(p.errorCount, 1);
    }
}

TEST(MlrReceiver, EveryRecordIsReportedAndDecodableBeforeTheNextByte) {
    TMlrPacket p;
    const auto reports =
        Feed(p, TrackPacket(0, {TrackRecord(7, 100), TrackRecord(8, 101), TrackRecord(9, 102)}, 3));
    ASSERT_EQ(reports.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i].kind, pkTRK);
        // Records follow one another without a gap, so the three end at bytes 23, 41 and 59.
        EXPECT_EQ(reports[i].at, 5 + 18 * (i + 1));
        EXPECT_EQ(reports[i].track.number, 7 + i);
        EXPECT_EQ(reports[i].track.time, gpsTimeBase + 100 + static_cast<CalTime>(i));
    }
    EXPECT_EQ(p.errorCount, 0);
    EXPECT_EQ(p.state, msIDLE);
}

TEST(MlrReceiver, CountZeroMeansTwoHundredFiftySixRecords) {
    std::vector<Bytes> records;
    // Number and time both run from 0 to 255, so a lost or repeated record would show at the ends.
    for (std::uint16_t n = 0; n < 256; ++n) records.push_back(TrackRecord(n, n));
    TMlrPacket p;
    const auto reports = Feed(p, TrackPacket(0, records, 0x00));
    ASSERT_EQ(reports.size(), 256u);
    EXPECT_EQ(reports.front().track.number, 0u);
    EXPECT_EQ(reports.back().track.number, 255u);
    // These bytes add up to 191200, and the packet carries that less 2 * 65536, or 60128. The
    // receiver's own sum has to wrap at 16 bits in the same way to agree.
    EXPECT_EQ(p.errorCount, 0);
    EXPECT_EQ(p.state, msIDLE);
}

TEST(MlrReceiver, StartByteInsideARecordIsData) {
    // The sequence number, record number, time and first latitude byte are all 0x8B. Inside a
    // packet a byte is known by its place, not by its value.
    Bytes record = TrackRecord(0x8B8B, 0x8B8B8B8B);
    record[6] = 0x8B;
    TMlrPacket p;
    const auto reports = Feed(p, TrackPacket(0x8B, {record}, 1));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].track.number, 0x8B8Bu);
    // 0x8B8B8B8B is 2341178251, more than a signed 32-bit count holds, so the time has to be read
    // as unsigned.
    EXPECT_EQ(reports[0].track.time, gpsTimeBase + 0x8B8B8B8B);
    EXPECT_EQ(p.errorCount, 0);
}

TEST(MlrReceiver, WayPointsAcceptModeTwo) {
    // A zeroed record with one letter gives a name that ends at its second byte. Mode 2 is an
    // error for track packets but valid here.
    Bytes record(22, 0);
    record[0] = 'Z';
    TMlrPacket p;
    const auto reports = Feed(p, Packet(0, 'W', 0x02, Cat({{0x00, 0x01}, record})));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, pkWPT);
    EXPECT_EQ(reports[0].way.name, "Z");
    EXPECT_EQ(p.errorCount, 0);
}

TEST(MlrReceiver, CountBeyondTheRecordsSentFailsTheSum) {
    // The announced second record swallows the sum and line end and the next
    // packet's first bytes; the sum check then catches it.
    TMlrPacket p;
    // Bytes 24 to 41 are taken as the second record: the four closing bytes of this packet and 14
    // of the next. The two zero bytes after them, from the middle of a latitude, are then read as
    // the sum.
    Bytes stream = TrackPacket(0, {TrackRecord(1, 1)}, 2);
    const Bytes next = TrackPacket(1, {TrackRecord(2, 2)}, 1);
    stream.insert(stream.end(), next.begin(), next.end());
    const auto reports = Feed(p, stream);
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports[0].kind, pkTRK);
    EXPECT_EQ(reports[1].kind, pkTRK);
    EXPECT_EQ(reports[2].kind, pkERROR);
    EXPECT_EQ(reports[2].message, "Error: Invalid checksum");
}

TEST(MlrDecode, StartFlagOnlyForOne) {
    // 0x81 and 0xFF have the lowest bit set and 0x02 is not zero, so neither a bit test nor a test
    // for non-zero would pass these rows; the byte has to equal 1.
    const std::pair<std::uint8_t, bool> rows[] = {
        {0x00, false}, {0x01, true}, {0x02, false}, {0xFF, false}, {0x81, false}};
    for (auto [byte, flag] : rows) {
        SCOPED_TRACE(static_cast<int>(byte));
        TMlrPacket p;
        const auto reports = Feed(p, TrackPacket(0, {TrackRecord(1, 1, byte)}, 1));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].track.startFlag, flag);
    }
}

TEST(MlrDecode, WayPointNames) {
    // A name ends at its first zero byte or after six characters. Letters behind a zero are
    // dropped, even when the zero comes first, and 0xC4 passes through unconverted.
    const std::pair<Bytes, std::string> rows[] = {
        {{'A', 'B', 'C', 'D', 'E', 'F'}, "ABCDEF"}, {{0, 'B', 'C', 'D', 'E', 'F'}, ""},
        {{'A', 'B', 0, 'D', 'E', 0}, "AB"},         {{'T', 'P', '0', '1', 0, 0}, "TP01"},
        {{0xC4, 'x', 0, 0, 0, 0}, "\xC4x"},
    };
    for (const auto& [name, expected] : rows) {
        SCOPED_TRACE(expected);
        TMlrPacket p;
        // Decoding must replace an old name; on the row that expects an empty one, a leftover
        // would show.
        p.wayPoint.name = "previous name";
        Bytes record = name;
        record.resize(22, 0x7F);  // byte 21 and the rest never leak into the name
        const auto reports = Feed(p, Packet(0, 'W', 1, Cat({{0x00, 0x01}, record})));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].way.name, expected);
    }
}

TEST(MlrDecode, AltitudeIsUnsignedTenthsOfAMetre) {
    TMlrPacket p;
    Bytes record = TrackRecord(1, 1);
    // Read as a signed 24-bit number these bytes would be -1, or -0.1 m; unsigned they are
    // 16777215 tenths.
    record[14] = record[15] = record[16] = 0xFF;
    // The decoder reads the record from the start of the buffer, so a test can place one there and
    // do without the receiver.
    std::copy(record.begin(), record.end(), p.buffer.begin());
    EXPECT_DOUBLE_EQ(MlrDecodeTrackPoint(p).altitude, 16777215 * 0.1);
    EXPECT_GT(MlrDecodeTrackPoint(p).altitude, 1677721.0);
    record[14] = 0x00;
    record[15] = 0x00;
    record[16] = 0x01;
    std::copy(record.begin(), record.end(), p.buffer.begin());
    EXPECT_DOUBLE_EQ(MlrDecodeTrackPoint(p).altitude, 0.1);
}

TEST(MlrDecode, LoggerTimesPast2038StayRight) {
    TMlrPacket p;
    Bytes record = TrackRecord(1, 0xFFFFFFFF);
    std::copy(record.begin(), record.end(), p.buffer.begin());
    // 315964800 + 4294967295 = 4610932095, the latest time a logger can send.
    EXPECT_EQ(MlrDecodeTrackPoint(p).time, CalTime{4610932095});
    // One second past the last second a signed 32-bit count can hold.
    record = TrackRecord(1, 1831518848);
    std::copy(record.begin(), record.end(), p.buffer.begin());
    EXPECT_EQ(MlrDecodeTrackPoint(p).time, CalTime{2147483648});
}

TEST(MlrAngle, KnownValues) {
    struct Row {
        std::uint8_t b[4];
        double degrees;
    };
    // A full turn is 2^32 steps, so 0x20000000 is 45 degrees and one step is 360 / 2^32. Half a
    // turn exactly, 0x80000000, stays +180; counts above it have 360 taken off, so the next one is
    // just over -180.
    const Row rows[] = {
        {{0x00, 0x00, 0x00, 0x00}, 0.0},
        {{0x20, 0x00, 0x00, 0x00}, 45.0},
        {{0x40, 0x00, 0x00, 0x00}, 90.0},
        {{0x80, 0x00, 0x00, 0x00}, 180.0},
        {{0x80, 0x00, 0x00, 0x01}, -180.0 + 8.381903171539307e-08},
        {{0xC0, 0x00, 0x00, 0x00}, -90.0},
        {{0xE0, 0x00, 0x00, 0x00}, -45.0},
        {{0xFF, 0xFF, 0xFF, 0xFF}, -8.381903171539307e-08},
        {{0x00, 0x00, 0x00, 0x01}, 8.381903171539307e-08},
        {{0x7F, 0xFF, 0xFF, 0xFF}, 180.0 - 8.381903171539307e-08},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.degrees);
        // The conversion is exact, so the comparison is too.
        EXPECT_EQ(MlrAngle(r.b[0], r.b[1], r.b[2], r.b[3]), r.degrees);
    }
}

// The receiver belongs to the fixture, which googletest makes anew for each test, so sequence
// numbers carry over between calls of Send but not between tests.
class MlrSequence : public ::testing::Test {
protected:
    TMlrPacket p;
    std::vector<Report> Send(std::uint8_t sequence, std::uint16_t number) {
        return Feed(p, TrackPacket(sequence, {TrackRecord(number, number)}, 1));
    }
};

TEST_F(MlrSequence, FirstPacketIsExemptAndConsecutiveOnesPass) {
    // With no earlier packet there is nothing to compare 0x37 with, so a transfer may start at any
    // number.
    for (std::uint8_t s : {0x37, 0x38, 0x39}) {
        const auto reports = Send(s, s);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].kind, pkTRK);
    }
    EXPECT_EQ(p.lastSequence, 0x39);
    EXPECT_EQ(p.errorCount, 0);
}

TEST_F(MlrSequence, WrapsFrom255ToZero) {
    Send(0xFE, 1);
    Send(0xFF, 2);
    // 0xFF plus one is 0 in eight bits, so this is the number expected.
    const auto reports = Send(0x00, 3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, pkTRK);
    EXPECT_EQ(p.errorCount, 0);
}

TEST_F(MlrSequence, GapIsReportedAndThePacketStillDelivers) {
    Send(0x10, 1);
    const auto reports = Send(0x12, 2);  // packet 0x11 lost
    ASSERT_EQ(reports.size(), 2u);
    // The gap is reported at the sequence byte itself, and the receiver then goes on with the same
    // packet rather than dropping it.
    EXPECT_EQ(reports[0].at, 1u);
    EXPECT_EQ(reports[0].kind, pkERROR);
    EXPECT_EQ(reports[0].message, "Error: Frame sequence");
    EXPECT_EQ(reports[1].kind, pkTRK);
    EXPECT_EQ(reports[1].track.number, 2u);
    EXPECT_EQ(p.errorCount, 1);  // the sum still passes: no second error
    // The number that arrived is kept, not the one expected, so 0x13 is next and a single loss
    // gives a single error.
    EXPECT_EQ(p.lastSequence, 0x12);
    EXPECT_EQ(p.state, msIDLE);
    // Counting goes on from the packet that arrived.
    ASSERT_EQ(Send(0x13, 3).size(), 1u);
    EXPECT_EQ(p.errorCount, 1);
}

TEST_F(MlrSequence, RepeatedSequenceIsAGapToo) {
    Send(0x10, 1);
    // After 0x10 the receiver expects 0x11. The repeated record is delivered a second time, so
    // weeding out doubles is left to the caller.
    const auto reports = Send(0x10, 1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].message, "Error: Frame sequence");
    EXPECT_EQ(reports[1].kind, pkTRK);
}

TEST_F(MlrSequence, ErrorInTheSameHeaderIsReportedAfterwards) {
    Send(0x10, 1);
    Bytes bad = TrackPacket(0x20, {TrackRecord(2, 2)}, 1);
    // Sequence and protocol are both wrong now. They are judged at bytes 1 and 2, so the gap does
    // not hide the second fault.
    bad[2] = 0x58;
    const auto reports = Feed(p, bad);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].message, "Error: Frame sequence");
    EXPECT_EQ(reports[1].message, "Error: Unknown protocol type");
    EXPECT_EQ(p.errorCount, 2);
}

TEST_F(MlrSequence, DamagedSequenceByteCostsOnlyItsOwnPacket) {
    Send(0x01, 1);
    // Packet 0x02 arrives with its sequence byte damaged: the number and the
    // sum both fail for it, and the good packet after it must not be blamed.
    Bytes damaged = TrackPacket(0x02, {TrackRecord(2, 2)}, 1);
    damaged[1] = 0x77;
    const auto reports = Feed(p, damaged);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].message, "Error: Frame sequence");
    EXPECT_EQ(reports[1].kind, pkTRK);
    EXPECT_EQ(reports[2].message, "Error: Invalid checksum");
    // 0x03 follows neither the damaged 0x77 nor the 0x01 before it, so after a failed sum the
    // receiver must not measure the next packet against either of them.
    EXPECT_EQ(Send(0x03, 3).size(), 1u);
    EXPECT_EQ(p.errorCount, 2);
}

TEST_F(MlrSequence, NoiseBeforeTheFirstPacketSetsNoNumber) {
    // A stray start byte whose header fails, then the real first packet.
    Bytes noise = {0x8B, 0x33, 0x99};
    const auto first = Feed(p, noise);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].message, "Error: Unknown protocol type");
    // 0x33 stood where a sequence number goes, but its header failed. Had it been kept, 0x01 would
    // be reported as a gap.
    EXPECT_EQ(Send(0x01, 1).size(), 1u);
    EXPECT_EQ(Send(0x02, 2).size(), 1u);
    EXPECT_EQ(p.errorCount, 1);
}

TEST_F(MlrSequence, WholeTransferCountsOnlyRealGaps) {
    // Start marker, two record packets, end marker, as one transfer sends them.
    Bytes stream = Packet(0x40, 'T', 1, {0x44, 0, 0, 0, 0});
    // 0x42 is left out on purpose. Markers share the numbering with record packets: 0x41 follows
    // the start marker's 0x40, and the end marker's 0x44 follows 0x43.
    for (const auto& part : {TrackPacket(0x41, {TrackRecord(1, 1)}, 1),
                             TrackPacket(0x43, {TrackRecord(2, 2)}, 1), Packet(0x44, 'T', 1, {0x46, 0, 0})}) {
        stream.insert(stream.end(), part.begin(), part.end());
    }
    const auto reports = Feed(p, stream);
    std::vector<PacketKind> kinds;
    for (const auto& r : reports) kinds.push_back(r.kind);
    // The error stands before the record of the packet that revealed the gap, since the sequence
    // byte comes ahead of the content.
    EXPECT_EQ(kinds, (std::vector<PacketKind>{pkTRKSTART, pkTRK, pkERROR, pkTRK, pkTRKEND}));
    EXPECT_EQ(p.errorCount, 1);
}

}  // namespace
}  // namespace quorvel
