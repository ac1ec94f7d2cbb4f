#pragma once
// What the download driver shows many times a second, the dialogue lines and
// the changes of the open segment, reaches the screen at a steady human rate
// instead: it is collected here and put into the widgets together when the
// refresh timer fires. A paced line then costs one layout and paint per refresh, not
// one per received block of a few bytes.
//
// The dialogue keeps a bounded history, so that a day of downloads does not
// grow the window: the current download's lines are all kept, and besides
// them at most a fixed number of other lines (those before it, the polling
// after it); the oldest go first.
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "download/interfaces.h"

class QPlainTextEdit;

namespace quorvel {

// Fast enough to watch a download grow, slow enough to cost nothing.
inline constexpr std::chrono::milliseconds refreshPeriod{200};
// Enough to read back over the end of the previous logger.
inline constexpr int dialogueHistoryLines = 2000;
// The most lines one refresh adds to the dialogue or takes from it; more
// waits for the next turn of the event loop.
inline constexpr int refreshStepLines = 1000;

class ViewRefresh {
public:
    using SegmentsSink = std::function<void(int first, int last)>;
    using ResetSink = std::function<void()>;
    // True while a download is under way: its lines are then all kept.
    using RunningTest = std::function<bool()>;

    ViewRefresh(QPlainTextEdit& memo, SegmentsSink showSegments, ResetSink showReset,
                RunningTest downloadRunning, int historyLines = dialogueHistoryLines,
                std::chrono::milliseconds period = refreshPeriod);
    ViewRefresh(const ViewRefresh&) = delete;
    ViewRefresh& operator=(const ViewRefresh&) = delete;

    // Collected in order; each arms the refresh if it is not armed yet.
    void AppendLine(std::string_view line);
    // Segment table notices: the changes until the next refresh come as one
    // range; a reset drops the changes before it and goes first.
    void SegmentsChanged(int first, int last);
    void SegmentsReset();

    // A new download: the lines from the next one on are its own.
    void BeginDownload();

    // Another cable's dialogue is shown: the memo holds text (lines, each
    // ended by a line break) from now on, and ownLines of them at its end
    // are that cable's current download (none: no download of its own).
    void ShowHistory(const std::string& text, int lines, std::optional<int> ownLines);

    // Puts everything collected into the widgets now.
    void Flush();
    // Only the table's changes, for what reads the table.
    void FlushTable();

    // The most lines the dialogue may hold right now.
    int LineLimit() const;

private:
    void Arm();
    // Shows the table and up to maxLines lines, trims the dialogue by at
    // most as many, and comes back at once for the rest.
    void Apply(int maxLines);

    QPlainTextEdit& memo_;
    SegmentsSink showSegments_;
    ResetSink showReset_;
    RunningTest downloadRunning_;
    int historyLines_;
    std::chrono::milliseconds period_;
    QTimer timer_;

    std::string pendingText_;  // lines not yet shown, each ended by '\n'
    int pendingLines_ = 0;
    bool pendingReset_ = false;
    int pendingFirst_ = -1;  // -1: no segment changed
    int pendingLast_ = -1;
    // Lines appended since start, and where the current download's lines
    // begin and end on that count.
    std::uint64_t lineCount_ = 0;
    std::optional<std::uint64_t> downloadFirst_;
    std::optional<std::uint64_t> downloadEnd_;
    int appliedLimit_ = 0;
};

}  // namespace quorvel
