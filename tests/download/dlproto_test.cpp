/*
 * Checks the download state machine as pure functions, without port, timers or window.
 * DlTransition takes the state by reference, overwrites it with the next one and returns the
 * action to perform, so the tests compare both results. One test walks a handwritten table cell by
 * cell, translating its words to enum values through the name maps; the others follow sequences of
 * events in which each step starts from the state the last one left. The table's row and cell
 * order must agree with the numeric order of the enums, since loop indices are cast straight to
 * states and events.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "download/dlproto.h"

namespace quorvel {
namespace {

using enum DlAction;
using enum DlEvent;
using enum DlState;

// The download's protocol written out by hand, one row per state, one cell
// per event in the order evTIME evID evIDNT evWPT evWND evTRK evTND evCAN
// evTOUT. Kept as text on purpose: it is read independently of the tables
// the code uses.
const char* const expectedTable[] = {
    "stIDLE   | acREQID stREQID  | acUNEXP stIDLE   | acUNEXP stIDLE | acUNEXP stIDLE | acUNEXP stIDLE    | "
    "acUNEXP stIDLE | acUNEXP stIDLE | acCANCEL stIDLE | acREQID stREQID",
    "stREQID  | acREQID stREQID  | acCANCEL stIDENT | acCANCEL stDONE | acUNEXP stIDLE | acUNEXP stIDLE   | "
    "acUNEXP stIDLE | acUNEXP stIDLE | acCANCEL stIDLE | acREQID stREQID",
    "stIDENT  | acREQWPT stWPT   | acNONE stIDENT   | acNONE stIDENT | acUNEXP stIDLE | acUNEXP stIDLE    | "
    "acUNEXP stIDLE | acUNEXP stIDLE | acCANCEL stIDLE | acREQWPT stWPT",
    "stWPT    | acNONE stWPT     | acUNEXP stIDLE   | acUNEXP stIDLE | acWPT stWPT    | acCANCEL stREQTRK | "
    "acUNEXP stIDLE | acUNEXP stIDLE | acCANCEL stIDLE | acNONE stWPT",
    "stREQTRK | acREQTRK stTRK   | acUNEXP stIDLE   | acUNEXP stIDLE | acUNEXP stIDLE | acCANCEL stREQTRK | "
    "acUNEXP stIDLE | acUNEXP stIDLE | acCANCEL stIDLE | acREQTRK stTRK",
    "stTRK    | acNONE stTRK     | acUNEXP stIDLE   | acUNEXP stIDLE | acUNEXP stIDLE | acUNEXP stIDLE    | "
    "acTRK stTRK    | acDONE stDONE  | acCANCEL stIDLE | acNONE stTRK",
    "stDONE   | acREQID stREQID  | acCANCEL stDONE  | acCANCEL stDONE | acCANCEL stDONE | acCANCEL stDONE  | "
    "acCANCEL stDONE | acCANCEL stDONE | acCANCEL stIDLE | acREQID stREQID",
};

// Looked up with at(), which throws on an unknown name, so a misspelt cell fails the test instead
// of passing as some default value.
const std::map<std::string, DlState> stateNames = {
    {"stIDLE", stIDLE},     {"stREQID", stREQID}, {"stIDENT", stIDENT}, {"stWPT", stWPT},
    {"stREQTRK", stREQTRK}, {"stTRK", stTRK},     {"stDONE", stDONE},
};
const std::map<std::string, DlAction> actionNames = {
    {"acNONE", acNONE},     {"acREQID", acREQID},   {"acUNEXP", acUNEXP},
    {"acCANCEL", acCANCEL}, {"acREQWPT", acREQWPT}, {"acWPT", acWPT},
    {"acREQTRK", acREQTRK}, {"acTRK", acTRK},       {"acDONE", acDONE},
};
// Indexed by the event's number, so the order must be that of DlEvent. It labels failures in the
// table test and is the expected text for DlEventName.
const char* const eventNames[] = {"evTIME", "evID",  "evIDNT", "evWPT", "evWND",
                                  "evTRK",  "evTND", "evCAN",  "evTOUT"};

TEST(DlTransition, WholeTableMatchesTheProtocol) {
    // Stops here on a different number of rows, before the loop could index past the table.
    ASSERT_EQ(std::size(expectedTable), static_cast<std::size_t>(dlStateCount));
    for (int row = 0; row < dlStateCount; ++row) {
        std::istringstream in(expectedTable[row]);
        std::string stateName, bar;
        in >> stateName;
        // The row's label must name the state with that number: row 3 has to begin with stWPT, or
        // its cells would be checked against another state.
        ASSERT_EQ(stateNames.at(stateName), static_cast<DlState>(row)) << stateName;
        for (int ev = 0; ev < dlEventCount; ++ev) {
            // For row 3 and event 4, evWND, this reads "|", "acCANCEL" and "stREQTRK". In a row
            // that is short of a cell the names stay empty, and at() throws.
            std::string actionName, nextName;
            in >> bar >> actionName >> nextName;
            ASSERT_EQ(bar, "|");
            SCOPED_TRACE(stateName + " " + eventNames[ev]);
            // Set anew for each cell, because the call below replaces it with the next state.
            DlState state = static_cast<DlState>(row);
            const DlAction action = DlTransition(state, static_cast<DlEvent>(ev));
            EXPECT_EQ(action, actionNames.at(actionName)) << actionName;
            EXPECT_EQ(state, stateNames.at(nextName)) << nextName;
        }
        std::string rest;
        // The extraction has to fail: a word left over means more cells than events.
        EXPECT_FALSE(in >> rest) << "extra cell in row " << row;
    }
}

TEST(DlTransition, CancelLeadsEveryStateToIdle) {
    for (int s = 0; s < dlStateCount; ++s) {
        DlState state = static_cast<DlState>(s);
        EXPECT_EQ(DlTransition(state, evCAN), acCANCEL) << s;
        EXPECT_EQ(state, stIDLE) << s;
    }
}

TEST(DlTransition, RepeatedTimeOutsRepeatTheIdentificationRequest) {
    DlState state = stIDLE;
    EXPECT_EQ(DlTransition(state, evTIME), acREQID);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(DlTransition(state, evTOUT), acREQID);
        EXPECT_EQ(state, stREQID);
    }
}

TEST(DlTransition, RoadOfAFullDownloadAndARepeatedIdentification) {
    struct Step {
        DlEvent event;
        DlAction action;
        DlState next;
    };
    // The second evWND arrives in stREQTRK and leaves it there, so a repeated end marker doesn't
    // skip the track request. After stDONE, evIDNT returns to stDONE while evID starts over at
    // stIDENT.
    const Step road[] = {
        {evTIME, acREQID, stREQID},  {evID, acCANCEL, stIDENT},   {evTOUT, acREQWPT, stWPT},
        {evWPT, acWPT, stWPT},       {evTOUT, acNONE, stWPT},     {evWPT, acWPT, stWPT},
        {evWND, acCANCEL, stREQTRK}, {evWND, acCANCEL, stREQTRK}, {evTIME, acREQTRK, stTRK},
        {evTRK, acTRK, stTRK},       {evTRK, acTRK, stTRK},       {evTND, acDONE, stDONE},
        {evTIME, acREQID, stREQID},  {evIDNT, acCANCEL, stDONE},  {evTOUT, acREQID, stREQID},
        {evID, acCANCEL, stIDENT},
    };
    // Declared outside the loop so that a wrong transition also shows in the steps after it.
    DlState state = stIDLE;
    for (std::size_t i = 0; i < std::size(road); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(DlTransition(state, road[i].event), road[i].action);
        EXPECT_EQ(state, road[i].next);
    }
}

TEST(DlPacketMode, OnlyTheTwoTransferStates) {
    // Listed by hand rather than looped over dlStateCount, so a new state needs its own row here.
    const std::pair<DlState, bool> rows[] = {
        {stIDLE, false},   {stREQID, false}, {stIDENT, false}, {stWPT, true},
        {stREQTRK, false}, {stTRK, true},    {stDONE, false},
    };
    for (auto [state, binary] : rows) EXPECT_EQ(DlPacketMode(state), binary) << static_cast<int>(state);
}

TEST(DlEventName, NamesAreTheLoggedTexts) {
    for (int ev = 0; ev < dlEventCount; ++ev) {
        EXPECT_STREQ(DlEventName(static_cast<DlEvent>(ev)), eventNames[ev]);
    }
}

}  // namespace
}  // namespace quorvel
