/*
 * Turns SIGINT and SIGTERM into a call on the event loop: the handler writes one byte to
 * signalFds[0], and a notifier on signalFds[1] reads it and runs the callback.
 */
#include "cli/stop_request.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace quorvel {

namespace {

// The handler writes a byte into a socket pair; the event loop reads it.
int signalFds[2] = {-1, -1};

extern "C" void OnSignal(int) {
    const char c = 1;
    [[maybe_unused]] auto r = ::write(signalFds[0], &c, 1);
}

}  // namespace

void OnStopRequest(std::function<void()> stop) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalFds) != 0) return;
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    auto* notifier = new QSocketNotifier(signalFds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [stop = std::move(stop)] {
        char c;
        // Takes one byte per activation; bytes still waiting keep the socket readable, so each one
        // brings its own call of stop.
        [[maybe_unused]] auto r = ::read(signalFds[1], &c, 1);
        stop();
    });
}

}  // namespace quorvel
