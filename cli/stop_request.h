#pragma once
// Ctrl+C and a request to end the process (SIGINT and SIGTERM on Linux; the
// console's Ctrl+C, Ctrl+Break and close on Windows) reach the event loop as
// an ordinary call, so that the ports are closed by ordinary code and not
// inside a signal handler.
#include <functional>

namespace quorvel {

// From now on, such a request calls stop on the thread of the running
// QCoreApplication's event loop.
void OnStopRequest(std::function<void()> stop);

}  // namespace quorvel
