#include "cli/cli_view.h"

#include <cstring>

#include "download/driver.h"

namespace quorvel {

namespace {
constexpr std::chrono::milliseconds progressPeriod{200};
const SegmentRow segmentHeader = {"Sgm", "Start", "Finish", "Blind", "Recorded", "Points", "Events"};
}  // namespace

CliView::CliView(std::FILE* log, std::FILE* progress, bool progressInPlace)
    : log_(log), progress_(progress), inPlace_(progressInPlace) {
    rows_.assign(2, SegmentRow{});
    rows_[0] = segmentHeader;
}

void CliView::AppendLine(std::string_view line) {
    if (!log_) return;
    std::fwrite(label_.data(), 1, label_.size(), log_);
    std::fwrite(line.data(), 1, line.size(), log_);
    std::fputc('\n', log_);
}

void CliView::ShowInfo(std::string_view text) {
    if (text == info_) return;
    info_ = text;
    // The rate is that of the phase under way, not of the whole run.
    started_ = std::chrono::steady_clock::now();
    bytes_ = 0;
    UpdateProgress(true);
}

void CliView::ShowDownloadButton(ButtonOffer) {}

void CliView::SetSegmentRowCount(int rowCount) {
    if (rowCount < 1) rowCount = 1;
    rows_.resize(static_cast<std::size_t>(rowCount));
    rows_[0] = segmentHeader;
}

void CliView::SetSegmentRow(int row, const SegmentRow& cells) {
    if (row < 1) return;
    if (static_cast<std::size_t>(row) >= rows_.size()) rows_.resize(static_cast<std::size_t>(row) + 1);
    rows_[static_cast<std::size_t>(row)] = cells;
    UpdateProgress(false);
}

void CliView::ShowLoggerIdentity(std::string_view, std::string_view,
                                 const std::optional<std::string>& competitorId,
                                 const std::optional<std::string>& competitorNames) {
    competitorId_ = competitorId;
    competitorNames_ = competitorNames;
}

void CliView::ClearDownloadFields() {
    competitorId_.reset();
    competitorNames_.reset();
    selection_.Reset();
}

void CliView::RefreshSelection() {}

void CliView::CountBytes(std::size_t n) {
    bytes_ += n;
    UpdateProgress(false);
}

void CliView::UpdateProgress(bool force) {
    if (!progress_ || !driver_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - lastProgress_ < progressPeriod) return;
    lastProgress_ = now;
    const double seconds = std::chrono::duration<double>(now - started_).count();
    const double rate = seconds > 0 ? static_cast<double>(bytes_) / seconds : 0.0;
    char line[512];
    int n = std::snprintf(line, sizeof line, "%s%s | pilot events %zu | track points %zu | %.0f bytes/s",
                          label_.c_str(), info_.c_str(), driver_->log.wayPoints.size(),
                          driver_->log.trackPoints.size(), rate);
    if (n < 0) return;
    std::size_t len = std::min(static_cast<std::size_t>(n), sizeof line - 1);
    if (inPlace_) {
        // Blank out what is left of a longer previous line.
        std::fputc('\r', progress_);
        std::fwrite(line, 1, len, progress_);
        for (std::size_t i = len; i < progressWidth_; ++i) std::fputc(' ', progress_);
        progressWidth_ = len;
    } else if (force) {
        // Not a terminal: one line per change of phase, no in-place updates.
        std::fwrite(line, 1, len, progress_);
        std::fputc('\n', progress_);
    }
    std::fflush(progress_);
}

void CliView::EndProgress() {
    if (progress_ && inPlace_ && progressWidth_ > 0) {
        std::fputc('\n', progress_);
        std::fflush(progress_);
        progressWidth_ = 0;
    }
}

std::string CliView::Report() const {
    std::string out;
    const TMlrLogData& log = driver_->log;
    out += "Logger serial number: " + log.serialNumber + "\n";
    out += "Logger type: " + log.loggerType + "\n";
    if (competitorId_ || competitorNames_) {
        out += "Competitor: " + competitorId_.value_or("") + "\t" + competitorNames_.value_or("") + "\n";
    } else {
        out += "Competitor: not found in loggers.tsv\n";
    }
    for (const SegmentRow& row : rows_) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) out += '\t';
            out += row[i];
        }
        out += '\n';
    }
    out += driver_->statusText + "\n";
    if (!driver_->copyFileName.empty()) out += "Download copy: " + driver_->copyFileName + "\n";
    return out;
}

}  // namespace quorvel
