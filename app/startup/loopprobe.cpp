#include "app/startup/loopprobe.h"

#include <time.h>

#include <cstdio>

namespace quorvel {

namespace {

// The thread's own CPU time: on a loaded machine an event's wall time also
// holds the time other processes had the processor.
qint64 ThreadCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

constexpr qint64 longEvent = 50'000'000;
// Building and first painting the window happen once, before any logger can
// be served; they are reported apart from the events after them.
constexpr qint64 startUp = 2'000'000'000;

}  // namespace

ProbedApplication::ProbedApplication(int& argc, char** argv, QByteArray reportPath)
    : QApplication(argc, argv), reportPath_(std::move(reportPath)) {
    clock_.start();
}

bool ProbedApplication::notify(QObject* receiver, QEvent* event) {
    // Only the outermost event counts: what it sends on is part of it.
    if (depth_ > 0) return QApplication::notify(receiver, event);
    const int type = event->type();
    ++depth_;
    const qint64 started = clock_.nsecsElapsed();
    const qint64 cpuStarted = ThreadCpuNanoseconds();
    const bool result = QApplication::notify(receiver, event);
    const qint64 spent = clock_.nsecsElapsed() - started;
    const qint64 cpu = ThreadCpuNanoseconds() - cpuStarted;
    --depth_;
    if (started < startUp) {
        if (spent > startUpLongest_) {
            startUpLongest_ = spent;
            Report(type);
        }
        return result;
    }
    ++events_;
    if (spent > longEvent) ++over50ms_;
    const bool longer = spent > longest_ || cpu > longestCpu_;
    if (spent > longest_) longest_ = spent;
    if (cpu > longestCpu_) longestCpu_ = cpu;
    if (longer || spent > longEvent) Report(type);
    return result;
}

void ProbedApplication::Report(int eventType) {
    std::FILE* out = std::fopen(reportPath_.constData(), "w");
    if (out == nullptr) return;
    std::fprintf(out,
                 "longest-event-ms=%.3f longest-event-cpu-ms=%.3f events=%llu over-50ms=%llu "
                 "last-reported-type=%d start-up-longest-ms=%.3f\n",
                 static_cast<double>(longest_) / 1e6, static_cast<double>(longestCpu_) / 1e6,
                 static_cast<unsigned long long>(events_), static_cast<unsigned long long>(over50ms_),
                 eventType, static_cast<double>(startUpLongest_) / 1e6);
    std::fclose(out);
}

}  // namespace quorvel
