#pragma once
// What happens to the logger's bytes on the way: injected packet faults,
// bit errors, and what a receiver set to the wrong speed makes of them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sim/packets.h"
#include "sim/rng.h"

namespace quorvel::sim {

// Damages every corruptSumEvery-th packet's sum and removes every
// dropStartEvery-th packet's start byte, counting a transfer's packets from 1
// (markers included). 0 turns a fault off.
class PacketFaults {
public:
    PacketFaults(unsigned corruptSumEvery, unsigned dropStartEvery) noexcept
        : corruptEvery_(corruptSumEvery), dropEvery_(dropStartEvery) {}

    void StartTransfer() noexcept { count_ = 0; }
    void Apply(Packet& packet) noexcept;

private:
    unsigned corruptEvery_;
    unsigned dropEvery_;
    unsigned long count_ = 0;
};

// Line noise: each byte has one of its bits flipped with probability rate.
class BitFlipper {
public:
    BitFlipper(double rate, std::uint64_t seed) noexcept : rate_(rate), rng_(seed) {}
    bool Active() const noexcept { return rate_ > 0.0; }
    void Apply(std::span<std::uint8_t> bytes) noexcept;

private:
    double rate_;
    Rng rng_;
};

// A UART at receiverBaud listening to a line driven at senderBaud, both 8N1.
// The sent bytes are laid out bit by bit on a common time axis; the receiver
// waits for a falling edge, checks the start bit at its middle, samples eight
// data bits and the stop bit at its own bit period, and delivers the byte (a
// zero byte on a framing error, as a raw-mode terminal delivers it). Equal
// speeds give the bytes back unchanged. Deterministic: the same bytes give the
// same result however they are split into calls.
class SpeedMismatch {
public:
    SpeedMismatch(unsigned senderBaud, unsigned receiverBaud) noexcept;

    // Takes sent bytes, gives whatever the receiver has completed so far.
    std::vector<std::uint8_t> Feed(std::span<const std::uint8_t> sent);
    // The line goes idle: completes what the last bytes still owe.
    std::vector<std::uint8_t> Finish();

private:
    enum class Step { need, ok };
    Step Run(std::vector<std::uint8_t>& out, bool idleAfter);
    int Level(std::int64_t tick) const noexcept;  // beyond the known bits: idle high

    std::int64_t senderBit_;    // ticks per sent bit
    std::int64_t receiverBit_;  // ticks per received bit
    std::vector<std::uint8_t> bits_;
    std::int64_t bitBase_ = 0;  // absolute index of bits_[0]
    std::int64_t time_ = 0;     // receiver's position, ticks from the first bit
    bool seenHigh_ = true;      // the line idles high before the first byte
};

}  // namespace quorvel::sim
