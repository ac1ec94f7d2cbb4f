#pragma once
// Reading back a download copy this program wrote: the flight log as the
// live download held it, so that ranges of it can be saved again without the
// logger, as they would have been saved at the moment of transfer.
//
// A copy comes from a shared folder: whatever a file holds, the reader
// either rebuilds the log from it or refuses it with the reason and the
// line. It takes a file only in the form the writer gives it, and only when
// writing the log it rebuilt gives the very same bytes again; nothing is
// guessed or mended.
//
// What a copy does not hold is not made up: the pilot events before the
// track's first point and after its last are not in it (so the first
// segments may count fewer events than the live download did), the events'
// names and the points' numbers are not written (they come back empty and
// 0), and a position comes back as the middle of the thousandth of a minute
// it names, an altitude as its whole metres (99999 for any higher one).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "flightlog/igc.h"
#include "flightlog/logdata.h"

namespace quorvel {

// Why a file is not read, and where.
struct CopyRefusal {
    // What kind of file it is, for a front end that words it itself.
    enum class Kind : std::uint8_t {
        NotCopy,     // a line no download copy holds there
        Unreadable,  // the file cannot be read (error)
        TooLarge,    // larger than any download copy
        Empty,       // no line at all
        LineEnds,    // a line cut off or not ended in CR LF
        Name,        // the name is not this copy's
        Rewritten,   // read whole, but not what the writer gives for its flight
    };
    // The line at fault, from 1; 0 when it is the file as a whole: its
    // name, its size, or reading it.
    std::size_t line = 0;
    std::string reason;
    Kind kind = Kind::NotCopy;
    std::error_code error;  // Unreadable: the system's cause

    // "line 12: <reason>", or the reason alone for the file as a whole.
    std::string Text() const;
};

struct ReopenedCopy {
    // The pilot events, the track points and their segments, the logger's
    // identity; the track is complete unless the copy is a partial one.
    TMlrLogData log;
    // As the copy has it: the logger, the transfer time (when the track left
    // the logger; the saves from the copy take it as theirs) and the version
    // of the program that wrote it.
    IgcHeader header;
    // "-partial" in the name: what an incomplete transfer brought.
    bool partial = false;
};

struct CopyReading {
    std::optional<ReopenedCopy> copy;  // the copy read whole
    CopyRefusal refusal;               // else why not

    explicit operator bool() const noexcept { return copy.has_value(); }
};

// The largest file taken for a copy: a logger's whole memory written out is
// far smaller, and anything larger is not read into memory.
inline constexpr std::size_t maxCopyBytes = std::size_t{256} << 20;

// fileName: the copy's bare name as UTF-8 text,
// "MLR-<serial>-<YYYYMMDD>-<hhmmss>.igc" or "...-partial.igc", which must be
// the name the program gives the copy of that logger at that transfer time
// (its four-digit year also places the file's two-digit years in their
// century: the nearest to it). text: the file's bytes.
CopyReading ReadDownloadCopy(std::string_view fileName, std::string_view text);

// The file at path, read whole; one that cannot be read is refused with the
// cause.
CopyReading ReadDownloadCopyFile(const std::filesystem::path& path);

}  // namespace quorvel
