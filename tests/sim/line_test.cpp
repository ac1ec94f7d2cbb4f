// What a receiver at the wrong speed hears.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sim/encode.h"
#include "sim/flight.h"
#include "sim/line.h"
#include "sim/packets.h"
#include "support/receive.h"

namespace quorvel::sim {
namespace {

using enum NmeaState;

std::vector<std::uint8_t> Hear(unsigned sender, unsigned receiver, const std::vector<std::uint8_t>& sent,
                               std::size_t slice) {
    SpeedMismatch line(sender, receiver);
    std::vector<std::uint8_t> heard;
    for (std::size_t i = 0; i < sent.size(); i += slice) {
        const std::size_t n = std::min(slice, sent.size() - i);
        const auto part = line.Feed(std::span(sent).subspan(i, n));
        heard.insert(heard.end(), part.begin(), part.end());
    }
    const auto tail = line.Finish();
    heard.insert(heard.end(), tail.begin(), tail.end());
    return heard;
}

std::vector<std::uint8_t> TrackBytes(std::size_t points) {
    const Flight f = GenerateFlight({.points = points, .events = 0, .seed = 3});
    return test::Concat(EncodeAll(TransferEncoder::Track(f.track, 16, 0)));
}

TEST(SimLineSpeed, SameSpeedDeliversEveryByte) {
    std::vector<std::uint8_t> all(512);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
    for (const unsigned baud : {4800u, 38400u, 115200u}) {
        SCOPED_TRACE(baud);
        EXPECT_EQ(Hear(baud, baud, all, all.size()), all);
        EXPECT_EQ(Hear(baud, baud, all, 1), all);
    }
}

TEST(SimLineSpeed, FastReceiverOnASlowLineSeesStartBitsAsBytes) {
    // At eight times the speed a 4800 baud start bit fills seven data bits;
    // the eighth and the stop sample fall on the sent byte's bit 0.
    struct Case {
        std::uint8_t sent;
        std::vector<std::uint8_t> heard;
    };
    const Case cases[] = {
        {0xFF, {0x80}},
        // Bit 0 high as above, then bits 1 to 7 low start a frame whose stop
        // sample is low: a framing error, delivered as zero.
        {0x01, {0x80, 0x00}},
        // Nine low bits: one framing error, then nothing until the stop bit.
        {0x00, {0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sent));
        EXPECT_EQ(Hear(4800, 38400, {c.sent}, 1), c.heard);
    }
}

TEST(SimLineSpeed, SlowReceiverOnTheFastLineFindsNoFrame) {
    const auto sent = TrackBytes(400);
    const auto heard = Hear(38400, 4800, sent, sent.size());
    // About one byte for every eight sent.
    EXPECT_GT(heard.size(), sent.size() / 12);
    EXPECT_LT(heard.size(), sent.size() / 6);
    const auto report = test::ReceivePackets(heard);
    EXPECT_EQ(report.Records(), 0);
    EXPECT_EQ(report.Markers(), 0);
}

TEST(SimLineSpeed, SliceSizeDoesNotChangeWhatIsHeard) {
    const auto sent = TrackBytes(100);
    const auto whole = Hear(38400, 4800, sent, sent.size());
    for (const std::size_t slice : {1u, 7u, 298u}) {
        SCOPED_TRACE(slice);
        EXPECT_EQ(Hear(38400, 4800, sent, slice), whole);
    }
}

TEST(SimLineSpeed, SentencesAtTheWrongSpeedAreNotSentences) {
    const std::string zda = ZdaSentence(1781000000);
    const std::vector<std::uint8_t> sent(zda.begin(), zda.end());
    for (const unsigned receiver : {38400u, 9600u, 2400u}) {
        SCOPED_TRACE(receiver);
        const auto heard = Hear(4800, receiver, sent, sent.size());
        EXPECT_FALSE(heard.empty());
        for (const auto& s : test::ReceiveSentences(heard)) EXPECT_NE(s.state, nsDONE) << s.text;
    }
}

}  // namespace
}  // namespace quorvel::sim
