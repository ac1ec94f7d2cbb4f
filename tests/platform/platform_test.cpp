// The timer and clock adapters, driven by a real event loop.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <ctime>

#include <gtest/gtest.h>

#include "support/event_loop.h"

#include "platform/qttimers.h"
#include "platform/systemclock.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

using test::WaitFor;

void RunFor(std::chrono::milliseconds span) {
    WaitFor([] { return false; }, span);
}

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        timers.SetTimeoutHandler([this] { ++timeouts; });
        timers.SetModeSwitchHandler([this] { ++switches; });
    }
    QtTimers timers;
    int timeouts = 0;
    int switches = 0;
};

TEST_F(TimersTest, EachTimerFiresOnceAndOnlyItsOwnHandler) {
    timers.StartModeSwitch(30ms);
    ASSERT_TRUE(WaitFor([&] { return switches > 0; }));
    RunFor(120ms);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(timeouts, 0);
    EXPECT_FALSE(timers.ModeSwitchActive());

    timers.StartTimeout(30ms);
    ASSERT_TRUE(WaitFor([&] { return timeouts > 0; }));
    RunFor(120ms);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(switches, 1);
}

TEST_F(TimersTest, StoppedTimersNeverFire) {
    timers.StartTimeout(30ms);
    timers.StartModeSwitch(30ms);
    timers.StopTimeout();
    timers.StopModeSwitch();
    RunFor(150ms);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(switches, 0);
}

// The time-out is re-armed on every event: a restart pushes it back.
TEST_F(TimersTest, StartingAgainRestartsTheInterval) {
    QElapsedTimer elapsed;
    elapsed.start();
    timers.StartTimeout(150ms);
    RunFor(100ms);
    timers.StartTimeout(150ms);
    ASSERT_TRUE(WaitFor([&] { return timeouts > 0; }));
    EXPECT_GE(elapsed.elapsed(), 240);
    EXPECT_EQ(timeouts, 1);
}

// A restart with a shorter interval brings the time-out forward; one after
// a stop arms it afresh.
TEST_F(TimersTest, ShorterRestartFiresEarlyAndStopThenStartFiresOnce) {
    timers.StartTimeout(2000ms);
    timers.StartTimeout(30ms);
    ASSERT_TRUE(WaitFor([&] { return timeouts > 0; }, 1000ms));

    timers.StartTimeout(30ms);
    timers.StopTimeout();
    EXPECT_FALSE(timers.TimeoutActive());
    timers.StartTimeout(60ms);
    EXPECT_TRUE(timers.TimeoutActive());
    ASSERT_TRUE(WaitFor([&] { return timeouts > 1; }));
    RunFor(120ms);
    EXPECT_EQ(timeouts, 2);
    EXPECT_FALSE(timers.TimeoutActive());
}

// The fast-mode switch waits its whole interval: firing early would change
// the line's speed under the tail of the command.
TEST_F(TimersTest, ModeSwitchNeverFiresBeforeItsInterval) {
    QElapsedTimer elapsed;
    elapsed.start();
    timers.StartModeSwitch(100ms);
    ASSERT_TRUE(WaitFor([&] { return switches > 0; }));
    EXPECT_GE(elapsed.elapsed(), 100);
}

TEST_F(TimersTest, HandlerMayArmTheOtherTimer) {
    timers.SetTimeoutHandler([this] {
        ++timeouts;
        timers.StartModeSwitch(10ms);
    });
    timers.StartTimeout(10ms);
    ASSERT_TRUE(WaitFor([&] { return switches == 1; }));
    EXPECT_EQ(timeouts, 1);
}

TEST(SystemClockTest, GivesTheCurrentCalendarTime) {
    SystemClock clock;
    const CalTime before = std::time(nullptr);
    const CalTime now = clock.Now();
    const CalTime after = std::time(nullptr);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

}  // namespace
}  // namespace quorvel
