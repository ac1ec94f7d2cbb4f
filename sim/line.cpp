#include "sim/line.h"

#include <numeric>

namespace quorvel::sim {

void PacketFaults::Apply(Packet& packet) noexcept {
    ++count_;
    if (packet.size() < 6) return;
    if (corruptEvery_ != 0 && count_ % corruptEvery_ == 0) {
        // One more than the right sum can never pass.
        const std::size_t hi = packet.size() - 4;
        std::uint16_t sum = static_cast<std::uint16_t>((packet[hi] << 8) | packet[hi + 1]);
        ++sum;
        packet[hi] = static_cast<std::uint8_t>(sum >> 8);
        packet[hi + 1] = static_cast<std::uint8_t>(sum & 0xFF);
    }
    if (dropEvery_ != 0 && count_ % dropEvery_ == 0) packet.erase(packet.begin());
}

void BitFlipper::Apply(std::span<std::uint8_t> bytes) noexcept {
    if (rate_ <= 0.0) return;
    for (std::uint8_t& b : bytes) {
        if (rng_.Unit() < rate_) b ^= static_cast<std::uint8_t>(1u << rng_.Below(8));
    }
}

SpeedMismatch::SpeedMismatch(unsigned senderBaud, unsigned receiverBaud) noexcept {
    // Ticks of 1/(2 * sender * receiver) seconds, reduced by their common
    // factor, keep every bit edge and every mid-bit sample an integer.
    const std::int64_t s = senderBaud == 0 ? 1 : senderBaud;
    const std::int64_t r = receiverBaud == 0 ? 1 : receiverBaud;
    const std::int64_t g = std::gcd(s, r);
    senderBit_ = 2 * (r / g);
    receiverBit_ = 2 * (s / g);
}

int SpeedMismatch::Level(std::int64_t tick) const noexcept {
    const std::int64_t index = tick / senderBit_ - bitBase_;
    if (index < 0 || index >= static_cast<std::int64_t>(bits_.size())) return 1;
    return bits_[static_cast<std::size_t>(index)];
}

SpeedMismatch::Step SpeedMismatch::Run(std::vector<std::uint8_t>& out, bool idleAfter) {
    const std::int64_t end = (bitBase_ + static_cast<std::int64_t>(bits_.size())) * senderBit_;
    for (;;) {
        // Hunt for a falling edge: the line must be seen high, then low.
        while (true) {
            if (time_ >= end) return idleAfter ? Step::ok : Step::need;
            const int level = Level(time_);
            if (level == 1) {
                seenHigh_ = true;
            } else if (seenHigh_) {
                break;
            }
            // Jump to the next sent bit's edge.
            time_ = (time_ / senderBit_ + 1) * senderBit_;
        }
        const std::int64_t edge = time_;
        // Everything the frame samples must be on the line already.
        const std::int64_t lastSample = edge + receiverBit_ * 9 + receiverBit_ / 2;
        if (!idleAfter && lastSample >= end) return Step::need;

        const int startBit = Level(edge + receiverBit_ / 2);
        if (startBit != 0) {
            // A glitch, not a start bit: hunt on from the middle of it.
            time_ = edge + receiverBit_ / 2;
            seenHigh_ = true;
            continue;
        }
        std::uint8_t value = 0;
        for (int k = 0; k < 8; ++k) {
            if (Level(edge + receiverBit_ * (k + 1) + receiverBit_ / 2) != 0) {
                value = static_cast<std::uint8_t>(value | (1u << k));
            }
        }
        const int stop = Level(lastSample);
        out.push_back(stop != 0 ? value : 0x00);
        time_ = lastSample;
        seenHigh_ = stop != 0;

        // Forget the bits the receiver has passed.
        const std::int64_t passed = time_ / senderBit_ - bitBase_;
        if (passed > 4096) {
            bits_.erase(bits_.begin(), bits_.begin() + passed);
            bitBase_ += passed;
        }
    }
}

std::vector<std::uint8_t> SpeedMismatch::Feed(std::span<const std::uint8_t> sent) {
    for (const std::uint8_t b : sent) {
        bits_.push_back(0);
        for (int k = 0; k < 8; ++k) bits_.push_back(static_cast<std::uint8_t>((b >> k) & 1));
        bits_.push_back(1);
    }
    std::vector<std::uint8_t> out;
    Run(out, false);
    return out;
}

std::vector<std::uint8_t> SpeedMismatch::Finish() {
    // A frame that started in the last bits completes on the idle (high) line.
    std::vector<std::uint8_t> out;
    Run(out, true);
    bits_.clear();
    bitBase_ = 0;
    time_ = 0;
    seenHigh_ = true;
    return out;
}

}  // namespace quorvel::sim
