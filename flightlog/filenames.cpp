#include "flightlog/filenames.h"

#include <algorithm>
#include <cstdio>

#include "flightlog/utctime.h"

namespace quorvel {

namespace {

constexpr bool IsUnsafe(unsigned char c) noexcept {
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return false;
    }
}

}  // namespace

std::string PlainFileName(std::string_view name, bool blanksToo) {
    std::string plain(name);
    for (char& c : plain) {
        const auto u = static_cast<unsigned char>(c);
        if (IsUnsafe(u) || (blanksToo && c == ' ')) c = '_';
    }
    if (plain.empty()) return "_";
    if (plain == "." || plain == "..") return std::string(plain.size(), '_');
    // Windows drops a trailing dot or blank: the name would not be the same
    // file there, or none at all.
    for (auto c = plain.rbegin(); c != plain.rend() && (*c == '.' || *c == ' '); ++c) *c = '_';
    return plain;
}

std::optional<std::string> DownloadCopyFileName(std::string_view serialNumber, CalTime now) {
    const std::optional<UtcFields> utc = BreakDownUtc(now);
    if (!utc) return std::nullopt;
    std::string name = "MLR-";
    name += NameText(serialNumber, DetectEncoding(serialNumber));
    char stamp[48];
    const int n = std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d.igc", utc->year, utc->month,
                                utc->day, utc->hour, utc->minute, utc->second);
    name.append(stamp, static_cast<std::size_t>(n));
    // The serial number keeps its blanks, as it always did; only characters
    // that could leave the folder or break the name are replaced.
    return PlainFileName(name, false);
}

std::optional<std::string> PartialCopyFileName(std::string_view serialNumber, CalTime now) {
    std::optional<std::string> name = DownloadCopyFileName(serialNumber, now);
    if (name) name->insert(name->size() - 4, "-partial");
    return name;
}

std::string SaveRangeFileName(std::string_view competitorId, std::string_view taskNumber, char version,
                              std::string_view pilotNames, const NameEncodings& encodings) {
    std::string name = NameText(competitorId, encodings.competitor);
    name += 'T';
    name += NameText(taskNumber, encodings.task);
    name += 'V';
    name += version;
    if (!pilotNames.empty()) {
        // The names give way where the name would be too long for the file
        // system; id, task and version never do. The IGC header keeps them whole.
        const std::string names = NameText(pilotNames, encodings.competitor);
        const std::size_t room = maxFileNameBytes - std::min(maxFileNameBytes, name.size() + 5);
        name += '_';
        name += WholeCharacters(names, room);
    }
    name += ".igc";
    return PlainFileName(name, true);
}

}  // namespace quorvel
