#include "download/dlproto.h"

#include <array>
#include <cstddef>

namespace quorvel {

namespace {

using enum DlState;
using enum DlEvent;
using enum DlAction;

// One cell of the table: what to do, and where the machine goes.
struct DlCell {
    DlAction action;
    DlState next;
};

using DlRow = std::array<DlCell, dlEventCount>;

// The protocol's table as it is written down: one row per state, one cell per
// event, each cell the action and then the next state.
// clang-format off
constexpr std::array<DlRow, dlStateCount> transitions = {{
    //               evTIME              evID                 evIDNT              evWPT               evWND                 evTRK               evTND               evCAN               evTOUT
    /* stIDLE   */ {{{acREQID, stREQID}, {acUNEXP, stIDLE},   {acUNEXP, stIDLE},  {acUNEXP, stIDLE},  {acUNEXP, stIDLE},    {acUNEXP, stIDLE},  {acUNEXP, stIDLE},  {acCANCEL, stIDLE}, {acREQID, stREQID}}},
    /* stREQID  */ {{{acREQID, stREQID}, {acCANCEL, stIDENT}, {acCANCEL, stDONE}, {acUNEXP, stIDLE},  {acUNEXP, stIDLE},    {acUNEXP, stIDLE},  {acUNEXP, stIDLE},  {acCANCEL, stIDLE}, {acREQID, stREQID}}},
    /* stIDENT  */ {{{acREQWPT, stWPT},  {acNONE, stIDENT},   {acNONE, stIDENT},  {acUNEXP, stIDLE},  {acUNEXP, stIDLE},    {acUNEXP, stIDLE},  {acUNEXP, stIDLE},  {acCANCEL, stIDLE}, {acREQWPT, stWPT}}},
    /* stWPT    */ {{{acNONE, stWPT},    {acUNEXP, stIDLE},   {acUNEXP, stIDLE},  {acWPT, stWPT},     {acCANCEL, stREQTRK}, {acUNEXP, stIDLE},  {acUNEXP, stIDLE},  {acCANCEL, stIDLE}, {acNONE, stWPT}}},
    /* stREQTRK */ {{{acREQTRK, stTRK},  {acUNEXP, stIDLE},   {acUNEXP, stIDLE},  {acUNEXP, stIDLE},  {acCANCEL, stREQTRK}, {acUNEXP, stIDLE},  {acUNEXP, stIDLE},  {acCANCEL, stIDLE}, {acREQTRK, stTRK}}},
    /* stTRK    */ {{{acNONE, stTRK},    {acUNEXP, stIDLE},   {acUNEXP, stIDLE},  {acUNEXP, stIDLE},  {acUNEXP, stIDLE},    {acTRK, stTRK},     {acDONE, stDONE},   {acCANCEL, stIDLE}, {acNONE, stTRK}}},
    /* stDONE   */ {{{acREQID, stREQID}, {acCANCEL, stDONE},  {acCANCEL, stDONE}, {acCANCEL, stDONE}, {acCANCEL, stDONE},   {acCANCEL, stDONE}, {acCANCEL, stDONE}, {acCANCEL, stIDLE}, {acREQID, stREQID}}},
}};
// clang-format on

constexpr std::size_t Index(auto value) noexcept { return static_cast<std::size_t>(value); }

// A row written one cell short would still compile, its last cell silently
// {acNONE, stIDLE}. Two facts of the protocol catch that: the operator's
// cancel leads every state to stIDLE, and a time-out acts as a time sentence.
constexpr bool EveryRowWhole() noexcept {
    for (const DlRow& row : transitions) {
        const DlCell cancel = row[Index(evCAN)];
        const DlCell time = row[Index(evTIME)];
        const DlCell timeout = row[Index(evTOUT)];
        if (cancel.action != acCANCEL || cancel.next != stIDLE) return false;
        if (timeout.action != time.action || timeout.next != time.next) return false;
    }
    return true;
}
static_assert(EveryRowWhole());

constexpr std::array<const char*, dlEventCount> eventNames = {
    "evTIME", "evID", "evIDNT", "evWPT", "evWND", "evTRK", "evTND", "evCAN", "evTOUT",
};

}  // namespace

DlAction DlTransition(DlState& state, DlEvent event) noexcept {
    // Callers pass only the enumerators; the state changes before the action
    // runs so that bytes arriving meanwhile are routed for the new state.
    const DlCell cell = transitions[Index(state)][Index(event)];
    state = cell.next;
    return cell.action;
}

const char* DlEventName(DlEvent event) noexcept {
    const auto value = static_cast<int>(event);
    if (value < 0 || value >= dlEventCount) return "";
    return eventNames[static_cast<std::size_t>(value)];
}

}  // namespace quorvel
