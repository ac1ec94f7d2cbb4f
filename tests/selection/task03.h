#pragma once
// A selection for the usual case of these tests: competitor 007, task 03
// on both pages.
#include "selection/selection.h"

namespace quorvel::test {

inline SelectionState ForTask03() {
    SelectionState state;
    state.competitorId = "007";
    state.manTask = "03";
    state.windowTask = "03";
    return state;
}

}  // namespace quorvel::test
