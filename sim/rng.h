#pragma once
// A small deterministic generator. The standard distributions differ between
// standard libraries, and a flight or a fault pattern must be the same
// everywhere for a given seed, so the arithmetic is spelled out here.
#include <cstdint>

namespace quorvel::sim {

class Rng {
public:
    explicit constexpr Rng(std::uint64_t seed) noexcept : state_(seed) {}

    // SplitMix64.
    constexpr std::uint64_t Next() noexcept {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n); 0 when n is 0. The slight modulo bias is of no
    // consequence for test data.
    constexpr std::uint64_t Below(std::uint64_t n) noexcept { return n == 0 ? 0 : Next() % n; }

    // Uniform in [lo, hi], both inclusive.
    constexpr std::int64_t Between(std::int64_t lo, std::int64_t hi) noexcept {
        return lo + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(hi - lo) + 1));
    }

    // Uniform in [0, 1), 53 bits.
    constexpr double Unit() noexcept { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t state_;
};

}  // namespace quorvel::sim
