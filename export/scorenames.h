#pragma once
// The names the scoring programs give a task's tracks and find their pilots
// by. One form serves both: "<name>.<YYYYMMDD-HHMMSS>.<CIVL id>.<id>.igc",
// the form the competition program stores its tracklogs under, with
// "[CIVLID]" for a pilot whose CIVL id it does not know; the web program
// takes the competitor id after the last dot, and its name forms accept the
// rest.
#include <optional>
#include <string>
#include <string_view>

#include "link/records.h"

namespace quorvel {

inline constexpr std::string_view unknownCivlId = "[CIVLID]";

// "YYYYMMDD-HHMMSS" of t in UTC; nothing when the C library cannot break it
// down.
std::optional<std::string> ScoreStamp(CalTime t);

// The number of an id ("007" gives "7"); nothing for text that is not one
// (blanks around it aside) or is longer than nine digits.
std::optional<std::string> IdNumber(std::string_view id);

// The track's name: pilot (UTF-8) in ASCII (AsciiName; "Pilot_<id>" when no
// letter of it is left), the time of the track's first fix, the CIVL id when
// it is a number (else "[CIVLID]") and the competitor id's number. Nothing
// when the id is no number or the time cannot be written.
std::optional<std::string> ScoreTrackName(std::string_view pilot, CalTime firstFix, std::string_view civlId,
                                          std::string_view competitorId);

// The zip of a task for the web program's bulk submission: "task<NN>-airscore.zip".
std::string AirScoreZipName(std::string_view task);

}  // namespace quorvel
