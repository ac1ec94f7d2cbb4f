#pragma once
// What the status line says about the download shown and the last save, as
// facts with their counts. One function makes the words, so that the
// window and the downloader say the same thing.
#include <cstdint>
#include <string>
#include <system_error>

namespace quorvel {

// Why a completed download was not saved through the task window.
enum class AutoSaveBlock : std::uint8_t {
    None,
    AsCompleted,   // the completed download's own status already says why
    NotListed,     // the logger is not in the logger list
    NoCompetitor,  // no valid competitor id
    NoTaskWindow,  // no valid task, or the task has no window
    NoSegment,     // the window selects no segment
};

struct DownloadStatus {
    enum class Kind : std::uint8_t {
        None,          // nothing said yet
        Complete,      // the track's end marker arrived
        Cancelled,     // the operator cancelled the transfer
        PortLost,      // the port went away during the transfer
        Saved,         // a save of the operator or of the automatic save
        SaveFailed,    // a save that wrote no file
        NotAutoSaved,  // the automatic save refused the download
    };
    Kind kind = Kind::None;
    std::int64_t points = 0;                    // Cancelled, PortLost: track points held
    std::int32_t errors = 0;                    // Complete, Saved automatically: damaged packets
    bool noTrack = false;                       // Complete: the logger held no track point
    bool copyFailed = false;                    // Complete: the download copy is not on the disk
    bool partialKept = false;                   // PortLost: the partial copy was written
    bool automatic = false;                     // Saved
    bool incompleteTrack = false;               // Saved: the track was not whole
    std::string fileName;                       // Complete (copy failed), Saved, SaveFailed
    std::error_code error;                      // Complete (copy failed), SaveFailed
    AutoSaveBlock block = AutoSaveBlock::None;  // NotAutoSaved
    std::string logger;                         // NotAutoSaved, NotListed: the serial number as shown
};

// The status line's text, as both front ends show it.
std::string StatusText(const DownloadStatus& status);

// What the status line says of the serial port itself: the front end owns
// the port and reports what became of it; the words are made here.
struct PortStatus {
    enum class Kind : std::uint8_t {
        Open,     // opened, at start or when it came back
        Waiting,  // missing: tried again about once a second
        Refused,  // there, but the system refused to open it
        Lost,     // went away with no transfer under way
    };
    Kind kind = Kind::Open;
    std::string port;    // Waiting, Lost: its name
    std::string advice;  // Refused: what the operator can do about it
};

std::string PortText(const PortStatus& status);

}  // namespace quorvel
