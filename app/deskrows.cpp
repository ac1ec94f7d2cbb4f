#include "app/deskrows.h"

#include <algorithm>

namespace quorvel {

CableRowWords RowWords(const CableRowFacts& facts) {
    CableRowWords words;
    words.label = facts.label;
    words.logger = facts.serial;
    words.competitorId = facts.competitorId;
    words.pilot = facts.pilot;
    if (facts.transferring || facts.points > 0) words.points = std::to_string(facts.points);
    // A finding is the last track's: a download under way makes it history.
    const bool finding = !facts.finding.empty() && !facts.transferring;
    words.needsOperator = facts.portLost || facts.outcomeNeedsOperator || finding;
    // The phase while a download runs; then its outcome, with what became
    // of the port where that is said since.
    std::string verdict = facts.transferring || facts.outcome.empty() ? facts.status : facts.outcome;
    if (!facts.transferring && !facts.outcome.empty() && !facts.portOpen && facts.status != facts.outcome) {
        verdict += ";";
        verdict += facts.status;
    }
    if (finding) {
        if (!verdict.empty()) verdict += "; ";
        verdict += facts.finding;
    }
    words.verdict = words.needsOperator ? operatorMark + verdict : verdict;
    // The status line's words start with a blank, which a tooltip needs not.
    words.toolTip = verdict.substr(std::min(verdict.find_first_not_of(' '), verdict.size()));
    if (!facts.where.empty()) {
        if (!words.toolTip.empty()) words.toolTip += '\n';
        words.toolTip += facts.where;
    }
    return words;
}

int RowsTurnedUrgent(const std::vector<bool>& before, const std::vector<bool>& now) {
    int turned = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] && (i >= before.size() || !before[i])) ++turned;
    }
    return turned;
}

}  // namespace quorvel
