#pragma once
// Where the pilot screen learns about the window's cables: the one place
// that reads them, so that the tiles follow whatever owns a cable's state.
#include <vector>

#include "app/pilottile.h"

namespace quorvel {

class TMainForm;

// What the pilot screen says of the window's cable at index.
PilotTileFacts PilotFactsOf(TMainForm& form, int index);
// Every cable's, in the desk's order.
std::vector<PilotTileFacts> PilotFacts(TMainForm& form);

}  // namespace quorvel
