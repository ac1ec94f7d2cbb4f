#pragma once
// Driving the Qt event loop from a test.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

namespace quorvel::testing {

// Runs the event loop until done() or the limit; true when done() came.
template <typename Done>
bool RunUntil(Done done, std::chrono::milliseconds limit = std::chrono::milliseconds(2000)) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > limit.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

}  // namespace quorvel::testing
