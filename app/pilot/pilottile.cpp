/*
 * Turns the facts of one cable into the words its tile shows. TileWords copies the cable's name,
 * joins competitor and pilot, then picks a translated state and detail by the download's state.
 * Whether the desk is wanted comes from the given flag or from the state itself; it is settled
 * before the switch and applied after it, where it may replace the detail and puts the mark before
 * the state.
 */
#include "app/pilot/pilottile.h"

#include <QCoreApplication>

namespace quorvel {

namespace {

// "12345" as "12 345": a long count is read at a glance.
std::string Grouped(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Works from the right, so an inserted space does not shift the places still to come:
    // "1234567" becomes "1234 567" at 4, then "1 234 567" at 1. Three digits or fewer start at 0
    // or below and stay whole.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), " ");
    return n < 0 ? "-" + digits : digits;
}

// The big words in the operator's language.
std::string Said(const char* text) { return QCoreApplication::translate("PilotTile", text).toStdString(); }

// These states send the pilot to the desk by themselves, and their details in TileWords already
// say so.
bool WantsDesk(PilotTileFacts::State state) noexcept {
    using State = PilotTileFacts::State;
    return state == State::SavedWithFinding || state == State::NotSaved || state == State::NotListed ||
           state == State::CableDown;
}

}  // namespace

PilotTileWords TileWords(const PilotTileFacts& facts) {
    using State = PilotTileFacts::State;
    PilotTileWords words;
    words.cable = facts.cable;
    words.competitor = facts.competitorId;
    // The two spaces go in only between two names; a pilot without a competitor id stands alone.
    if (!facts.pilot.empty()) {
        if (!words.competitor.empty()) words.competitor += "  ";
        words.competitor += facts.pilot;
    }
    words.needsDesk = facts.needsDesk || WantsDesk(facts.state);
    switch (facts.state) {
    case State::Ready:
        words.state = Said(QT_TRANSLATE_NOOP("PilotTile", "Ready"));
        words.detail = Said(QT_TRANSLATE_NOOP("PilotTile", "Plug in your logger"));
        break;
    case State::Downloading:
        words.state = Said(QT_TRANSLATE_NOOP("PilotTile", "Downloading"));
        // One point has its own text. Otherwise the number is filled in after translation, so the
        // translated pattern decides where it stands.
        words.detail = facts.points == 1 ? Said(QT_TRANSLATE_NOOP("PilotTile", "1 point"))
                                         : QCoreApplication::translate("PilotTile", "%1 points")
                                               .arg(QString::fromStdString(Grouped(facts.points)))
                                               .toStdString();
        break;
    case State::Saved:
        words.state = Said(QT_TRANSLATE_NOOP("PilotTile", "Saved"));
        words.detail = Said(QT_TRANSLATE_NOOP("PilotTile", "No finding"));
        break;
    case State::SavedWithFinding:
        words.state = Said(QT_TRANSLATE_NOOP("PilotTile", "Saved"));
        words.detail = Said(QT_TRANSLATE_NOOP("PilotTile", "A finding: see the desk"));
        break;
    case State::NotSaved:
        words.state = Said(QT_TRANSLATE_NOOP("PilotTile", "Not saved"));
        words.detail = Said(QT_TRANSLATE_NOOP("PilotTile", "See the desk"));
        break;
    case State::NotListed:
        words.state = Said(QT_TRANSLATE_NOOP("PilotTile", "Logger not listed"));
        words.detail = Said(QT_TRANSLATE_NOOP("PilotTile", "See the desk"));
        break;
    case State::CableDown:
        words.state = Said(QT_TRANSLATE_NOOP("PilotTile", "Cable not ready"));
        words.detail = Said(QT_TRANSLATE_NOOP("PilotTile", "See the desk"));
        break;
    }
    // The desk wants the pilot although the state alone would not say so.
    if (words.needsDesk && !WantsDesk(facts.state) && facts.state != State::Downloading)
        words.detail = Said(QT_TRANSLATE_NOOP("PilotTile", "See the desk"));
    // Comes after the switch, which assigns the state's words afresh and would wipe out an earlier
    // mark.
    if (words.needsDesk) words.state = deskMark + words.state;
    return words;
}

}  // namespace quorvel
