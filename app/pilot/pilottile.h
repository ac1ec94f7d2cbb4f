#pragma once
// What the pilot screen says of one cable: the facts of its download as the
// desk knows them, and the big plain words a pilot in the queue reads from
// a few metres, in plain strings, so that a table of cases reaches every
// state.
#include <cstdint>
#include <string>

namespace quorvel {

struct PilotTileFacts {
    enum class State : std::uint8_t {
        Ready,             // the port is open, no download yet
        Downloading,       // a transfer runs
        Saved,             // saved, and the track checks found nothing to act on
        SavedWithFinding,  // saved, but a finding needs the desk
        NotSaved,          // completed, cut or refused, and not saved
        NotListed,         // the logger is not in the logger list
        CableDown,         // the cable's port is not open
    };
    std::string cable;  // the cable's name
    std::string competitorId;
    std::string pilot;
    State state = State::Ready;
    std::int64_t points = 0;  // track points received so far
    // The desk says the pilot is wanted there, whatever the state.
    bool needsDesk = false;

    bool operator==(const PilotTileFacts&) const = default;
};

struct PilotTileWords {
    std::string cable;
    std::string competitor;  // "12  Anna Berg"; empty: no logger yet
    std::string state;       // the big words
    std::string detail;      // what follows them: progress, what to do
    bool needsDesk = false;  // drawn with a thick border and the mark below
};

// Heads the state of a tile needing the desk, so that it stands out
// without colour.
inline constexpr const char* deskMark = "\u26A0 ";

PilotTileWords TileWords(const PilotTileFacts& facts);

}  // namespace quorvel
