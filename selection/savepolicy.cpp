#include "selection/savepolicy.h"

#include "lists/lists.h"
#include "selection/selection.h"

namespace quorvel {

Competitor ResolveCompetitor(const LoggerList& loggers, std::string_view serial,
                             const std::optional<std::string>& typedId,
                             const std::optional<std::string>& typedNames) {
    Competitor c;
    const std::optional<std::string> listedId = loggers.FindCompetitorId(serial);
    const std::optional<std::string> listedNames = loggers.FindCompetitorNames(serial);
    if (listedId || listedNames) {
        c.source = Competitor::Source::Listed;
        c.id = listedId.value_or(std::string(noCompetitorId));
        c.names = listedNames.value_or(std::string(noPilotNames));
        c.encoding = loggers.encoding;
        return c;
    }
    if (typedId || typedNames) {
        c.source = Competitor::Source::Typed;
        c.id = typedId.value_or(std::string(noCompetitorId));
        c.names = typedNames.value_or(std::string(noPilotNames));
    }
    c.encoding = DetectEncoding(c.id + c.names);
    return c;
}

SaveRefusal CheckSave(const SaveFacts& facts) {
    const bool byWindow = facts.way != SaveWay::Rows;
    // An empty track or a copy that could not be written is said by the
    // download's own status; a save made unseen must not hide it.
    if (facts.way == SaveWay::Automatic && !facts.copyOnDisk) return SaveRefusal::AsCompleted;
    // Nobody is at the keyboard for an automatic save: only the list names
    // the competitor then.
    if (facts.source == Competitor::Source::Unlisted ||
        (facts.way == SaveWay::Automatic && facts.source != Competitor::Source::Listed))
        return SaveRefusal::NotListed;
    if (!CompetitorIdValid(ReadNumber(facts.competitorId))) return SaveRefusal::BadCompetitor;
    if (!TaskNumberValid(ReadNumber(facts.task)))
        return byWindow ? SaveRefusal::NoWindow : SaveRefusal::BadTask;
    if (byWindow && !facts.windowSet) return SaveRefusal::NoWindow;
    if (byWindow && facts.rangeEmpty) return SaveRefusal::NoSegment;
    if (facts.points <= 0) return SaveRefusal::NoPoints;
    return SaveRefusal::None;
}

}  // namespace quorvel
