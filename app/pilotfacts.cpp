/*
 * Gathers from the window what each pilot tile needs to know. PilotFacts walks the cables by
 * index, and PilotFactsOf copies one cable's row into plain facts, with StateOf reducing the row
 * and the driver's status to a single state.
 */
#include "app/pilotfacts.h"

#include "app/cable.h"
#include "app/deskrows.h"
#include "app/mainwindow.h"
#include "selection/savepolicy.h"

namespace quorvel {

namespace {

using State = PilotTileFacts::State;

State StateOf(const CableRowFacts& row, const DownloadStatus& status) {
    using Kind = DownloadStatus::Kind;
    // Tested before the status, so a running transfer shows as such whatever outcome the status
    // holds.
    if (row.transferring) return State::Downloading;
    switch (status.kind) {
    case Kind::Saved:
    case Kind::SavedBefore:
        return row.finding.empty() ? State::Saved : State::SavedWithFinding;
    case Kind::NotAutoSaved:
        return status.refusal == SaveRefusal::NotListed ? State::NotListed : State::NotSaved;
    // Completed but not saved (yet): the desk saves it or says why not.
    case Kind::Complete:
    case Kind::Cancelled:
    case Kind::PortLost:
    case Kind::SaveFailed:
        return State::NotSaved;
    case Kind::None:
    case Kind::Reopened:
        break;
    }
    // The port counts only when the status holds no outcome: a saved download still reads as saved
    // after its port closes.
    return row.portOpen ? State::Ready : State::CableDown;
}

}  // namespace

PilotTileFacts PilotFactsOf(TMainForm& form, int index) {
    const Cable& cable = form.CableAt(index);
    const CableRowFacts row = cable.RowFacts();
    PilotTileFacts facts;
    facts.cable = row.label;
    // The unlisted marks say nothing to a pilot.
    if (row.competitorId != noCompetitorId) facts.competitorId = row.competitorId;
    if (row.pilot != noPilotNames) facts.pilot = row.pilot;
    facts.state = StateOf(row, cable.Driver().Status());
    facts.points = row.points;
    return facts;
}

std::vector<PilotTileFacts> PilotFacts(TMainForm& form) {
    std::vector<PilotTileFacts> all;
    all.reserve(static_cast<std::size_t>(form.CableCount()));
    for (int i = 0; i < form.CableCount(); ++i) all.push_back(PilotFactsOf(form, i));
    return all;
}

}  // namespace quorvel
