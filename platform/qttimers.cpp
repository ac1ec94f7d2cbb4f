#include "platform/qttimers.h"

namespace quorvel {

QtTimers::QtTimers() {
    timeout_.setSingleShot(true);
    modeSwitch_.setSingleShot(true);
    // The switch to fast mode must not come late: the logger starts sending
    // at the higher speed on its own schedule.
    modeSwitch_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timeout_, &QTimer::timeout, &timeout_, [this] { TimeoutFired(); });
    QObject::connect(&modeSwitch_, &QTimer::timeout, &modeSwitch_, [this] {
        if (onModeSwitch_) onModeSwitch_();
    });
}

// The driver re-arms the time-out after every action, which is after every
// track point; restarting a QTimer that often costs more than the points
// themselves on a paced line. So a restart only moves the deadline, and the
// timer, when it comes due early, waits on for the rest.
void QtTimers::StartTimeout(std::chrono::milliseconds interval) {
    const auto now = SteadyClock::now();
    timeoutDue_ = now + interval;
    timeoutArmed_ = true;
    if (!timeout_.isActive() || timeoutDue_ < timerDue_) {
        timerDue_ = timeoutDue_;
        timeout_.start(interval);
    }
}

void QtTimers::StopTimeout() { timeoutArmed_ = false; }

void QtTimers::TimeoutFired() {
    if (!timeoutArmed_) return;
    const auto now = SteadyClock::now();
    if (now < timeoutDue_) {
        timerDue_ = timeoutDue_;
        timeout_.start(std::chrono::ceil<std::chrono::milliseconds>(timeoutDue_ - now));
        return;
    }
    timeoutArmed_ = false;
    if (onTimeout_) onTimeout_();
}

void QtTimers::StartModeSwitch(std::chrono::milliseconds interval) { modeSwitch_.start(interval); }
void QtTimers::StopModeSwitch() { modeSwitch_.stop(); }

}  // namespace quorvel
