// The downloader's rate on a paced line: what a 3840 bytes/s line gives in
// quarter-second heaps reads as 3840, not as the first heap over the moment
// since the phase began.
#include <gtest/gtest.h>

#include "cli/rate.h"

namespace {

using quorvel::RateMeter;
using namespace std::chrono_literals;

TEST(RateMeter, MeasuresAPacedLineOnlyOverALongEnoughSpan) {
    RateMeter meter;
    const RateMeter::Clock::time_point start{};
    meter.Start(start);
    // A heap of 960 bytes every 250 ms, the first 40 ms after the phase began.
    auto at = start + 40ms;
    std::optional<double> first;
    for (int heap = 0; heap < 40; ++heap, at += 250ms) {
        meter.Count(960, at);
        if (const auto rate = meter.Rate(at)) {
            if (!first) first = rate;
            EXPECT_NEAR(*rate, 3840.0, 1.0) << heap;
        } else {
            EXPECT_LT(at - (start + 40ms), RateMeter::window) << heap;
        }
    }
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(meter.Bytes(), 40u * 960u);
    // The whole phase, start to end: every byte over the time it took.
    const auto end = start + 10s;
    EXPECT_NEAR(meter.PhaseRate(end).value(), 40 * 960 / 10.0, 0.01);
    EXPECT_DOUBLE_EQ(meter.Seconds(end), 10.0);

    // A new phase forgets the old one; with no bytes it has no rate at all.
    meter.Start(end);
    EXPECT_EQ(meter.Bytes(), 0u);
    EXPECT_FALSE(meter.Rate(end + 5s).has_value());
    EXPECT_FALSE(meter.PhaseRate(end + 5s).has_value());
}

}  // namespace
