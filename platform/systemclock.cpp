/*
 * Reads the system clock as whole seconds since its epoch, dropping the fraction.
 */
#include "platform/systemclock.h"

#include <chrono>

namespace quorvel {

CalTime SystemClock::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace quorvel
