#pragma once
// The download's transition table.
#include <cstdint>

namespace quorvel {

enum class DlState : std::int8_t {
    stIDLE = 0,
    stREQID = 1,
    stIDENT = 2,
    stWPT = 3,
    stREQTRK = 4,
    stTRK = 5,
    stDONE = 6,
};

enum class DlEvent : std::int8_t {
    evTIME = 0,
    evID = 1,
    evIDNT = 2,
    evWPT = 3,
    evWND = 4,
    evTRK = 5,
    evTND = 6,
    evCAN = 7,
    evTOUT = 8,
};

enum class DlAction : std::int8_t {
    acNONE = 0,
    acREQID = 1,
    acUNEXP = 2,
    acCANCEL = 3,
    acREQWPT = 4,
    acWPT = 5,
    acREQTRK = 6,
    acTRK = 7,
    acDONE = 8,
};

inline constexpr int dlStateCount = 7;
inline constexpr int dlEventCount = 9;

// Stores the next state into state and returns the action to carry out.
// Callers pass only the enumerators above; there is no range check.
DlAction DlTransition(DlState& state, DlEvent event) noexcept;

// True in the two states whose received bytes are binary packets.
constexpr bool DlPacketMode(DlState state) noexcept {
    return state == DlState::stWPT || state == DlState::stTRK;
}

// The event's name, which is also its line in the serial dialogue ("evTIME");
// "" for a value outside the enumeration.
const char* DlEventName(DlEvent event) noexcept;

}  // namespace quorvel
