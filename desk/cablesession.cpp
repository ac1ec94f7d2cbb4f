/*
 * Turns each event on a cable into a SessionReport: the track check comes first, then the ledger
 * line of a copy, then any save. The verdict, selection and flags live in the session between
 * events, so a later change of task or lists can be judged against the download still shown. A
 * save through the task's window runs as a job on the driver's disk work and may end after its
 * event has returned; its outcome then goes to the later-report handler. Events that alter what is
 * shown leave through Done, which calls the change handler.
 */
#include "desk/cablesession.h"

#include "fileio/fileio.h"
#include "fileio/nametext.h"
#include "lists/lists.h"

namespace quorvel {

// The automatic save of the window, on its way to the disk: what it reads
// and what it came to.
struct WindowSaveJob {
    // Copies, not references: the session may show another logger before the job ends, and the
    // save must still be of this download.
    TMlrLogData log;
    SelectionState selection;
    NameEncodings encodings;
    std::filesystem::path folder;
    LoggerList loggers;
    TaskList tasks;
    std::string port;
    std::string task;
    AutoSave save;
    CalTime now = 0;
    std::string source;  // the copy it is cut from
    bool onPort = true;
    bool newTrack = true;
    std::uint64_t shown = 0;  // the download shown when it was handed over
    // Set by the disk step when the folder already holds this track; result is then left as it was
    // built until WindowSaveDone fills it.
    std::optional<std::string> earlier;
    IgcSaveResult result;
};

namespace {

// A file was written, not found written before.
bool Written(const IgcSaveResult& result) { return result.Saved() && !result.earlier; }

// Goes by the name's ending alone: "a-partial.igc" is a partial copy, "a.igc" is not.
bool FromPartial(std::string_view source) { return source.ends_with("-partial.igc"); }

// Two missing windows count as the same; one missing and one present do not.
bool SameWindow(const std::optional<CheckWindow>& a, const std::optional<CheckWindow>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->from == b->from && a->to == b->to);
}

}  // namespace

// Gathers the folder's journal records and those the recorder still holds, then returns the first
// save record that matches competitor and task, was not cut from a partial copy, and whose file
// still exists. A record whose file was deleted or renamed does not count.
std::optional<std::string> CompleteSaveIn(const std::filesystem::path& folder, const DeskRecorder& recorder,
                                          std::string_view competitorId, std::string_view task) {
    // Without a competitor and a real task no record can be matched, so the journals are not read
    // at all.
    if (competitorId.empty() || task.empty() || task == noTask) return std::nullopt;
    std::vector<LedgerRecord> records = ReadJournals(folder).records;
    // A save whose ledger line is still waiting to be written is missing from the journals;
    // without these records it would go unnoticed.
    for (LedgerRecord& held : recorder.Book().HeldRecords()) records.push_back(std::move(held));
    for (const LedgerRecord& record : records) {
        if (record.kind != LedgerKind::Save || record.competitorId != competitorId || record.task != task)
            continue;
        if (FromPartial(record.source)) continue;
        std::error_code error;
        // The error_code form does not throw: a path that can't be examined reads as not there,
        // and the search goes on to the next record.
        if (std::filesystem::exists(folder / Utf8Path(record.file), error)) return record.file;
    }
    return std::nullopt;
}

std::string HeldCompleteText(std::string_view competitorId, std::string_view task, std::string_view file) {
    return "this track is incomplete and " + std::string(file) + " holds a complete track of competitor " +
           std::string(competitorId) + " for task " + std::string(task);
}

CableSession::CableSession(DeskRecorder& recorder, DownloadDriver& driver)
    : recorder_(recorder), driver_(driver) {}

// Whether the competitor came from the list is kept with the id and names, because ListsChanged
// later uses it to tell a listed competitor from one typed by the operator.
void CableSession::Identified(const Competitor& competitor) {
    const bool listed = competitor.source == Competitor::Source::Listed;
    selection_.competitorId = competitor.id;
    selection_.pilotNames = competitor.names;
    selection_.competitorListed = listed;
    encoding_ = competitor.encoding;
    if (changed_) changed_();
}

void CableSession::Cleared() {
    selection_.Reset();
    selection_.competitorId.clear();
    selection_.pilotNames.clear();
    selection_.competitorListed = false;
    encoding_ = TextEncoding::Utf8;
    // A window save still on its way carries the old number, so its end no longer touches the
    // status line of what is shown next.
    ++shownDownload_;
    verdict_.reset();
    verdictWhat_.clear();
    current_ = false;
    awaitsListing_ = false;
    if (changed_) changed_();
}

SessionReport CableSession::Done(SessionReport report) {
    if (changed_) changed_();
    return report;
}

std::string CableSession::ShownSerial() const {
    const std::string& serial = driver_.Log().serialNumber;
    return NameText(serial, DetectEncoding(serial));
}

NameEncodings CableSession::Encodings(const SessionFacts& facts) const {
    return {encoding_, facts.tasks.encoding};
}

// Sets what to the label that belongs to the window returned: "task 03" when the task has one,
// otherwise "newest flight" with no window.
std::optional<CheckWindow> CableSession::WindowOf(const SessionFacts& facts, std::string& what) const {
    if (std::optional<CheckWindow> window = TaskCheckWindow(facts.tasks, facts.task)) {
        what = "task " + NameText(facts.task, facts.tasks.encoding);
        return window;
    }
    what = "newest flight";
    return std::nullopt;
}

// Replaces the session's verdict and appends its lines to the report. Callers that write a copy's
// ledger line must check first, since that line takes *verdict_.
void CableSession::Check(const std::optional<CheckWindow>& window, std::string what,
                         const SessionFacts& facts, SessionReport& report) {
    verdict_ = CheckTrack(driver_.Log(), window, facts.now);
    verdictWhat_ = std::move(what);
    report.verdictMade = true;
    // Marks where the verdict's lines begin, so a front end can replace just those. With an empty
    // report and two findings, verdictFirst is 0 and verdictCount 2; with no finding the count is
    // 1, for the "no finding" line.
    report.verdictFirst = report.lines.size();
    const std::string head = "Track check (" + verdictWhat_ + "): ";
    if (verdict_->findings.empty()) report.lines.push_back(head + "no finding");
    for (const std::string& text : verdict_->Texts(driver_.ShowsLocalTime()))
        report.lines.push_back(head + text);
    report.verdictCount = report.lines.size() - report.verdictFirst;
    if (verdict_->NeedsAction()) {
        report.verdictNeedsAction = true;
        // Beeps add up within one event: a verdict that needs action followed by a refused window
        // save gives 2.
        ++report.beeps;
    }
}

// The trouble fields describe the latest write noted in this report, while lines keeps the text of
// each write that had one.
void CableSession::NoteLedger(const LedgerWrite& write, SessionReport& report) {
    const std::string text = LedgerWriteText(write);
    report.ledgerTrouble = text;
    report.ledgerWrite = write;
    if (!text.empty()) report.lines.push_back(text);
}

// current_ is set before the save is tried, and stays set so that ListsChanged can try again if
// the logger was not listed.
SessionReport CableSession::Completed(const Completion& completion, const SessionFacts& facts) {
    SessionReport report;
    current_ = true;
    awaitsListing_ = false;
    std::string what;
    const std::optional<CheckWindow> window = WindowOf(facts, what);
    Check(window, std::move(what), facts, report);
    // The same track as a copy the folder holds already wrote nothing: the
    // copy has its line from when it was written.
    if (!completion.copyFile.empty() && completion.newTrack)
        NoteLedger(
            recorder_.Copy(completion.log, completion.copyFile, false, facts.port, *verdict_, facts.now),
            report);
    AutomaticSave(completion.newTrack, facts, report);
    return Done(std::move(report));
}

// Clearing current_ and awaitsListing_ keeps a later change of the lists from starting an
// automatic save of this partial track. It is checked without a task window, whatever task is
// chosen.
SessionReport CableSession::PartialKept(std::string_view file, const SessionFacts& facts) {
    SessionReport report;
    current_ = false;
    awaitsListing_ = false;
    Check(std::nullopt, "partial copy", facts, report);
    NoteLedger(recorder_.Copy(driver_.Log(), file, true, facts.port, *verdict_, facts.now), report);
    return Done(std::move(report));
}

// A copy shown again is not a current download, so no save follows from here or from ListsChanged;
// the front end asks for one through SaveAsAsked.
SessionReport CableSession::Reopened(const SessionFacts& facts) {
    SessionReport report;
    current_ = false;
    awaitsListing_ = false;
    std::string what = "partial copy";
    std::optional<CheckWindow> window;
    // WindowOf overwrites the label, so "partial copy" stays only for an incomplete track.
    if (driver_.Log().trackComplete) window = WindowOf(facts, what);
    Check(window, std::move(what), facts, report);
    return Done(std::move(report));
}

// Does nothing until a verdict exists and both the download and its track are complete; a partial
// copy keeps the verdict it was given.
std::optional<SessionReport> CableSession::TaskChosen(const SessionFacts& facts) {
    if (!verdict_ || !driver_.Complete() || !driver_.Log().trackComplete) return std::nullopt;
    std::string what;
    const std::optional<CheckWindow> window = WindowOf(facts, what);
    // Label and window are both compared: if task 03 is given new times in the list, the label
    // stays "task 03" but the window differs, and the track is checked again.
    if (what == verdictWhat_ && SameWindow(window, verdict_->window)) return std::nullopt;
    SessionReport report;
    Check(window, std::move(what), facts, report);
    return Done(std::move(report));
}

std::optional<std::string> CableSession::CompleteSaveBeside(std::string_view task) const {
    if (driver_.Log().trackComplete) return std::nullopt;
    return CompleteSaveIn(driver_.DataFolder(), recorder_, selection_.competitorId, task);
}

// Does the saving for a completed download and for one whose logger has since been listed.
// newTrack matters only to the window's way, where it decides whether a save found in the folder
// is mentioned.
void CableSession::AutomaticSave(bool newTrack, const SessionFacts& facts, SessionReport& report) {
    switch (facts.save.way) {
    case AutoSave::Way::Off:
        return;
    case AutoSave::Way::TaskWindow:
        WindowSave(newTrack, facts, report);
        return;
    case AutoSave::Way::Request:
        RequestSave(facts, report);
        return;
    }
}

// The task and its window are put into the selection before the refusal is asked for, as the
// refusal is judged on that selection. An incomplete track is left alone without a word.
void CableSession::WindowSave(bool newTrack, const SessionFacts& facts, SessionReport& report) {
    const TMlrLogData& log = driver_.Log();
    if (!log.trackComplete) return;
    selection_.windowTask = facts.task;
    selection_.SetTaskWindow(facts.tasks, driver_.ShowsLocalTime());
    (void)selection_.UpdateTask(log, true);
    const SaveRefusal block = selection_.WindowRefusal(SaveWay::Automatic, !driver_.CopyFileName().empty());
    if (block != SaveRefusal::None) {
        driver_.AutoSaveRefused(block, ShownSerial());
        report.status = driver_.Board().Text();
        ++report.beeps;
        // Only this refusal can be lifted by a change of the lists; after any other, ListsChanged
        // does not try the save again.
        awaitsListing_ = block == SaveRefusal::NotListed;
        return;
    }
    awaitsListing_ = false;
    // Reading the folder and writing the save wait on the disk: they run
    // where the driver's disk work runs, on copies of what they read, and
    // what they came to is said when it is there.
    auto job = std::make_shared<WindowSaveJob>(WindowSaveJob{log,
                                                             selection_,
                                                             Encodings(facts),
                                                             driver_.DataFolder(),
                                                             facts.loggers,
                                                             facts.tasks,
                                                             facts.port,
                                                             facts.task,
                                                             facts.save,
                                                             facts.now,
                                                             SaveSource(),
                                                             !driver_.Reopened(),
                                                             newTrack,
                                                             shownDownload_,
                                                             {},
                                                             {}});
    // Points at the caller's report only while this call lasts. If Run finishes the work in place,
    // the outcome goes straight into that report. Otherwise the pointer is nulled below before the
    // report goes out of scope, and the closing function, which shares it, builds a report of its
    // own.
    auto within = std::make_shared<SessionReport*>(&report);
    // Counted before Run, because the closing function may already run inside that call and count
    // it down again.
    ++savesPending_;
    // The first function works on the job alone and never on the session, whose state may change
    // meanwhile; the second brings the outcome back to the session.
    driver_.Disk().Run(
        [job] {
            // Nobody pressed this save: a track the folder holds already
            // under this competitor and task (the logger back with the same
            // flight, or moved to another cable) is not written again, nor
            // recorded again.
            job->earlier = job->selection.TaskSavedBefore(job->log, job->folder, job->encodings);
            if (!job->earlier)
                job->result = job->selection.SaveTask(job->log, job->now, job->folder, job->encodings);
        },
        [this, job, within] {
            --savesPending_;
            if (*within != nullptr) {
                WindowSaveDone(*job, **within);
                return;
            }
            SessionReport later;
            // WindowSaveDone stands first in the condition so that the save is recorded in the
            // ledger even when no later-report handler is set.
            if (WindowSaveDone(*job, later) && later_) later_(Done(std::move(later)));
        });
    *within = nullptr;
}

// The facts are rebuilt from the job's copies, so the ledger line names the port, task and time of
// the hand-over and not those of the moment the save ended. Returns false only for a repeated
// track already saved.
bool CableSession::WindowSaveDone(WindowSaveJob& job, SessionReport& report) {
    const SessionFacts facts{job.loggers, job.tasks, job.port, job.task, job.save, job.now};
    // A download shown since is not this one: the status is its own.
    const bool current = job.shown == shownDownload_;
    if (job.earlier) {
        // The same track again already says so on the status line.
        if (!job.newTrack) return false;
        job.result = IgcSaveResult{std::move(*job.earlier), {}, true};
    }
    const IgcSaveResult& result = job.result;
    // Only the status line depends on the download still being shown; the report and the ledger
    // line below are made either way.
    if (current) report.status = driver_.SaveDone(result, DownloadDriver::SaveKind::Automatic, false);
    report.saved = result;
    if (Written(result)) {
        RecordSave(job.log, job.selection, job.encodings, result, facts, job.source, job.onPort, report);
    } else if (!result.earlier) {
        report.saveError = WithCause("can't write " + result.fileName, result.error);
        report.saveFault.kind = SaveFault::Kind::CantWrite;
        report.saveFault.file = result.fileName;
        report.saveFault.error = result.error;
        ++report.beeps;
    }
    return true;
}

// Carries out the downloader's save options in place, so the outcome is in the caller's report on
// return. The refusal beside a complete save comes before RunSave, so nothing is written then.
void CableSession::RequestSave(const SessionFacts& facts, SessionReport& report) {
    const SaveRequest& request = facts.save.request;
    const TMlrLogData& log = driver_.Log();
    // An incomplete track never takes the place of a complete one.
    const std::string& task = request.task;
    if (const std::optional<std::string> complete = CompleteSaveBeside(task)) {
        report.saveError = HeldCompleteText(selection_.competitorId, task, *complete);
        report.saveFault.kind = SaveFault::Kind::HeldComplete;
        report.saveFault.file = *complete;
        report.saveFault.competitor = selection_.competitorId;
        report.saveFault.task = task;
        return;
    }
    // A reopened copy's saves are those the live download made then.
    const CalTime when = driver_.Reopened() ? driver_.Reopened()->transferTime : facts.now;
    const CliSaveOutcome out = RunSave(request, selection_, log, facts.tasks, encoding_,
                                       driver_.ShowsLocalTime(), when, driver_.DataFolder());
    // Set from each attempt, so a save that gets past the listing also ends the wait.
    awaitsListing_ = out.refusal == SaveRefusal::NotListed;
    if (out.saved) {
        report.status = driver_.SaveDone(*out.saved, DownloadDriver::SaveKind::ByOperator, false);
        report.saved = out.saved;
    }
    // A failed request may still have saved something, so the status is set above first. Nothing
    // is recorded in the ledger on this path.
    if (!out.ok) {
        report.saveError = out.error;
        report.saveFault = out.fault;
        return;
    }
    if (Written(*out.saved)) RecordSave(*out.saved, facts, report);
}

SessionReport CableSession::SaveAsAsked(const SessionFacts& facts) {
    SessionReport report;
    RequestSave(facts, report);
    return Done(std::move(report));
}

// The front end has already made the save; this shows and records it. A file actually written also
// ends the wait for the logger to be listed, so the automatic save does not follow it. One found
// written before gets neither ledger line nor beep.
SessionReport CableSession::OperatorSaved(const IgcSaveResult& result, const SessionFacts& facts) {
    SessionReport report;
    report.status = driver_.SaveDone(result, DownloadDriver::SaveKind::ByOperator, false);
    report.saved = result;
    if (Written(result)) {
        awaitsListing_ = false;
        RecordSave(result, facts, report);
    } else if (!result.earlier) {
        ++report.beeps;
    }
    return Done(std::move(report));
}

// The reopened copy is asked for first, because it may be complete or partial itself. The name
// returned matters later: CompleteSaveIn passes over records whose source ends as a partial copy's
// does.
std::string CableSession::SaveSource() const {
    // A save from a reopened copy is cut from that copy.
    const auto& reopened = driver_.Reopened();
    return reopened                      ? reopened->fileName
           : driver_.Log().trackComplete ? driver_.CopyFileName()
                                         : driver_.PartialFileName();
}

// For saves made in place, when the session's own log and selection are still those saved; a
// window save passes its job's copies to the other overload.
void CableSession::RecordSave(const IgcSaveResult& result, const SessionFacts& facts, SessionReport& report) {
    RecordSave(driver_.Log(), selection_, Encodings(facts), result, facts, SaveSource(), !driver_.Reopened(),
               report);
}

void CableSession::RecordSave(const TMlrLogData& log, const SelectionState& selection,
                              const NameEncodings& encodings, const IgcSaveResult& result,
                              const SessionFacts& facts, std::string_view source, bool onPort,
                              SessionReport& report) {
    SaveWho who{selection.competitorId,
                selection.pilotNames,
                {facts.task, selection.windowTask, selection.manTask},
                encodings};
    // A save cut from a reopened copy is recorded with an empty port, even if the cable has one
    // now.
    NoteLedger(
        recorder_.Save(log, result.fileName, who, facts.tasks, onPort ? facts.port : "", source, facts.now),
        report);
}

// Looks the shown logger up again and acts only on a difference. A logger taken off the list falls
// back to the placeholder id and names; one newly listed takes the list's, and a save that waited
// for that is made.
SessionReport CableSession::ListsChanged(const SessionFacts& facts) {
    SessionReport report;
    const std::string& serial = driver_.Log().serialNumber;
    if (serial.empty()) return report;
    const Competitor competitor = ResolveCompetitor(facts.loggers, serial);
    const bool listed = competitor.source == Competitor::Source::Listed;
    // What the operator typed for a logger that is still not listed stays.
    if (!listed && !selection_.competitorListed) return report;
    const std::string id = listed ? competitor.id : std::string(noCompetitorId);
    const std::string names = listed ? competitor.names : std::string(noPilotNames);
    report.competitorChanged = id != selection_.competitorId || names != selection_.pilotNames ||
                               listed != selection_.competitorListed;
    if (!report.competitorChanged) return report;
    selection_.competitorId = id;
    selection_.pilotNames = names;
    selection_.competitorListed = listed;
    encoding_ = competitor.encoding;
    // The selection must already hold the listed competitor here, or the save would be refused
    // again. Passing true for newTrack makes a save already in the folder show up in the report
    // instead of being passed over.
    if (listed && awaitsListing_ && current_ && driver_.Complete()) AutomaticSave(true, facts, report);
    return Done(std::move(report));
}

}  // namespace quorvel
