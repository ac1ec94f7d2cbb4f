#include "app/window/refresh.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <limits>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quorvel {

namespace {

// A dialogue of ten thousand lines comes and goes with every logger; the
// allocator keeps the pages it freed unless told to give them back, and over
// a day of loggers they add up.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

ViewRefresh::ViewRefresh(QPlainTextEdit& memo, SegmentsSink showSegments, ResetSink showReset,
                         RunningTest downloadRunning, int historyLines, std::chrono::milliseconds period)
    : memo_(memo),
      showSegments_(std::move(showSegments)),
      showReset_(std::move(showReset)),
      downloadRunning_(std::move(downloadRunning)),
      historyLines_(std::max(historyLines, 1)),
      period_(period) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Apply(refreshStepLines); });
    // Limiting the block count also turns the memo's undo history off: a
    // read-only dialogue would otherwise keep every line twice.
    appliedLimit_ = LineLimit();
    memo_.setMaximumBlockCount(appliedLimit_);
}

void ViewRefresh::Arm() {
    if (!timer_.isActive()) timer_.start(period_);
}

void ViewRefresh::AppendLine(std::string_view line) {
    pendingText_.append(line);
    pendingText_ += '\n';
    ++pendingLines_;
    ++lineCount_;
    Arm();
}

void ViewRefresh::SegmentsChanged(int first, int last) {
    // The driver changes the open segment with every point; the table needs
    // to hear of it once a refresh.
    if (pendingFirst_ < 0) {
        pendingFirst_ = first;
        pendingLast_ = last;
    } else {
        pendingFirst_ = std::min(pendingFirst_, first);
        pendingLast_ = std::max(pendingLast_, last);
    }
    Arm();
}

void ViewRefresh::SegmentsReset() {
    pendingReset_ = true;
    pendingFirst_ = pendingLast_ = -1;
    Arm();
}

void ViewRefresh::BeginDownload() {
    downloadFirst_ = lineCount_;
    downloadEnd_.reset();
}

int ViewRefresh::LineLimit() const {
    std::uint64_t own = 0;
    if (downloadFirst_) own = downloadEnd_.value_or(lineCount_) - *downloadFirst_;
    const std::uint64_t limit = own + static_cast<std::uint64_t>(historyLines_);
    return static_cast<int>(std::min<std::uint64_t>(limit, std::numeric_limits<int>::max()));
}

void ViewRefresh::ShowHistory(const std::string& text, int lines, std::optional<int> ownLines) {
    timer_.stop();
    pendingText_.clear();
    pendingLines_ = 0;
    pendingReset_ = false;
    pendingFirst_ = pendingLast_ = -1;
    lineCount_ = static_cast<std::uint64_t>(std::max(lines, 0));
    downloadFirst_.reset();
    downloadEnd_.reset();
    if (ownLines) downloadFirst_ = lineCount_ - std::min<std::uint64_t>(lineCount_, std::max(*ownLines, 0));
    appliedLimit_ = LineLimit();
    memo_.setMaximumBlockCount(appliedLimit_);
    // The memo ends the text with a line break itself.
    const std::size_t end = text.empty() ? 0 : text.size() - 1;
    memo_.setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(end)));
    memo_.moveCursor(QTextCursor::End);
}

void ViewRefresh::Flush() { Apply(std::numeric_limits<int>::max()); }

void ViewRefresh::FlushTable() {
    // Taken out first: a sink may show something that comes back here.
    const bool reset = std::exchange(pendingReset_, false);
    const int first = std::exchange(pendingFirst_, -1);
    const int last = std::exchange(pendingLast_, -1);
    if (reset) showReset_();
    if (first >= 0) showSegments_(first, last);
}

void ViewRefresh::Apply(int maxLines) {
    timer_.stop();
    // Once a download has stopped (completed, cancelled, given up), the
    // lines that follow are history again. Asked here rather than per line:
    // a new logger's reset comes a moment before its download runs.
    if (downloadFirst_ && !downloadEnd_ && !downloadRunning_()) {
        downloadEnd_ = lineCount_;
        // By now the previous logger's lines have gone, and this one's
        // track is written out.
        GiveBackFreedMemory();
    }
    FlushTable();

    // A new logger makes most of the dialogue history at once; it goes in
    // steps, as the lines of a fast line come in, so that no refresh keeps
    // the window from its input for long.
    const int target = LineLimit();
    const int shown = memo_.document()->blockCount();
    const int limit = shown - target > maxLines ? shown - maxLines : target;
    if (limit != appliedLimit_) {
        appliedLimit_ = limit;
        memo_.setMaximumBlockCount(limit);
    }

    if (pendingLines_ > 0) {
        std::size_t end = pendingText_.size();
        int taken = pendingLines_;
        if (pendingLines_ > maxLines) {
            end = 0;
            for (taken = 0; taken < maxLines; ++taken) end = pendingText_.find('\n', end) + 1;
        }
        // The memo ends each appended text with a line break itself.
        memo_.appendPlainText(QString::fromUtf8(pendingText_.data(), static_cast<qsizetype>(end - 1)));
        pendingText_.erase(0, end);
        pendingLines_ -= taken;
    }
    if (pendingLines_ > 0 || appliedLimit_ != target) timer_.start(0);
}

}  // namespace quorvel
