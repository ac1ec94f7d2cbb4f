#pragma once
// The rate of the bytes a phase of a download receives. A line hands its
// bytes over in heaps a fraction of a second apart, so the first heap over
// the moments since the phase began would read as a line many times faster
// than it is: the rate counts from the first heap on, and only once that is
// long enough ago to be true.
#include <chrono>
#include <cstdint>
#include <optional>

namespace quorvel {

class RateMeter {
public:
    using Clock = std::chrono::steady_clock;
    // Shortest span a rate is measured over.
    static constexpr std::chrono::seconds window{2};

    // A new phase begins: nothing counted yet.
    void Start(Clock::time_point now) noexcept {
        *this = RateMeter{};
        started_ = now;
    }
    void Count(std::uint64_t bytes, Clock::time_point now) noexcept {
        if (!first_) {
            first_ = now;
            firstBytes_ = bytes;
        }
        bytes_ += bytes;
    }
    std::uint64_t Bytes() const noexcept { return bytes_; }
    // Since the phase began.
    double Seconds(Clock::time_point now) const noexcept {
        return std::chrono::duration<double>(now - started_).count();
    }
    // Bytes a second after the first heap, once that is at least `window`
    // ago; nothing before.
    std::optional<double> Rate(Clock::time_point now) const noexcept {
        if (!first_ || now - *first_ < window) return std::nullopt;
        return static_cast<double>(bytes_ - firstBytes_) /
               std::chrono::duration<double>(now - *first_).count();
    }
    // The whole phase, for its report when it has ended: every byte over the
    // time from its beginning.
    std::optional<double> PhaseRate(Clock::time_point now) const noexcept {
        const double seconds = Seconds(now);
        if (bytes_ == 0 || seconds <= 0) return std::nullopt;
        return static_cast<double>(bytes_) / seconds;
    }

private:
    Clock::time_point started_{};
    std::optional<Clock::time_point> first_;
    std::uint64_t firstBytes_ = 0;
    std::uint64_t bytes_ = 0;
};

}  // namespace quorvel
