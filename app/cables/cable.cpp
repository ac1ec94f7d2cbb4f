/*
 * Runs one cable of the desk: port bytes go to the driver together with the cable's disk thread,
 * and the driver's callbacks come back here to be kept, shown on the panels if the cable is
 * selected, and in many cases announced to the desk through CableChanged. Selection, verdict and
 * saving are left to session_. Each event for it is sent with fresh Facts(), and the report it
 * returns goes through Show, which turns it into lines, status, beeps and window updates. Reports
 * that come later, once the disk is done, take the same path.
 */
#include "app/cables/cable.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <utility>

#include "app/day/findingwords.h"
#include "app/day/statuswords.h"
#include "app/day/windowday.h"
#include "app/window/mainwindow.h"
#include "app/window/prompts.h"
#include "app/window/refresh.h"
#include "download/diskwork.h"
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

// Members are made in the order the class declares them: the driver needs the port and timers, and
// the session needs the driver. keeper_ stays null until the body makes it, so nothing before that
// may ask for Label() or PortName().
Cable::Cable(TMainForm& form, CableSetup setup, Clock& clock, DeskRecorder& recorder)
    : form_(form),
      setup_(std::move(setup)),
      disk_(std::make_unique<DiskThread>([](std::function<void()> done) {
          // Queued, so the completion runs later from the event loop of the application object's
          // thread and not on the thread that hands it over.
          QMetaObject::invokeMethod(qApp, std::move(done), Qt::QueuedConnection);
      })),
      port_(std::make_unique<SerialLink>()),
      timers_(std::make_unique<QtTimers>()),
      driver_(std::make_unique<DownloadDriver>(*port_, *timers_, clock, *this)),
      session_(recorder, *driver_) {
    session_.SetChangeHandler([this] { form_.CableChanged(*this); });
    session_.SetLaterReportHandler([this](const SessionReport& report) { Show(report); });
    port_->SetReceiveGathering(receiveGathering);
    port_->SetReceiveHandler([this](std::span<const std::uint8_t> bytes) { Receive(bytes); });
    keeper_ = std::make_unique<PortKeeper>(*port_);
    keeper_->SetOpenedHandler([this] { PortOpened(); });
    keeper_->SetLostHandler([this](const QString&) { PortLost(); });
    timers_->SetTimeoutHandler([this] { driver_->TimeoutTimerTimer(); });
    timers_->SetModeSwitchHandler([this] { driver_->ModeTimerTimer(); });
}

Cable::~Cable() {
    // What is on its way to the disk still gets there and into the ledger,
    // but nothing of it may reach a window that goes too.
    driver_->LeaveView();
    // The handlers are emptied before Settle, since work finishing during the wait could otherwise
    // still call Show or CableChanged on the form.
    session_.SetChangeHandler([] {});
    session_.SetLaterReportHandler([](const SessionReport&) {});
    disk_->Settle();
    // Nothing the port does while it goes may reach a window that goes too.
    keeper_->SetOpenedHandler([] {});
    keeper_->SetLostHandler([](const QString&) {});
    port_->SetReceiveHandler([](std::span<const std::uint8_t>) {});
    keeper_->Stop();
    if (port_->IsOpen()) port_->Close();
}

// The keeper's name goes before the setup's port because the operator may have opened another port
// since the cable was set up.
QString Cable::Label() const {
    if (!setup_.label.isEmpty()) return setup_.label;
    if (!keeper_->Name().isEmpty()) return keeper_->Name();
    return setup_.port;
}

void Cable::Receive(std::span<const std::uint8_t> bytes) {
    // What the port brings is handled without waiting on the disk.
    driver_->ComPortRxChar(bytes, *disk_);
}

void Cable::OpenPort(const QString& name) { form_.CablePortChange(*this, name); }

void Cable::PortOpened() {
    portLost_ = false;
    form_.CablePortOpened(*this);
    form_.CableChanged(*this);
}

void Cable::PortLost() {
    // The keeper's report can come after the port was opened again; the row would then call a
    // working port lost.
    if (port_->IsOpen()) return;
    portLost_ = true;
    form_.CablePortLost(*this);
    form_.CableChanged(*this);
}

void Cable::RetryPort() {
    if (!port_->IsOpen()) (void)keeper_->RetryNow();
}

bool Cable::DiskPending() const { return disk_->Pending() > 0; }

void Cable::Stop() {
    (void)driver_->AbandonTransfer();
    // Settling comes after the transfer is abandoned, so that a copy this sends to the disk is
    // waited for as well. The session's handlers are still in place here, unlike in the
    // destructor, so the outcome can still be shown.
    disk_->Settle();
    keeper_->Stop();
    if (port_->IsOpen()) port_->Close();
}

std::uint64_t Cable::OwnLines() const {
    if (!downloadFirst_) return 0;
    return downloadEnd_.value_or(linesSeen_) - *downloadFirst_;
}

std::optional<int> Cable::DownloadLines() const {
    if (!downloadFirst_) return std::nullopt;
    // Lines said after the download ended are history again.
    const std::uint64_t after = linesSeen_ - downloadEnd_.value_or(linesSeen_);
    // The sum is every line since the download began, its own and those after it: 100 + 20 for a
    // start at 500, an end at 600 and 620 seen. If trimming has left fewer lines than that, the
    // whole dialogue is the answer.
    const std::uint64_t own = std::min<std::uint64_t>(OwnLines() + after, lineEnds_.size());
    return static_cast<int>(own);
}

void Cable::TrimDialogue() {
    // As the memo keeps it: the current download's lines all, and besides
    // them a bounded history.
    const std::uint64_t own = OwnLines();
    // Lines of the running download are never trimmed, however many there are. Once the next one
    // starts, own falls to 0 and the old lines become surplus beyond the history.
    const std::size_t keep = static_cast<std::size_t>(own) + static_cast<std::size_t>(dialogueHistoryLines);
    if (lineEnds_.size() < keep + trimStep) return;
    const std::size_t drop = lineEnds_.size() - keep;
    // lineEnds_ holds the offset after each line, so the entry of the last dropped line gives the
    // bytes to erase, its line break included.
    const std::size_t cut = lineEnds_[drop - 1];
    dialogue_.erase(0, cut);
    lineEnds_.erase(lineEnds_.begin(), lineEnds_.begin() + static_cast<std::ptrdiff_t>(drop));
    // Without this shift the offsets would point past the shortened text, and the next trim would
    // cut in the wrong place.
    for (std::size_t& end : lineEnds_) end -= cut;
}

void Cable::AppendLine(std::string_view line) {
    dialogue_.append(line);
    dialogue_ += '\n';
    lineEnds_.push_back(dialogue_.size());
    ++linesSeen_;
    // Trimming follows the count and the offset, as it needs both to include the new line.
    TrimDialogue();
    if (shown_) form_.AppendLine(line);
}

void Cable::ShowInfo(std::string_view text) {
    status_.assign(text);
    if (shown_) form_.ShowInfo(text);
    // The desk's row carries the status of every cable, so it is told even when the panels show
    // another one.
    form_.CableChanged(*this);
}

void Cable::ShowDownloadButton(ButtonOffer offer) {
    offer_ = offer;
    if (shown_) form_.ShowDownloadButton(offer);
    form_.CableChanged(*this);
}

void Cable::SegmentsChanged(int first, int last) {
    if (shown_) form_.SegmentsChanged(first, last);
    // The row counts the points.
    form_.CableChanged(*this);
}

void Cable::SegmentsReset() {
    if (shown_) form_.SegmentsReset();
}

// Decoded by what the serial's bytes look like, whereas RowFacts reads the competitor's texts in
// the logger list's encoding.
std::string Cable::ShownSerial() const { return DecodeText(serial_, DetectEncoding(serial_)).toStdString(); }

// Gathered anew for each call to the session, so that it decides on the lists, task and time as
// they are now. Callers must first finish whatever changes these.
SessionFacts Cable::Facts() const {
    SessionFacts facts{form_.Loggers(),       form_.Tasks(), PortName(), form_.ChosenTask(), {},
                       form_.TheClock().Now()};
    // With automatic saving off, the way of saving keeps its default value.
    if (form_.SaveAutomatically()) facts.save.way = AutoSave::Way::TaskWindow;
    return facts;
}

void Cable::ShowLoggerIdentity(std::string_view serial, std::string_view type) {
    serial_.assign(serial);
    type_.assign(type);
    Competitor competitor = ResolveCompetitor(form_.Loggers(), serial_);
    // The window reads the competitor's texts as the list is written.
    competitor.encoding = form_.Loggers().encoding;
    // The session learns of the logger before the form does, so whatever the form then reads from
    // the session already belongs to this logger.
    session_.Identified(competitor);
    if (shown_) form_.ShowLoggerIdentity(serial, type);
}

void Cable::ClearDownloadFields() {
    // Everything said from here on belongs to the new download; clearing the old end lets OwnLines
    // count up from 0 again.
    downloadFirst_ = linesSeen_;
    downloadEnd_.reset();
    serial_.clear();
    type_.clear();
    session_.Cleared();
    if (shown_) form_.ClearDownloadFields();
}

void Cable::RefreshSelection() {
    if (shown_) form_.RefreshSelection();
}

// The order is lines, status, beeps, then the panels. Lines and status are kept by the cable
// whether it is shown or not, while SessionShown is for the selected cable alone.
void Cable::Show(const SessionReport& report) {
    // The verdict's lines in the operator's words; the rest as the session
    // says them.
    for (std::size_t i = 0; i < report.lines.size(); ++i) {
        // At the verdict's first line the translated words take the place of the report's own
        // block. If the session holds no verdict, the report's lines are said as they stand.
        if (report.verdictMade && report.verdictCount > 0 && i == report.verdictFirst && session_.Verdict()) {
            for (const std::string& line :
                 VerdictLineWords(*session_.Verdict(), session_.VerdictWhat(), driver_->ShowsLocalTime()))
                AppendLine(line);
            i += report.verdictCount - 1;
            continue;
        }
        AppendLine(report.lines[i]);
    }
    if (report.status) ShowInfo(*report.status);
    if (report.verdictNeedsAction) form_.VerdictBeeped();
    for (int i = 0; i < report.beeps; ++i) form_.Prompter().Beep();
    if (shown_) form_.SessionShown(*this, report);
    // Only a file newly saved changes the day; a failed save or one made earlier does not.
    if (report.saved && report.saved->Saved() && !report.saved->earlier) form_.DayChanged();
}

void Cable::DownloadCompleted(const Completion& completion) {
    // Set before the session speaks, so its verdict and save lines are not counted as the
    // download's own.
    downloadEnd_ = linesSeen_;
    // The pages bring the task window's selection up to date first.
    if (shown_) form_.BeforeAutomaticSave();
    // Facts() is read only now, after the pages have brought the chosen task up to date; read
    // earlier, the save could use the old choice.
    Show(session_.Completed(completion, Facts()));
}

void Cable::PartialCopyKept(std::string_view file) {
    downloadEnd_ = linesSeen_;
    Show(session_.PartialKept(file, Facts()));
}

void Cable::OperatorSaved(const IgcSaveResult& result) { Show(session_.OperatorSaved(result, Facts())); }

void Cable::Reopened() { Show(session_.Reopened(Facts())); }

void Cable::ListsChanged() { Show(session_.ListsChanged(Facts())); }

void Cable::TaskChosen() {
    // The session returns no report when there is nothing to show, and the dialogue is then left
    // as it is.
    if (const std::optional<SessionReport> report = session_.TaskChosen(Facts())) Show(*report);
}

void Cable::FollowListFiles() { form_.FollowListFiles(); }

std::string Cable::PortName() const { return keeper_->Name().toStdString(); }

CableRowFacts Cable::RowFacts() const {
    CableRowFacts facts;
    facts.label = Label().toStdString();
    facts.portOpen = port_->IsOpen();
    facts.portLost = portLost_ && !facts.portOpen;
    facts.serial = ShownSerial();
    // The session holds the selection for shown and hidden cables alike, so the row needs no case
    // for either.
    const SelectionState& selection = session_.Selection();
    const TextEncoding encoding = form_.Loggers().encoding;
    if (!serial_.empty()) {
        facts.competitorId = DecodeText(selection.competitorId, encoding).toStdString();
        facts.pilot = DecodeText(selection.pilotNames, encoding).toStdString();
    }
    facts.transferring = driver_->TransferActive();
    facts.points = static_cast<std::int64_t>(driver_->Log().trackPoints.size());
    // In the operator's language, from the driver's facts.
    const StatusBoard& board = driver_->Board();
    // Comparing the texts tells whether the board is still the source of the status. If so it is
    // put in the operator's language, else the kept text is merely decoded.
    facts.status = (status_ == board.Text() ? StatusWords(board) : DecodeShown(status_)).toStdString();
    using Kind = DownloadStatus::Kind;
    const Kind kind = driver_->Status().kind;
    if (kind != Kind::None) facts.outcome = StatusWords(driver_->Status()).toStdString();
    // These outcomes leave something for the operator to do, but not while another transfer is
    // already running.
    facts.outcomeNeedsOperator = !facts.transferring && (kind == Kind::NotAutoSaved ||
                                                         kind == Kind::SaveFailed || kind == Kind::PortLost);
    const std::optional<TrackVerdict>& verdict = session_.Verdict();
    // The row has room for one finding, so the first stands for the verdict, and only when it
    // calls for action.
    if (verdict && verdict->NeedsAction()) {
        if (!verdict->findings.empty())
            facts.finding = FindingWords(verdict->findings.front(), driver_->ShowsLocalTime()).toStdString();
    }
    return facts;
}

}  // namespace quorvel
