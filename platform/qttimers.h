#pragma once
// The download's two one-shot timers on QTimer: the one-second time-out and
// the switch to fast mode.
#include <QTimer>

#include <chrono>
#include <functional>

#include "download/interfaces.h"

namespace quorvel {

class QtTimers final : public Timers {
public:
    using Handler = std::function<void()>;

    QtTimers();

    void SetTimeoutHandler(Handler handler) { onTimeout_ = std::move(handler); }
    void SetModeSwitchHandler(Handler handler) { onModeSwitch_ = std::move(handler); }

    // Starting a running timer starts it again with the new interval.
    void StartTimeout(std::chrono::milliseconds interval) override;
    void StopTimeout() override;
    void StartModeSwitch(std::chrono::milliseconds interval) override;
    void StopModeSwitch() override;

    bool TimeoutActive() const { return timeoutArmed_; }
    bool ModeSwitchActive() const { return modeSwitch_.isActive(); }

private:
    using SteadyClock = std::chrono::steady_clock;
    void TimeoutFired();

    QTimer timeout_;
    bool timeoutArmed_ = false;
    SteadyClock::time_point timeoutDue_{};  // when the time-out is due
    SteadyClock::time_point timerDue_{};    // when timeout_ comes due
    QTimer modeSwitch_;
    Handler onTimeout_;
    Handler onModeSwitch_;
};

}  // namespace quorvel
