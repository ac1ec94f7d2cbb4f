/*
 * Ties one serial port and its download driver to the main window. Received bytes go through
 * Receive to the driver, which calls back here with its lines, status and results; each callback
 * keeps what it needs and passes on to the form only while shown_ is set. While the cable is not
 * shown, held_ stands in for the window's selection, and a completed download is judged and saved
 * from there. Line counts in linesSeen_, downloadFirst_ and downloadEnd_ run on for the cable's
 * whole life, whereas lineEnds_ holds offsets into the trimmed text.
 */
#include "app/cable.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/findingwords.h"
#include "app/mainwindow.h"
#include "app/prompts.h"
#include "app/refresh.h"
#include "app/statuswords.h"
#include "app/windowdesk.h"
#include "editors/listtext.h"
#include "lists/lists.h"
#include "platform/portkeeper.h"
#include "platform/qttimers.h"
#include "platform/seriallink.h"
#include "selection/savepolicy.h"

namespace quorvel {

namespace {

// Received bytes are handled in heaps gathered this long rather than in the
// small blocks a real line hands over a hundred times a second.
constexpr std::chrono::milliseconds receiveGathering{200};
// The dialogue kept aside is trimmed in steps of this many lines rather
// than line by line.
constexpr std::size_t trimStep = 256;

}  // namespace

// The driver is built on the port and the timers, so both are made before it. The handlers and the
// driver all hold this cable's address, so it has to stay where it was made.
Cable::Cable(TMainForm& form, CableSetup setup, Clock& clock) : form_(form), setup_(std::move(setup)) {
    port_ = std::make_unique<SerialLink>();
    timers_ = std::make_unique<QtTimers>();
    driver_ = std::make_unique<DownloadDriver>(*port_, *timers_, clock, *this);
    port_->SetReceiveGathering(receiveGathering);
    port_->SetReceiveHandler([this](std::span<const std::uint8_t> bytes) { Receive(bytes); });
    keeper_ = std::make_unique<PortKeeper>(*port_);
    keeper_->SetOpenedHandler([this] { PortOpened(); });
    keeper_->SetLostHandler([this](const QString&) { PortLost(); });
    timers_->SetTimeoutHandler([this] { driver_->TimeoutTimerTimer(); });
    timers_->SetModeSwitchHandler([this] { driver_->ModeTimerTimer(); });
}

Cable::~Cable() {
    // Nothing the port does while it goes may reach a window that goes too.
    keeper_->SetOpenedHandler([] {});
    keeper_->SetLostHandler([](const QString&) {});
    port_->SetReceiveHandler([](std::span<const std::uint8_t>) {});
    keeper_->Stop();
    if (port_->IsOpen()) port_->Close();
}

// The operator's label comes first, then the name the keeper holds, and the port from the setup
// only while the keeper has no name.
QString Cable::Label() const {
    if (!setup_.label.isEmpty()) return setup_.label;
    if (!keeper_->Name().isEmpty()) return keeper_->Name();
    return setup_.port;
}

void Cable::Receive(std::span<const std::uint8_t> bytes) { driver_->ComPortRxChar(bytes); }

// The port is not touched here: the form is asked to make the change for this cable.
void Cable::OpenPort(const QString& name) { form_.CablePortChange(*this, name); }

void Cable::PortOpened() {
    portLost_ = false;
    form_.CablePortOpened(*this);
}

void Cable::PortLost() {
    // A loss reported when the port is open again is out of date and must not mark a working cable
    // as lost.
    if (port_->IsOpen()) return;
    portLost_ = true;
    form_.CablePortLost(*this);
}

void Cable::RetryPort() {
    if (!port_->IsOpen()) (void)keeper_->RetryNow();
}

// The transfer is abandoned while the port is still open, and the keeper stops before the port
// closes, so that it is not still minding a port closed on purpose.
void Cable::Stop() {
    (void)driver_->AbandonTransfer();
    keeper_->Stop();
    if (port_->IsOpen()) port_->Close();
}

// Counts from the download's first line to its end, or to the newest line while it still runs.
// With downloadFirst_ at 100 and 130 lines seen this gives 30; once downloadEnd_ is set at 120 it
// stays 20, whatever is said later.
std::uint64_t Cable::OwnLines() const {
    if (!downloadFirst_) return 0;
    return downloadEnd_.value_or(linesSeen_) - *downloadFirst_;
}

// Tells how far back from the end of the dialogue the download begins, so lines said since its end
// count too: first 100, end 120 and 130 seen give 20 + 10 = 30. No value means no download was
// started; 0 means one was, with nothing said yet.
std::optional<int> Cable::DownloadLines() const {
    if (!downloadFirst_) return std::nullopt;
    // Lines said after the download ended are history again.
    const std::uint64_t after = linesSeen_ - downloadEnd_.value_or(linesSeen_);
    // Trimming may have dropped part of these lines, so the count is capped at what the dialogue
    // still holds.
    const std::uint64_t own = std::min<std::uint64_t>(OwnLines() + after, lineEnds_.size());
    return static_cast<int>(own);
}

void Cable::TrimDialogue() {
    // As the memo keeps it: the current download's lines all, and besides
    // them a bounded history.
    const std::uint64_t own = OwnLines();
    const std::size_t keep = static_cast<std::size_t>(own) + static_cast<std::size_t>(dialogueHistoryLines);
    // Each trim moves the whole text and every offset, so it waits until at least trimStep lines
    // are surplus. That also makes drop at least 256 below, which keeps the index drop - 1 valid.
    if (lineEnds_.size() < keep + trimStep) return;
    const std::size_t drop = lineEnds_.size() - keep;
    // The offset after the last line dropped is also the number of bytes to remove, so the text is
    // cut on a line boundary.
    const std::size_t cut = lineEnds_[drop - 1];
    dialogue_.erase(0, cut);
    lineEnds_.erase(lineEnds_.begin(), lineEnds_.begin() + static_cast<std::ptrdiff_t>(drop));
    // The offsets must follow the shortened text: ends of 5, 9 and 14 with one line dropped become
    // 4 and 9. linesSeen_ is left alone, since the download's marks are measured against it.
    for (std::size_t& end : lineEnds_) end -= cut;
}

// The line comes without its line break, which is added here. The offset and the count are brought
// up to date before trimming, because TrimDialogue works from both.
void Cable::AppendLine(std::string_view line) {
    dialogue_.append(line);
    dialogue_ += '\n';
    lineEnds_.push_back(dialogue_.size());
    ++linesSeen_;
    TrimDialogue();
    if (shown_) form_.AppendLine(line);
}

void Cable::ShowInfo(std::string_view text) {
    status_.assign(text);
    if (shown_) form_.ShowInfo(text);
}

void Cable::ShowDownloadButton(ButtonOffer offer) {
    offer_ = offer;
    if (shown_) form_.ShowDownloadButton(offer);
}

void Cable::SegmentsChanged(int first, int last) {
    if (shown_) form_.SegmentsChanged(first, last);
}

void Cable::SegmentsReset() {
    if (shown_) form_.SegmentsReset();
}

// The encoding is detected from the serial's own bytes, not taken from the logger list.
std::string Cable::ShownSerial() const { return DecodeText(serial_, DetectEncoding(serial_)).toStdString(); }

void Cable::ResolveHeldCompetitor() {
    const Competitor competitor = ResolveCompetitor(form_.Loggers(), serial_);
    // Only a competitor found in the list is taken over; for any other source the held selection
    // gets the placeholders for no competitor and no pilot.
    const bool listed = competitor.source == Competitor::Source::Listed;
    held_.competitorId = listed ? competitor.id : std::string(noCompetitorId);
    held_.pilotNames = listed ? competitor.names : std::string(noPilotNames);
    held_.competitorListed = listed;
}

void Cable::ShowLoggerIdentity(std::string_view serial, std::string_view type) {
    serial_.assign(serial);
    type_.assign(type);
    // While the cable is shown the form looks after the selection, so held_ is filled only for a
    // cable in the background.
    if (shown_) {
        form_.ShowLoggerIdentity(serial, type);
        return;
    }
    ResolveHeldCompetitor();
}

void Cable::ClearDownloadFields() {
    // The new download begins at the next line said. The old end has to go with it, or OwnLines
    // would subtract the new start from an earlier end.
    downloadFirst_ = linesSeen_;
    downloadEnd_.reset();
    serial_.clear();
    type_.clear();
    verdict_.reset();
    verdictWhat_.clear();
    if (shown_) {
        form_.ClearDownloadFields();
        return;
    }
    held_.Reset();
    // Until a logger is identified these stay empty, which differs from the placeholders
    // ResolveHeldCompetitor sets for a logger not in the list.
    held_.competitorId.clear();
    held_.pilotNames.clear();
    held_.competitorListed = false;
}

void Cable::RefreshSelection() {
    if (shown_) form_.RefreshSelection();
}

void Cable::DownloadCompleted(const Completion& completion) {
    // The end is marked before anything else speaks, so what the desk and the save say below falls
    // outside the download's own lines.
    downloadEnd_ = linesSeen_;
    if (shown_) {
        form_.DownloadCompleted(completion);
        return;
    }
    // The task choice belongs to the window, so it is copied at the moment of completion and
    // SaveAside then works with the choice in force now.
    held_.windowTask = form_.Selection().windowTask;
    // Without a desk no verdict is made, but the download still goes on to SaveAside.
    if (WindowDesk* desk = form_.Desk()) {
        auto [verdict, what] = desk->CompletedAside(completion, {*driver_, held_, PortName(), Sayer()});
        verdict_ = std::move(verdict);
        verdictWhat_ = std::move(what);
    }
    SaveAside(completion);
}

void Cable::PartialCopyKept(std::string_view file) {
    downloadEnd_ = linesSeen_;
    if (shown_) {
        form_.PartialCopyKept(file);
        return;
    }
    if (WindowDesk* desk = form_.Desk()) {
        auto [verdict, what] = desk->PartialKeptAside(file, {*driver_, held_, PortName(), Sayer()});
        verdict_ = std::move(verdict);
        verdictWhat_ = std::move(what);
    }
}

void Cable::FollowListFiles() {
    form_.FollowListFiles();
    if (shown_ || serial_.empty()) return;
    const Competitor competitor = ResolveCompetitor(form_.Loggers(), serial_);
    // What the operator typed for a logger that is still not listed stays.
    if (competitor.source != Competitor::Source::Listed && !held_.competitorListed) return;
    // Reached when the logger is listed now or was before. One that has dropped out of the list
    // thus loses its old competitor and gets the placeholders.
    ResolveHeldCompetitor();
}

std::string Cable::PortName() const { return keeper_->Name().toStdString(); }

// The function returned holds this cable's address and must not be called after the cable is gone.
// Its text goes through AppendLine, so it is kept even when the cable is not shown.
WindowDesk::Say Cable::Sayer() {
    return [this](const std::string& text) { AppendLine(text); };
}

void Cable::SaveAside(const Completion& completion) {
    // Only a complete track is saved unasked, and only with automatic saving switched on.
    if (!form_.SaveAutomatically() || !completion.log.trackComplete) return;
    // The task window and the task are settled first, because the refusal, the search for an
    // earlier save and the save itself are all asked of held_ as it then stands.
    held_.SetTaskWindow(form_.Tasks(), driver_->ShowsLocalTime());
    (void)held_.UpdateTask(completion.log, true);
    const SaveRefusal block = held_.WindowRefusal(SaveWay::Automatic, !driver_->CopyFileName().empty());
    // A refused save writes nothing: the driver is given the reason and the serial, and the beep
    // calls the operator.
    if (block != SaveRefusal::None) {
        driver_->AutoSaveRefused(block, ShownSerial());
        form_.Prompter().Beep();
        return;
    }
    // The same folder and encodings go to the search and to the save; if they differed, the search
    // could miss a file the save had written.
    const NameEncodings encodings{form_.Loggers().encoding, form_.Tasks().encoding};
    // A track the folder holds already under this competitor and task (the
    // logger back, or moved from another cable) is not written again.
    if (auto earlier = held_.TaskSavedBefore(completion.log, ".", encodings)) {
        // An earlier save is reported only for a new track; otherwise the method ends without a
        // word.
        if (completion.newTrack) Saved({std::move(*earlier), {}, true});
        return;
    }
    Saved(held_.SaveTask(completion.log, form_.TheClock().Now(), ".", encodings));
}

// The driver takes the result first, then the desk. The beep is for a save that failed, not for
// one found to have been made earlier.
void Cable::Saved(const IgcSaveResult& result) {
    driver_->SaveDone(result, DownloadDriver::SaveKind::Automatic);
    if (WindowDesk* desk = form_.Desk()) desk->SavedAside(result, {*driver_, held_, PortName(), Sayer()});
    if (!result.Saved() && !result.earlier) form_.Prompter().Beep();
}

CableRowFacts Cable::RowFacts() const {
    CableRowFacts facts;
    facts.label = Label().toStdString();
    facts.portOpen = port_->IsOpen();
    // A loss remembered from before does not count once the port is open.
    facts.portLost = portLost_ && !facts.portOpen;
    facts.serial = ShownSerial();
    // The form's selection is the current one while the cable is shown; held_ is kept up only in
    // the background.
    const SelectionState& selection = shown_ ? form_.Selection() : held_;
    const TextEncoding encoding = form_.Loggers().encoding;
    // Competitor and pilot stay blank until a logger has identified itself, so the row does not
    // show a name without a serial.
    if (!serial_.empty()) {
        facts.competitorId = DecodeText(selection.competitorId, encoding).toStdString();
        facts.pilot = DecodeText(selection.pilotNames, encoding).toStdString();
    }
    facts.transferring = driver_->TransferActive();
    facts.points = static_cast<std::int64_t>(driver_->Log().trackPoints.size());
    // In the operator's language, from the driver's facts.
    const StatusBoard& board = driver_->Board();
    // If the status kept here is still the board's own text, the row puts it in the operator's
    // language; any other text is only decoded and shown as it came.
    facts.status = (status_ == board.Text() ? StatusWords(board) : DecodeShown(status_)).toStdString();
    using Kind = DownloadStatus::Kind;
    const Kind kind = driver_->Status().kind;
    if (kind != Kind::None) facts.outcome = StatusWords(driver_->Status()).toStdString();
    // While a new transfer runs, the last outcome no longer asks for the operator.
    facts.outcomeNeedsOperator = !facts.transferring && (kind == Kind::NotAutoSaved ||
                                                         kind == Kind::SaveFailed || kind == Kind::PortLost);
    // A pointer avoids copying the verdict: it is the desk's for a shown cable with a desk, else
    // the one kept here. Either may be empty, hence the check before use.
    const std::optional<TrackVerdict>* verdict = &verdict_;
    if (shown_ && form_.Desk()) verdict = &form_.Desk()->Verdict();
    if (*verdict && (*verdict)->NeedsAction()) {
        const std::vector<Finding>& findings = (*verdict)->findings;
        if (!findings.empty())
            facts.finding = FindingWords(findings.front(), driver_->ShowsLocalTime()).toStdString();
    }
    return facts;
}

}  // namespace quorvel
