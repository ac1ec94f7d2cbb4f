#include <windows.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <thread>

#include "cli/stop_request.h"

namespace quorvel {

namespace {

std::function<void()> stopRequested;

// Runs on a thread of the system's own: hands the request to the event loop.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return FALSE;
    QMetaObject::invokeMethod(
        app, [] { stopRequested(); }, Qt::QueuedConnection);
    // The process ends when this returns from a close, a log-off or a
    // shutdown: a moment for the event loop to close the ports first.
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        std::this_thread::sleep_for(std::chrono::seconds(2));
    return TRUE;
}

}  // namespace

void OnStopRequest(std::function<void()> stop) {
    stopRequested = std::move(stop);
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

}  // namespace quorvel
