#pragma once
// The headless downloader's side of the driver's view: the serial dialogue
// goes to a log file, the status to a progress line on stderr, and each
// finished download to stdout as a report.
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/rate.h"
#include "download/interfaces.h"
#include "selection/selection.h"

namespace quorvel {

class CableSession;
class DownloadDriver;

class CliView : public DriverView {
public:
    // log: the serial dialogue file or nullptr; progress: stderr or nullptr.
    CliView(std::FILE* log, std::FILE* progress, bool progressInPlace);

    void AppendLine(std::string_view line) override;
    void ShowInfo(std::string_view text) override;
    void ShowDownloadButton(ButtonOffer offer) override;
    void SegmentsChanged(int first, int last) override;
    void SegmentsReset() override;
    void ShowLoggerIdentity(std::string_view serial, std::string_view type) override;
    void ClearDownloadFields() override;
    void RefreshSelection() override;
    void DownloadCompleted(const Completion& completion) override {
        if (completed) completed(completion);
    }
    void FollowListFiles() override {
        if (followLists) followLists();
    }
    void PartialCopyKept(std::string_view file) override {
        if (partialKept) partialKept(file);
    }
    // What the run records of a partial copy kept.
    std::function<void(std::string_view file)> partialKept;
    // Reads again the lists that changed on disk.
    std::function<void()> followLists;
    // The competitor of a newly identified logger.
    std::function<Competitor(std::string_view serial)> resolveCompetitor;
    // What the run does with each completed download.
    std::function<void(const Completion&)> completed;

    // session: the port's, which holds the competitor and the selection
    // (nullptr: the view holds them itself).
    void Attach(const DownloadDriver* driver, CableSession* session = nullptr) {
        driver_ = driver;
        session_ = session;
    }
    // Text put before every line of the dialogue and the progress: the
    // port's name when one process serves several ports.
    void SetLabel(std::string label) { label_ = std::move(label); }
    // Counts received bytes for the progress line's rate.
    void CountBytes(std::size_t n);
    // Ends the progress line so that the next output starts on its own line.
    void EndProgress();
    // The report of the download just completed.
    std::string Report() const;

    // The selection the save options work on, with the competitor of the
    // logger identified last as the logger list gives it; a reset empties
    // it, as in the window.
    SelectionState& Selection();
    const SelectionState& Selection() const;
    // How the competitor's texts read as characters.
    TextEncoding CompetitorEncoding() const noexcept;

private:
    void UpdateProgress(bool force);
    // The line of the phase under way, with its counts and the rate given.
    std::string ProgressLine(const std::string& rate) const;
    // Not a terminal: the line of the phase that has ended, once, with the
    // bytes it received and the time it took.
    void WriteFinishedPhase();

    std::FILE* log_;
    std::FILE* progress_;
    bool inPlace_;
    const DownloadDriver* driver_ = nullptr;
    CableSession* session_ = nullptr;
    std::string label_;
    std::string info_;
    std::string shownInfo_;  // info_ in the operator's language
    // Rows of the segment table the report prints: one empty row until the
    // first track point.
    int segmentRows_ = 1;
    SelectionState selection_;
    TextEncoding competitorEncoding_ = TextEncoding::Utf8;
    RateMeter rate_;
    bool phaseWritten_ = true;  // nothing to write before the first phase
    std::chrono::steady_clock::time_point lastProgress_{};
    std::size_t progressWidth_ = 0;
};

}  // namespace quorvel
