#include "platform/qttimers.h"

namespace quorvel {

QtTimers::QtTimers() {
    timeout_.setSingleShot(true);
    modeSwitch_.setSingleShot(true);
    // The switch to fast mode must not come late: the logger starts sending
    // at the higher speed on its own schedule.
    modeSwitch_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timeout_, &QTimer::timeout, &timeout_, [this] {
        if (onTimeout_) onTimeout_();
    });
    QObject::connect(&modeSwitch_, &QTimer::timeout, &modeSwitch_, [this] {
        if (onModeSwitch_) onModeSwitch_();
    });
}

void QtTimers::StartTimeout(std::chrono::milliseconds interval) { timeout_.start(interval); }
void QtTimers::StopTimeout() { timeout_.stop(); }
void QtTimers::StartModeSwitch(std::chrono::milliseconds interval) { modeSwitch_.start(interval); }
void QtTimers::StopModeSwitch() { modeSwitch_.stop(); }

}  // namespace quorvel
