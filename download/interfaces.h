#pragma once
// What the download driver needs of the world: a port, two timers, a clock
// and a view. The window, the headless downloader and the tests each
// implement them.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "link/records.h"
#include "link/wire.h"

namespace quorvel {

class TMlrLogData;

class Port {
public:
    virtual ~Port() = default;
    // Each returns false when the port refuses (closed, unplugged, ...).
    virtual bool SetBaudRate(int baud) = 0;
    virtual bool Write(std::string_view bytes) = 0;
};

class Timers {
public:
    virtual ~Timers() = default;
    virtual void StartTimeout(std::chrono::milliseconds interval) = 0;  // one-shot
    virtual void StopTimeout() = 0;
    virtual void StartModeSwitch(std::chrono::milliseconds interval) = 0;  // one-shot
    virtual void StopModeSwitch() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual CalTime Now() = 0;
};

// What the download button offers: the driver decides it, the view makes the
// button's caption from it.
enum class ButtonOffer : std::uint8_t {
    Force,   // repeat the download of the logger on the line
    Cancel,  // stop the download under way
};

constexpr std::string_view DownloadButtonCaption(ButtonOffer offer) noexcept {
    return offer == ButtonOffer::Force ? "Force download" : "Cancel download";
}

// A completed download as the driver announces it.
struct Completion {
    const TMlrLogData& log;
    // The download copy written ("" when none could be).
    std::string_view copyFile;
    // Damaged packets of the track: its points are short of them.
    std::int32_t errors = 0;
    // The track differs from what the logger brought last time it was here.
    bool newTrack = true;
};

class DriverView {
public:
    virtual ~DriverView() = default;
    virtual void AppendLine(std::string_view line) = 0;  // serial dialogue
    virtual void ShowInfo(std::string_view text) = 0;    // status line
    virtual void ShowDownloadButton(ButtonOffer offer) = 0;
    // Segment table, which shows the flight log's segments: those from
    // first to last (from 0; the open segment is the one after the closed
    // ones) changed, or are new.
    virtual void SegmentsChanged(int first, int last) = 0;
    // The flight log was emptied: the table is back to one empty row.
    virtual void SegmentsReset() = 0;
    // Just before a new logger is looked up in the logger list: a list
    // that another station (or the operator elsewhere) changed on disk is
    // read again here, so that the lookup sees the list as it is now.
    virtual void FollowListFiles() {}
    // A newly identified logger: the front end finds its competitor.
    virtual void ShowLoggerIdentity(std::string_view serial, std::string_view type) = 0;
    // Empties the identity, competitor and selection fields of a reset.
    virtual void ClearDownloadFields() = 0;
    // The download is complete (or still shown complete): refresh selections.
    virtual void RefreshSelection() = 0;
    // A download has just completed, announced once, after the selections
    // were refreshed: what a front end saves or reports.
    virtual void DownloadCompleted(const Completion& completion) = 0;
    // What an interrupted transfer brought was kept in the data folder under
    // file, the log still holding it: what a front end records of it.
    virtual void PartialCopyKept(std::string_view file) { (void)file; }
};

}  // namespace quorvel
