/*
 * Builds the names under which tracks and the bulk zip are handed over. A track's name joins the
 * pilot's text, the first fix's stamp and two ids; a competitor id or a time that cannot be
 * written yields no name at all, while an unusable CIVL id only brings in the placeholder.
 */
#include "export/scorenames.h"

#include <cstdio>
#include <ctime>

#include "export/asciiname.h"
#include "link/zone.h"

namespace quorvel {

std::optional<std::string> ScoreStamp(CalTime t) {
    std::tm fields{};
    if (!BreakDownUtcTm(t, fields)) return std::nullopt;
    char text[32];
    // tm counts years from 1900 and months from 0, so 124 and 0 print as "202401".
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", fields.tm_year + 1900, fields.tm_mon + 1,
                  fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    return std::string(text);
}

std::optional<std::string> IdNumber(std::string_view id) {
    while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
    while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
    // The length is tested before leading zeros go, so "0000000007" is refused.
    if (id.empty() || id.size() > 9) return std::nullopt;
    for (const char c : id) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    while (id.size() > 1 && id.front() == '0') id.remove_prefix(1);
    return std::string(id);
}

std::optional<std::string> ScoreTrackName(std::string_view pilot, CalTime firstFix, std::string_view civlId,
                                          std::string_view competitorId) {
    const std::optional<std::string> id = IdNumber(competitorId);
    const std::optional<std::string> stamp = ScoreStamp(firstFix);
    if (!id || !stamp) return std::nullopt;
    std::string name = AsciiName(pilot);
    // A result such as "12_3" holds no letter; with competitor id "007" it becomes "Pilot_7".
    if (name.find_first_not_of("0123456789_-") == std::string::npos) name = "Pilot_" + *id;
    const std::optional<std::string> civl = IdNumber(civlId);
    return name + "." + *stamp + "." + (civl ? *civl : std::string(unknownCivlId)) + "." + *id + ".igc";
}

std::string AirScoreZipName(std::string_view task) {
    // The task as a number of two digits or more; any other text made safe.
    std::string number = IdNumber(task).value_or(AsciiName(task));
    // "007" was cut to "7" and becomes "07"; "12" stays.
    if (number.size() < 2) number.insert(0, 2 - number.size(), '0');
    return "task" + number + "-airscore.zip";
}

}  // namespace quorvel
