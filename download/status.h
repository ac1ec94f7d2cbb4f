#pragma once
// What the status line says about the download shown and the last save, as
// facts with their counts. One function makes the words, so that the
// window and the downloader say the same thing.
#include <cstdint>
#include <string>
#include <system_error>

#include "flightlog/refusal.h"

namespace quorvel {

struct DownloadStatus {
    enum class Kind : std::uint8_t {
        None,          // nothing said yet
        Complete,      // the track's end marker arrived
        Cancelled,     // the operator cancelled the transfer
        PortLost,      // the port went away during the transfer
        Saved,         // a save of the operator or of the automatic save
        SavedBefore,   // a save found an earlier file holding the same fixes: nothing written
        SaveFailed,    // a save that wrote no file
        NotAutoSaved,  // the automatic save refused the download
        Reopened,      // a download copy read back is shown
    };
    Kind kind = Kind::None;
    std::int64_t points = 0;       // Cancelled, PortLost: track points held
    std::int32_t errors = 0;       // Complete, Saved automatically: damaged packets
    bool noTrack = false;          // Complete: the logger held no track point
    bool copyFailed = false;       // Complete: the download copy is not on the disk
    bool partialKept = false;      // PortLost: the partial copy was written
    bool automatic = false;        // Saved
    bool incompleteTrack = false;  // Saved, Reopened: the track was not whole
    // Complete (copy failed), PortLost and Cancelled (the partial copy kept),
    // Saved, SaveFailed, Reopened
    std::string fileName;
    std::error_code error;                    // Complete (copy failed), SaveFailed
    SaveRefusal refusal = SaveRefusal::None;  // NotAutoSaved
    std::string logger;  // NotAutoSaved, Complete (same track): the serial number as shown
    std::string sameAs;  // Complete: the earlier copy that holds this track
};

// The status line's text, as both front ends show it.
std::string StatusText(const DownloadStatus& status);

// What the status line says of the serial port itself: the front end owns
// the port and reports what became of it; the words are made here.
struct PortStatus {
    enum class Kind : std::uint8_t {
        Open,      // opened, at start or when it came back
        Waiting,   // missing: tried again about once a second
        Refused,   // there, but the system refused to open it
        Lost,      // went away with no transfer under way
        Awaiting,  // went away; the downloader waits for it (reason, limit)
        Back,      // back after a loss: served again
        GaveUp,    // the downloader stops waiting or cannot open it (reason)
    };
    Kind kind = Kind::Open;
    std::string port;    // all but Open: its name
    std::string advice;  // Refused: what the operator can do about it; Awaiting, GaveUp: the system's reason
    int limitSeconds = 0;  // Awaiting: how long it is awaited, 0 without limit
};

std::string PortText(const PortStatus& status);

// What the download is doing while no outcome is shown.
struct PhaseStatus {
    enum class Kind : std::uint8_t {
        Idle,             // no logger, or its port silent
        Identified,       // a new logger: its pilot events are asked for
        Events,           // pilot events arriving
        RequestingTrack,  // the track is asked for
        Track,            // track points arriving
        LineError,        // a transfer broke on the line: the logger is downloaded again
    };
    Kind kind = Kind::Idle;
    int silentSeconds = 0;  // Events, Track: seconds without a packet
    std::size_t events = 0;
    std::size_t points = 0;
};

// Seconds without a packet after which a transfer is shown as stalled.
inline constexpr int stallNoticeSeconds = 10;

std::string PhaseText(const PhaseStatus& status);

// The status line's facts, each reported by the one who knows it: the
// driver the download's phase and outcome, the saves their outcome or a
// refusal, the front end its port. The line shows the last one reported;
// the words are made here for the window and the downloader alike.
class StatusBoard {
public:
    void ShowPhase(const PhaseStatus& phase);
    // The download's outcome, or a save's: shown at once and kept for when
    // the download is shown settled again (ShowOutcome).
    void SetOutcome(DownloadStatus status);
    void ShowOutcome();
    // The automatic save refused the completed download for this reason
    // (logger: its serial as shown), or (None) no longer refuses it: the
    // outcome it stood in for comes back. AsCompleted leaves the outcome:
    // it already says why.
    void SetRefusal(SaveRefusal refusal, std::string logger = {});
    void ShowPort(const PortStatus& port);

    const DownloadStatus& Outcome() const noexcept { return outcome_; }
    // Which of the facts the line shows now, for a front end that words
    // them itself (in the operator's language): the outcome, or the last
    // phase or port reported.
    enum class Shown : std::uint8_t { Nothing, Phase, Outcome, Port };
    Shown Showing() const noexcept { return shown_; }
    const PhaseStatus& Phase() const noexcept { return phase_; }
    const PortStatus& Port() const noexcept { return port_; }
    // The line as shown, with its leading blank.
    const std::string& Text() const noexcept { return text_; }
    // The same words without the status line's margin, for a message box
    // or a console line.
    std::string Words() const { return text_.empty() ? text_ : text_.substr(1); }

private:
    DownloadStatus outcome_;
    // The completed download's outcome while a refusal stands in for it.
    DownloadStatus refused_;
    PhaseStatus phase_;
    PortStatus port_;
    Shown shown_ = Shown::Nothing;
    std::string text_;
};

}  // namespace quorvel
