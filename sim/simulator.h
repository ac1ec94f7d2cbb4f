#pragma once
// The simulated logger's main loop: time sentences while idle, answers to
// the tool's commands, transfers in fast mode.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "sim/flight.h"
#include "sim/line.h"
#include "sim/options.h"
#include "sim/packets.h"
#include "sim/pty.h"

namespace quorvel::sim {

class Simulator {
public:
    // stopFd becomes readable when the process is asked to stop.
    Simulator(const SimOptions& options, PtyPair& pty, int stopFd);

    // Runs until stopped, unplugged or (with --once) done; the exit status.
    int Run();
    // Run ended because the logger was unplugged (the device is closed).
    bool Unplugged() const { return unplugged_; }

private:
    using Clock = std::chrono::steady_clock;
    enum class Mode { idle, waiting, streaming, absent };

    struct Chunk {
        std::vector<std::uint8_t> bytes;
        std::size_t offset = 0;
        double bytesPerSecond = 0;
    };

    int PollTimeoutMs(Clock::time_point now, bool paced) const;
    void ReadCommands();
    void OnLine();
    void OnCommand(std::size_t index);
    void SendSentence(const std::string& sentence);
    void StartStream();
    void Refill();
    void StopStream();
    void Queue(std::vector<std::uint8_t> bytes, double bytesPerSecond);
    bool Flush(Clock::time_point now);
    void Tick(Clock::time_point now);
    void FinishStreamIfDone(Clock::time_point now);
    void WaitForToolToRead();
    void NextLogger(Clock::time_point now);

    const SimOptions& options_;
    PtyPair& pty_;
    int stopFd_;
    LoggerIdentity identity_;
    Flight flight_;
    int logger_ = 0;  // which of the loggers in turn is on the line, from 0
    Clock::time_point nextLoggerAt_{};

    Mode mode_ = Mode::idle;
    char protocol_ = 0;
    Clock::time_point nextTick_{};
    Clock::time_point switchAt_{};
    Clock::time_point switchDeadline_{};
    Clock::time_point lineFreeAt_{};
    Clock::time_point lastProgress_{};
    std::optional<Clock::time_point> graceUntil_;
    bool stallReported_ = false;
    bool unreadAtLastTick_ = false;

    std::deque<Chunk> queue_;
    std::size_t queued_ = 0;

    std::optional<TransferEncoder> encoder_;
    std::optional<SpeedMismatch> mismatch_;
    double streamRate_ = 3840.0;
    PacketFaults faults_;
    BitFlipper flipper_;
    std::uint8_t sequence_ = 0;
    std::size_t trackRecordsSent_ = 0;
    bool unplugPending_ = false;
    bool unplugged_ = false;
    // The stuck logger: silent until then (time_point::max(): until cancelled).
    std::optional<Clock::time_point> stalledUntil_;
    bool stalledOnce_ = false;
    std::size_t stallCount_ = 0;
    unsigned requestsMissed_ = 0;

    std::string line_;
};

}  // namespace quorvel::sim
