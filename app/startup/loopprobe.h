#pragma once
// A measuring aid for benchmarks: the longest time that handling one event
// kept the window's event loop from anything else. The program uses this
// application class only when QUORVEL_LOOP_PROBE names a file; the file then
// holds the longest such time so far, in wall time and in the thread's own
// CPU time, rewritten whenever either grows. The first two seconds (building
// and first painting the window) are reported apart.
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>

namespace quorvel {

class ProbedApplication final : public QApplication {
public:
    ProbedApplication(int& argc, char** argv, QByteArray reportPath);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Report(int eventType);

    QByteArray reportPath_;
    QElapsedTimer clock_;
    int depth_ = 0;
    qint64 longest_ = 0;
    qint64 longestCpu_ = 0;
    qint64 startUpLongest_ = 0;
    quint64 events_ = 0;
    quint64 over50ms_ = 0;
};

}  // namespace quorvel
