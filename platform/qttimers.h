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

    bool TimeoutActive() const { return timeout_.isActive(); }
    bool ModeSwitchActive() const { return modeSwitch_.isActive(); }

private:
    QTimer timeout_;
    QTimer modeSwitch_;
    Handler onTimeout_;
    Handler onModeSwitch_;
};

}  // namespace quorvel
