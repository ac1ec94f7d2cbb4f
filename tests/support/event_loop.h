#pragma once
// Driving the Qt event loop from a test.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <chrono>

namespace quorvel::test {

// Runs the event loop until done() holds or the limit passes; true when
// done() came. Deferred deletions run on the way, as in the application.
template <typename Done>
bool WaitFor(Done done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

}  // namespace quorvel::test
