#pragma once
// Why a save of the flight was not made, as one set of facts that the
// window's Save buttons, its automatic save and the downloader's save
// options all report, in the same words.
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

enum class SaveRefusal : std::uint8_t {
    None,
    AsCompleted,    // the completed download's own status says why (no track, no copy on disk)
    NotListed,      // the logger is not in the logger list and nobody typed its competitor
    BadCompetitor,  // the competitor id is not from 1 to 999
    BadTask,        // the task of the rows is not from 1 to 99
    NoWindow,       // no valid task, or the task has no window in the task list
    NoSegment,      // the task window selects no segment
    NoPoints,       // the rows chosen hold no track point
};

// The reason in the operator's words; logger is the serial number as shown.
// Empty for None and AsCompleted.
std::string RefusalText(SaveRefusal refusal, std::string_view logger = {});

}  // namespace quorvel
