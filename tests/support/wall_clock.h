#pragma once
// Waiting for the wall clock's next second, where a name or a record is made
// to the second (a download copy's name from its transfer time): the test
// goes on as soon as the second has turned, not after a second and a bit.
#include <chrono>
#include <ctime>
#include <thread>

namespace quorvel::test {

// The wall clock's second now.
inline std::time_t WallSecond() { return std::time(nullptr); }

// Returns once the wall clock is past second.
inline void WaitUntilPast(std::time_t second) {
    while (std::time(nullptr) <= second) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace quorvel::test
