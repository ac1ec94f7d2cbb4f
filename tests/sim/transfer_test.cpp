// Whole transfers: a generated flight cut into packets and read back by the
// tool's packet receiver, clean and with the simulator's injected faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "sim/flight.h"
#include "sim/line.h"
#include "sim/packets.h"
#include "support/receive.h"

namespace quorvel::sim {
namespace {

using test::Concat;
using test::ReceivePackets;

// Position within the logger's angle unit, altitude within its tenth.
constexpr double angleUnit = 180.0 / 2147483648.0;

// Time must match exactly. Latitude and longitude may be off by one angle unit, about 8.4e-8, so a
// value rounded on its way through a packet still passes.
void ExpectSamePoint(const MlrPoint& want, const MlrPoint& got) {
    EXPECT_EQ(got.time, want.time);
    EXPECT_NEAR(got.latitude, want.latitude, angleUnit);
    EXPECT_NEAR(got.longitude, want.longitude, angleUnit);
    EXPECT_NEAR(got.altitude, want.altitude, 0.1);
}

void ExpectSameTrack(const std::vector<MlrTrackPoint>& want, const std::vector<MlrTrackPoint>& got) {
    // An ASSERT leaves only this helper, not the calling test, but that is enough to keep the loop
    // from indexing past the end of a shorter result.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSamePoint(want[i], got[i]);
        EXPECT_EQ(got[i].number, want[i].number);
        EXPECT_EQ(got[i].startFlag, want[i].startFlag);
    }
}

void ExpectSameEvents(const std::vector<MlrWayPoint>& want, const std::vector<MlrWayPoint>& got) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSamePoint(want[i], got[i]);
        EXPECT_EQ(got[i].name, want[i].name);
    }
}

// Each packet's own sum over start byte to last content byte, high byte first.
void ExpectValidFrames(const std::vector<Packet>& packets, std::uint8_t firstSequence) {
    for (std::size_t i = 0; i < packets.size(); ++i) {
        SCOPED_TRACE(i);
        const Packet& p = packets[i];
        // Guards the indexing below: the sum and the line end are addressed from the back of the
        // packet.
        ASSERT_GE(p.size(), 11u);
        EXPECT_EQ(p[0], 0x8B);
        // The cast drops the overflow, as the sequence byte does: starting from 250, packet index
        // 6 gives 256 and must carry 0.
        EXPECT_EQ(p[1], static_cast<std::uint8_t>(firstSequence + i));
        // The last four bytes, two of sum and then CR LF, are not part of the sum.
        const std::uint16_t sum = PacketSum(std::span(p).first(p.size() - 4));
        EXPECT_EQ(p[p.size() - 4], sum >> 8);
        EXPECT_EQ(p[p.size() - 3], sum & 0xFF);
        EXPECT_EQ(p[p.size() - 2], 0x0D);
        EXPECT_EQ(p[p.size() - 1], 0x0A);
    }
}

// The parameter is the requested number of records per packet; each test below runs once for each
// value in the instantiation.
class SimTransfer : public ::testing::TestWithParam<int> {
protected:
    static const Flight& TheFlight() {
        // Built on first use and shared as const, so runs in the same process compare against one
        // flight.
        static const Flight flight = GenerateFlight({.points = 700, .events = 9, .seed = 5});
        return flight;
    }
};

TEST_P(SimTransfer, TrackComesBackWhole) {
    const int per = GetParam();
    const Flight& f = TheFlight();
    // Starting near the top makes the sequence wrap within the transfer.
    const std::uint8_t first = 250;
    const auto packets = EncodeAll(TransferEncoder::Track(f.track, per, first));
    // The encoder is expected to clip a request above maxRecordsPerPacket, so the packet count is
    // worked out from the clipped value.
    const std::size_t eff = static_cast<std::size_t>(std::min(per, maxRecordsPerPacket));
    // Rounds up: 700 points at 16 per packet give 715 / 16 = 44 record packets, and the two
    // markers make 46.
    const std::size_t recordPackets = (f.track.size() + eff - 1) / eff;
    ASSERT_EQ(packets.size(), recordPackets + 2);
    ExpectValidFrames(packets, first);
    // Skips both markers, which have another layout. Byte 5 holds the record count, and 6 bytes of
    // header plus 4 of trailer surround records of 18 bytes: 16 records make 298 bytes. The last
    // packet may hold fewer, hence the upper bound rather than equality.
    for (std::size_t i = 1; i + 1 < packets.size(); ++i) {
        EXPECT_LE(packets[i][5], eff);
        EXPECT_EQ(packets[i].size(), 10 + 18u * packets[i][5]);
    }

    const auto report = ReceivePackets(Concat(packets));
    EXPECT_EQ(report.trackStarts, 1);
    EXPECT_EQ(report.trackEnds, 1);
    EXPECT_EQ(report.errorCount, 0) << (report.errors.empty() ? "" : report.errors[0]);
    ExpectSameTrack(f.track, report.track);
}

TEST_P(SimTransfer, PilotEventsComeBackWhole) {
    const int per = GetParam();
    const Flight& f = TheFlight();
    // Nine events have to be split at the limits of 1 and 3, so event records are also read across
    // packet borders.
    const auto packets = EncodeAll(TransferEncoder::WayPoints(f.events, per, 0));
    ExpectValidFrames(packets, 0);
    const auto report = ReceivePackets(Concat(packets));
    EXPECT_EQ(report.eventStarts, 1);
    EXPECT_EQ(report.eventEnds, 1);
    EXPECT_EQ(report.errorCount, 0);
    ExpectSameEvents(f.events, report.events);
}

// 1000 does not fit the single count byte, so that run depends on the clipping.
INSTANTIATE_TEST_SUITE_P(PerPacket, SimTransfer, ::testing::Values(1, 3, 16, 254, 255, 1000));

TEST(SimTransferEdges, EmptyTransferIsStartAndEndMarkersOnly) {
    // No record packet with a count of zero may appear between the markers, which carry sequences
    // 9 and 10.
    const auto packets = EncodeAll(TransferEncoder::Track({}, 16, 9));
    ASSERT_EQ(packets.size(), 2u);
    ExpectValidFrames(packets, 9);
    const auto report = ReceivePackets(Concat(packets));
    EXPECT_EQ(report.trackStarts, 1);
    EXPECT_EQ(report.trackEnds, 1);
    EXPECT_EQ(report.Records(), 0);
}

TEST(SimTransferEdges, StartMarkerAnnouncesTheRecordCount) {
    const Flight f = GenerateFlight({.points = 300, .events = 0, .seed = 2});
    TransferEncoder enc = TransferEncoder::Track(f.track, 16, 0);
    const Packet start = enc.Next();
    ASSERT_EQ(start.size(), 13u);
    EXPECT_EQ(start[4], 'D');
    // The count is four bytes, high byte first: 300 arrives as 0, 0, 1, 44, and 1 * 256 + 44 is
    // 300.
    EXPECT_EQ((start[5] << 24) | (start[6] << 16) | (start[7] << 8) | start[8], 300);
    // A marker carries no records but still uses up a sequence number.
    EXPECT_EQ(enc.RecordsInLast(), 0u);
    EXPECT_EQ(enc.NextSequence(), 1);
}

// What the --corrupt-sum and --drop-start options do to a transfer.
struct Damaged {
    // Both lists run in parallel: damaged[i] is clean[i] after the faults were applied.
    std::vector<Packet> clean;
    std::vector<Packet> damaged;
};

// Zero for either interval turns that fault off, so each test can look at one kind alone.
Damaged Damage(const Flight& f, int per, unsigned corruptEvery, unsigned dropEvery) {
    Damaged d;
    d.clean = EncodeAll(TransferEncoder::Track(f.track, per, 0));
    PacketFaults faults(corruptEvery, dropEvery);
    faults.StartTransfer();
    // Taken by value, because Apply changes the packet in place and the clean list must stay
    // intact for comparison.
    for (Packet p : d.clean) {
        faults.Apply(p);
        d.damaged.push_back(std::move(p));
    }
    return d;
}

TEST(SimFaults, CorruptSumsAreCountedAndLoseNoRecord) {
    const Flight f = GenerateFlight({.points = 600, .events = 0, .seed = 1});
    for (const unsigned every : {1u, 4u, 7u}) {
        SCOPED_TRACE(every);
        const Damaged d = Damage(f, 20, every, 0);
        const auto report = ReceivePackets(Concat(d.damaged));
        // 32 packets, markers included, counted from 1.
        ASSERT_EQ(d.clean.size(), 32u);
        // Every 4th gives 8 errors, the last of them on the end marker; every 7th gives 4, on
        // packets 7, 14, 21 and 28. The whole stream is fed here, so the end marker's sum counts
        // too.
        EXPECT_EQ(report.errorCount, static_cast<int>(32 / every));
        for (const auto& e : report.errors) EXPECT_EQ(e, "Error: Invalid checksum");
        // Records come before their packet's sum.
        ExpectSameTrack(f.track, report.track);
        EXPECT_EQ(report.trackStarts, 1);
        EXPECT_EQ(report.trackEnds, 1);
    }
}

TEST(SimFaults, DroppedStartByteLosesExactlyThatPacket) {
    const Flight f = GenerateFlight({.points = 600, .events = 0, .seed = 1});
    // Intervals from 2 up leave packet 1, the start marker, undamaged.
    for (const unsigned every : {2u, 5u, 7u}) {
        SCOPED_TRACE(every);
        const Damaged d = Damage(f, 20, 0, every);
        std::vector<MlrTrackPoint> survivors;
        for (std::size_t i = 1; i + 1 < d.clean.size(); ++i) {
            // Index i is packet number i + 1; a hit packet is shorter by just its start byte.
            EXPECT_EQ(d.damaged[i].size() + ((i + 1) % every == 0 ? 1 : 0), d.clean[i].size());
            if ((i + 1) % every == 0) continue;
            // The start marker is index 0, so packet i holds the 20 points from (i - 1) * 20. With
            // an interval of 5, index 4 is lost and points 60 to 79 are missing. 600 divides
            // evenly by 20, so no packet is short.
            for (std::size_t k = 0; k < 20; ++k) survivors.push_back(f.track[(i - 1) * 20 + k]);
        }
        const auto report = ReceivePackets(Concat(d.damaged));
        ExpectSameTrack(survivors, report.track);
        // The loss shows as a gap in the sequence of the next packet, and a
        // 0x8B inside the lost packet's records sets off a false start.
        EXPECT_GT(report.errorCount, 0);
    }
}

TEST(SimFaults, FaultCountingRestartsWithEachTransfer) {
    PacketFaults faults(2, 0);
    const Packet clean = EndPacket(mlrProtoTrack, 0);
    std::vector<bool> corrupted;
    for (int transfer = 0; transfer < 2; ++transfer) {
        faults.StartTransfer();
        for (int i = 0; i < 3; ++i) {
            Packet p = clean;
            faults.Apply(p);
            corrupted.push_back(p != clean);
        }
    }
    // Without the restart the count would run on to 4 and 6, and the second half would read true,
    // false, true.
    EXPECT_EQ(corrupted, (std::vector<bool>{false, true, false, false, true, false}));
}

TEST(SimFaults, BitFlipsChangeOneBitOfADamagedByte) {
    std::vector<std::uint8_t> clean(100000);
    // 37 is odd, so the pattern runs through all 256 byte values before it repeats.
    for (std::size_t i = 0; i < clean.size(); ++i) clean[i] = static_cast<std::uint8_t>(i * 37);

    auto flipped = [&](double rate, std::uint64_t seed) {
        std::vector<std::uint8_t> b = clean;
        // A new flipper for each call starts its random sequence from the seed again, which the
        // comparisons at the end rely on.
        BitFlipper(rate, seed).Apply(b);
        return b;
    };
    for (const double rate : {0.0, 0.01, 1.0}) {
        SCOPED_TRACE(rate);
        const auto b = flipped(rate, 7);
        std::size_t damaged = 0;
        for (std::size_t i = 0; i < b.size(); ++i) {
            // XOR leaves a one wherever the bits differ. With at most one per byte, the sum of
            // bits is also the number of damaged bytes.
            const int bits = std::popcount(static_cast<unsigned>(b[i] ^ clean[i]));
            EXPECT_LE(bits, 1);
            damaged += bits;
        }
        const double expected = rate * static_cast<double>(clean.size());
        // Five times the square root of the expected count allows for chance: at 0.01 that is 1000
        // give or take about 158. At rate 0 only the 0.5 remains, so not one flip is allowed.
        EXPECT_NEAR(static_cast<double>(damaged), expected, 5 * std::sqrt(expected) + 0.5);
    }
    EXPECT_EQ(flipped(0.01, 7), flipped(0.01, 7));
    EXPECT_NE(flipped(0.01, 7), flipped(0.01, 8));
}

}  // namespace
}  // namespace quorvel::sim
