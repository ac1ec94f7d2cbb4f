#include "download/dlproto.h"

#include <array>

namespace quorvel {

namespace {

constexpr int kCells = dlStateCount * dlEventCount;

// Rows are states, columns events, in the order of the enumerations:
// evTIME evID evIDNT evWPT evWND evTRK evTND evCAN evTOUT.
constexpr std::array<DlAction, kCells> actionTable = {
    // stIDLE
    acREQID, acUNEXP, acUNEXP, acUNEXP, acUNEXP, acUNEXP, acUNEXP, acCANCEL, acREQID,
    // stREQID
    acREQID, acCANCEL, acCANCEL, acUNEXP, acUNEXP, acUNEXP, acUNEXP, acCANCEL, acREQID,
    // stIDENT
    acREQWPT, acNONE, acNONE, acUNEXP, acUNEXP, acUNEXP, acUNEXP, acCANCEL, acREQWPT,
    // stWPT
    acNONE, acUNEXP, acUNEXP, acWPT, acCANCEL, acUNEXP, acUNEXP, acCANCEL, acNONE,
    // stREQTRK
    acREQTRK, acUNEXP, acUNEXP, acUNEXP, acCANCEL, acUNEXP, acUNEXP, acCANCEL, acREQTRK,
    // stTRK
    acNONE, acUNEXP, acUNEXP, acUNEXP, acUNEXP, acTRK, acDONE, acCANCEL, acNONE,
    // stDONE
    acREQID, acCANCEL, acCANCEL, acCANCEL, acCANCEL, acCANCEL, acCANCEL, acCANCEL, acREQID,
};

constexpr std::array<DlState, kCells> nextStateTable = {
    // stIDLE
    stREQID, stIDLE, stIDLE, stIDLE, stIDLE, stIDLE, stIDLE, stIDLE, stREQID,
    // stREQID
    stREQID, stIDENT, stDONE, stIDLE, stIDLE, stIDLE, stIDLE, stIDLE, stREQID,
    // stIDENT
    stWPT, stIDENT, stIDENT, stIDLE, stIDLE, stIDLE, stIDLE, stIDLE, stWPT,
    // stWPT
    stWPT, stIDLE, stIDLE, stWPT, stREQTRK, stIDLE, stIDLE, stIDLE, stWPT,
    // stREQTRK
    stTRK, stIDLE, stIDLE, stIDLE, stREQTRK, stIDLE, stIDLE, stIDLE, stTRK,
    // stTRK
    stTRK, stIDLE, stIDLE, stIDLE, stIDLE, stTRK, stDONE, stIDLE, stTRK,
    // stDONE
    stREQID, stDONE, stDONE, stDONE, stDONE, stDONE, stDONE, stIDLE, stREQID,
};

constexpr std::array<const char*, dlEventCount> eventNames = {
    "evTIME", "evID", "evIDNT", "evWPT", "evWND", "evTRK", "evTND", "evCAN", "evTOUT",
};

}  // namespace

DlAction DlTransition(DlState& state, DlEvent event) noexcept {
    // Callers pass only the enumerators; the state changes before the action
    // runs so that bytes arriving meanwhile are routed for the new state.
    const auto cell = static_cast<std::size_t>(state * dlEventCount + event);
    state = nextStateTable[cell];
    return actionTable[cell];
}

const char* DlEventName(DlEvent event) noexcept {
    if (event < 0 || event >= dlEventCount) return "";
    return eventNames[static_cast<std::size_t>(event)];
}

}  // namespace quorvel
