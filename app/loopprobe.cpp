/*
 * Times each outermost event the application delivers, from its entry into notify to its return,
 * and has Report rewrite a one-line file when an event is a new longest or took over 50 ms, so the
 * counts there are as of that event.
 */
#include "app/loopprobe.h"

#include <cstdio>

namespace quorvel {

ProbedApplication::ProbedApplication(int& argc, char** argv, QByteArray reportPath)
    : QApplication(argc, argv), reportPath_(std::move(reportPath))
{
    clock_.start();
}

bool ProbedApplication::notify(QObject* receiver, QEvent* event)
{
    // Only the outermost event counts: what it sends on is part of it.
    if (depth_ > 0) return QApplication::notify(receiver, event);
    const int type = event->type();
    ++depth_;
    const qint64 started = clock_.nsecsElapsed();
    const bool result = QApplication::notify(receiver, event);
    const qint64 spent = clock_.nsecsElapsed() - started;
    --depth_;
    ++events_;
    if (spent > 50'000'000) ++over50ms_;
    // With a longest of 80 ms, an event of 60 ms still rewrites the file: longest-event-ms stays
    // 80 while last-type is the 60 ms event's.
    if (spent > longest_ || spent > 50'000'000) Report(spent, type);
    return result;
}

void ProbedApplication::Report(qint64 nanoseconds, int eventType)
{
    if (nanoseconds > longest_) longest_ = nanoseconds;
    std::FILE* out = std::fopen(reportPath_.constData(), "w");
    if (out == nullptr) return;
    std::fprintf(out, "longest-event-ms=%.3f last-type=%d events=%llu over-50ms=%llu\n",
                 static_cast<double>(longest_) / 1e6, eventType,
                 static_cast<unsigned long long>(events_),
                 static_cast<unsigned long long>(over50ms_));
    std::fclose(out);
}

}  // namespace quorvel
