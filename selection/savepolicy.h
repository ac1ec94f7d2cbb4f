#pragma once
// The one answer to "can this be saved, and if not, why": the window's two
// Save buttons, its automatic save and the downloader's save options all ask
// here, and the competitor of a logger is found here for all of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fileio/nametext.h"
#include "flightlog/refusal.h"

namespace quorvel {

struct LoggerList;

inline constexpr std::string_view noCompetitorId = "???";
inline constexpr std::string_view noPilotNames = "????????????";

// Who a save is for: the logger list's entry, what the operator typed for a
// logger it does not list, or the unlisted mark ("???" and question marks).
struct Competitor {
    enum class Source : std::uint8_t { Listed, Typed, Unlisted };
    Source source = Source::Unlisted;
    std::string id{noCompetitorId};
    std::string names{noPilotNames};
    // How id and names read as characters: the list's encoding for its
    // entry, else what the typed bytes are.
    TextEncoding encoding = TextEncoding::Utf8;
};

// The competitor of serial: the list's row when it lists the logger (a
// typed competitor is then ignored), else typedId and typedNames where given.
Competitor ResolveCompetitor(const LoggerList& loggers, std::string_view serial,
                             const std::optional<std::string>& typedId = std::nullopt,
                             const std::optional<std::string>& typedNames = std::nullopt);

// The three ways a range is saved.
enum class SaveWay : std::uint8_t {
    Rows,        // rows of the segment table chosen by hand
    TaskWindow,  // the segments a task window overlaps, Save pressed by the operator
    Automatic,   // the task window's save made when a download completes
};

// What a save would be made of, as the caller holds it.
struct SaveFacts {
    SaveWay way = SaveWay::Rows;
    Competitor::Source source = Competitor::Source::Unlisted;
    std::string_view competitorId;
    std::string_view task;
    bool windowSet = false;   // task window ways: the task list gives the task a window
    bool rangeEmpty = true;   // task window ways: the window overlaps no segment
    std::int64_t points = 0;  // track points the range holds
    bool copyOnDisk = true;   // Automatic: the download's copy was written
};

// Why the save cannot be made, the first failing condition in the order of
// SaveRefusal's kinds; None when it can.
SaveRefusal CheckSave(const SaveFacts& facts);

}  // namespace quorvel
