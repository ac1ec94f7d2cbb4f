/*
 * Shows a download on a console: log lines on one stream, progress on another, and a final report
 * as a string. Each new information text starts a phase with its own byte rate. On a terminal the
 * progress line is redrawn in place as bytes and segments arrive; otherwise one line is written
 * per phase, when the next begins or EndProgress is called. The selection and the competitor live
 * in the cable session when there is one, else in the view itself.
 */
#include "cli/cli_view.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "app/day/statuswords.h"
#include "cli/cli_words.h"
#include "cli/console.h"
#include "desk/cablesession.h"
#include "download/driver.h"
#include "selection/segmenttable.h"

namespace quorvel {

namespace {

// A line's words in the operator's language, as UTF-8 for WriteText.
std::string Words(const QString& text) { return text.toStdString(); }
// Shortest time between unforced redraws, so at most about five a second however fast bytes
// arrive.
constexpr std::chrono::milliseconds progressPeriod{200};
}  // namespace

// Either stream may be null, which switches off that output alone.
CliView::CliView(std::FILE* log, std::FILE* progress, bool progressInPlace)
    : log_(log), progress_(progress), inPlace_(progressInPlace) {}

void CliView::AppendLine(std::string_view line) {
    if (!log_) return;
    std::fwrite(label_.data(), 1, label_.size(), log_);
    std::fwrite(line.data(), 1, line.size(), log_);
    std::fputc('\n', log_);
}

void CliView::ShowInfo(std::string_view text) {
    // A repeated text is not a new phase: going on would restart the rate and, away from a
    // terminal, write the same phase again.
    if (text == info_) return;
    // Must come before the texts and the rate are replaced, because the finished phase's line is
    // built from them.
    if (!inPlace_) WriteFinishedPhase();
    info_ = text;
    // The driver shows its status board's text: worded from its facts.
    shownInfo_ =
        driver_ && text == driver_->Board().Text() ? cli::Said(info_, StatusWords(driver_->Board())) : info_;
    // The rate is that of the phase under way, not of the whole run.
    rate_.Start(std::chrono::steady_clock::now());
    phaseWritten_ = false;
    // Forced, so that the new phase shows at once even if the last redraw was less than 200 ms
    // ago.
    UpdateProgress(true);
}

void CliView::ShowDownloadButton(ButtonOffer) {}

void CliView::SegmentsChanged(int, int last) {
    // last counts from 0, so last = 4 means five rows. The count only grows here; SegmentsReset is
    // what brings it down.
    segmentRows_ = std::max(segmentRows_, last + 1);
    UpdateProgress(false);
}

// One row stays, so the report's table has a line under its titles even without segments.
void CliView::SegmentsReset() { segmentRows_ = 1; }

// Read the selection through this accessor, not from selection_: with a session set, the view's
// own copy is not kept up to date.
SelectionState& CliView::Selection() { return session_ ? session_->Selection() : selection_; }

const SelectionState& CliView::Selection() const { return session_ ? session_->Selection() : selection_; }

TextEncoding CliView::CompetitorEncoding() const noexcept {
    return session_ ? session_->CompetitorEncoding() : competitorEncoding_;
}

void CliView::ShowLoggerIdentity(std::string_view serial, std::string_view) {
    // Without a resolver the logger counts as unlisted, with a default competitor.
    const Competitor competitor = resolveCompetitor ? resolveCompetitor(serial) : Competitor{};
    if (session_) {
        session_->Identified(competitor);
        return;
    }
    selection_.competitorId = competitor.id;
    selection_.pilotNames = competitor.names;
    selection_.competitorListed = competitor.source == Competitor::Source::Listed;
    competitorEncoding_ = competitor.encoding;
}

void CliView::ClearDownloadFields() {
    // A default competitor replaces the last one, so that the next logger does not inherit its id
    // or names. In both branches the reset comes first and the competitor is set after it.
    const Competitor unlisted;
    if (session_) {
        session_->Cleared();
        session_->Identified(unlisted);
        return;
    }
    selection_.Reset();
    selection_.competitorId = unlisted.id;
    selection_.pilotNames = unlisted.names;
    selection_.competitorListed = false;
    competitorEncoding_ = unlisted.encoding;
}

void CliView::RefreshSelection() {}

void CliView::CountBytes(std::size_t n) {
    rate_.Count(n, std::chrono::steady_clock::now());
    UpdateProgress(false);
}

std::string CliView::ProgressLine(const std::string& rate) const {
    // Needs driver_ to be set; both callers test it before they come here.
    const std::string counts =
        Words(QCoreApplication::translate("quorvel-download", " | pilot events %1 | track points %2")
                  .arg(static_cast<qulonglong>(driver_->Log().wayPoints.size()))
                  .arg(static_cast<qulonglong>(driver_->Log().trackPoints.size())));
    std::string line = label_ + shownInfo_ + counts;
    if (!rate.empty()) line += " | " + rate;
    return line;
}

void CliView::UpdateProgress(bool force) {
    // Not a terminal: one line per phase, written when it ends.
    if (!progress_ || !driver_ || !inPlace_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - lastProgress_ < progressPeriod) return;
    lastProgress_ = now;
    std::string rate;
    if (const auto measured = rate_.Rate(now))
        rate = Words(QCoreApplication::translate("quorvel-download", "%1 bytes/s").arg(*measured, 0, 'f', 0));
    // Within the console's width, read at each redraw: the window may have
    // been resized meanwhile.
    const std::string line = FitToColumns(ProgressLine(rate), ConsoleColumns(progress_));
    // Blank out what is left of a longer previous line.
    std::fputc('\r', progress_);
    WriteText(progress_, line);
    for (std::size_t i = line.size(); i < progressWidth_; ++i) std::fputc(' ', progress_);
    progressWidth_ = line.size();
    std::fflush(progress_);
}

void CliView::WriteFinishedPhase() {
    // A phase can be ended by ShowInfo and by EndProgress; the flag lets only the first of them
    // write its line.
    if (!progress_ || !driver_ || phaseWritten_) return;
    phaseWritten_ = true;
    const auto now = std::chrono::steady_clock::now();
    std::string rate;
    if (const auto measured = rate_.PhaseRate(now)) {
        rate = Words(QCoreApplication::translate("quorvel-download", "%1 bytes in %2 s, %3 bytes/s")
                         .arg(static_cast<qulonglong>(rate_.Bytes()))
                         .arg(rate_.Seconds(now), 0, 'f', 1)
                         .arg(*measured, 0, 'f', 0));
    }
    const std::string line = ProgressLine(rate);
    WriteText(progress_, line);
    std::fputc('\n', progress_);
    std::fflush(progress_);
}

void CliView::EndProgress() {
    if (!inPlace_) {
        // No further ShowInfo will come to end the last phase, so it is written here.
        WriteFinishedPhase();
        return;
    }
    // The redrawn line has no line end of its own, so one is added before other output follows.
    // Setting the width to zero makes a second call do nothing.
    if (progress_ && progressWidth_ > 0) {
        std::fputc('\n', progress_);
        std::fflush(progress_);
        progressWidth_ = 0;
    }
}

std::string CliView::Report() const {
    std::string out;
    // The driver must be set before a report is asked for: it is used here without a test.
    const TMlrLogData& log = driver_->Log();
    out += Words(QCoreApplication::translate("quorvel-download", "Logger serial number: ")) +
           log.serialNumber + "\n";
    out += Words(QCoreApplication::translate("quorvel-download", "Logger type: ")) + log.loggerType + "\n";
    const SelectionState& selection = Selection();
    const TextEncoding competitorEncoding = CompetitorEncoding();
    if (selection.competitorListed) {
        // The list's bytes as characters: an 8-bit list's names would show
        // as question marks on a UTF-8 console.
        out += Words(QCoreApplication::translate("quorvel-download", "Competitor: ")) +
               NameText(selection.competitorId, competitorEncoding) + "\t" +
               NameText(selection.pilotNames, competitorEncoding) + "\n";
    } else {
        out +=
            Words(QCoreApplication::translate("quorvel-download", "Competitor: not found in loggers.tsv\n"));
    }
    for (std::size_t i = 0; i < segmentColumnTitles.size(); ++i) {
        if (i) out += '\t';
        // The titles as the window's table shows them.
        const std::string title(segmentColumnTitles[i]);
        // Looked up in the table's own translation context, not the downloader's. The copy above
        // gives the lookup a null-terminated string.
        out += Words(QCoreApplication::translate("SegmentTable", title.c_str()));
    }
    out += '\n';
    for (int row = 0; row < segmentRows_; ++row) {
        const TLogSegment* segment = SegmentOfRow(log, row, segmentRows_);
        for (int column = 0; column < segmentColumnCount; ++column) {
            if (column) out += '\t';
            // A row with no segment still gets its tabs, so every line has the same number of
            // columns.
            if (segment) out += SegmentCellText(*segment, row, column, driver_->ShowsLocalTime());
        }
        out += '\n';
    }
    out += cli::Said(driver_->StatusLine(), StatusWords(driver_->Status())) + "\n";
    if (!driver_->CopyFileName().empty())
        out += Words(QCoreApplication::translate("quorvel-download", "Download copy: ")) +
               driver_->CopyFileName() + "\n";
    return out;
}

}  // namespace quorvel
