/*
 * Maps each refusal to a fixed phrase through one switch, with the logger's serial number used
 * only for NotListed.
 */
#include "flightlog/refusal.h"

namespace quorvel {

std::string RefusalText(SaveRefusal refusal, std::string_view logger) {
    switch (refusal) {
    case SaveRefusal::None:
    case SaveRefusal::AsCompleted:
        return {};
    case SaveRefusal::NotListed:
        return "logger " + std::string(logger) + " not listed";
    case SaveRefusal::BadCompetitor:
        return "no valid competitor id";
    case SaveRefusal::BadTask:
        return "choose a task";
    case SaveRefusal::NoWindow:
        return "choose a task window";
    case SaveRefusal::NoSegment:
        return "window selects no segment";
    case SaveRefusal::NoPoints:
        return "the selection holds no track point";
    }
    // Reached only by a value outside the enumerators; having no default label lets compilers warn
    // about an unhandled one.
    return {};
}

}  // namespace quorvel
