// What follows a download on one cable, for the window's automatic save and
// the downloader's save options alike: a driver on fakes runs whole
// downloads, and the session's reports, the files in the folder and the
// day's ledger lines are compared case by case.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../download/fixture.h"
#include "desk/cablesession.h"
#include "flightlog/igcread.h"
#include "ledger/ledger.h"
#include "support/zone_guard.h"

namespace quorvel::test {
namespace {

// The driver's view that hands each announcement to the session, as the
// window's cable and the downloader's port do.
class SessionView final : public FakeView {
public:
    CableSession* session = nullptr;
    std::function<SessionFacts()> facts;
    std::vector<SessionReport> reports;

    void ShowLoggerIdentity(std::string_view serial, std::string_view type) override {
        FakeView::ShowLoggerIdentity(serial, type);
        session->Identified(ResolveCompetitor(*loggers, serial));
    }
    void ClearDownloadFields() override {
        FakeView::ClearDownloadFields();
        session->Cleared();
    }
    void DownloadCompleted(const Completion& completion) override {
        FakeView::DownloadCompleted(completion);
        reports.push_back(session->Completed(completion, facts()));
    }
    void PartialCopyKept(std::string_view file) override {
        reports.push_back(session->PartialKept(file, facts()));
    }
};

enum class Way { Window, Downloader };

// The standard flight (2007/06/15 12:00:00 to 12:01:04 UTC, two segments):
// 01 holds it, 02 lies in the gap between its segments, 05 has no window.
TaskList StandardTasks() {
    TaskList tasks;
    tasks.rows = {{"01", "2007/06/15", "11:00:00", "13:00:00"},
                  {"02", "2007/06/15", "12:00:30", "12:00:50"},
                  {"05", "", "", ""}};
    return tasks;
}

class Session : public ::testing::Test {
protected:
    ZoneGuard zone{"UTC0"};
    CopyFolder folder;
    FakePort port;
    FakeTimers timers;
    FakeClock clock;
    SessionView view;
    LoggerList loggers;
    TaskList tasks = StandardTasks();
    DownloadDriver driver{port, timers, clock, view};
    DeskRecorder recorder{folder.path(), programWindow, "bench"};
    CableSession session{recorder, driver};
    ScriptedLogger logger;
    Way way = Way::Window;
    std::string task = "01";
    bool saveOn = true;
    int changes = 0;
    // Where the bytes fed hand the disk work (in place when none), and the
    // reports of what ended there after its event.
    DiskWork* disk = nullptr;
    std::vector<SessionReport> later;

    Session() {
        loggers.rows = {{"1234", "007", "Ada Lovelace"}};
        view.loggers = &loggers;
        view.session = &session;
        view.facts = [this] { return Facts(); };
        session.SetChangeHandler([this] { ++changes; });
        session.SetLaterReportHandler([this](const SessionReport& report) { later.push_back(report); });
        driver.SetShowLocalTime(false);
        driver.SetDataFolder(folder.path().string());
        clock.now = 1797424496;  // 2026-12-16 12:34:56 UTC
        logger.wayTransfer = StandardFlight::WayTransfer();
        logger.trackTransfer = StandardFlight::TrackTransfer();
        logger.Attach(port);
    }

    SessionFacts Facts() const {
        SessionFacts facts{loggers, tasks, "ttyUSB0", task, {}, clock.now};
        if (!saveOn) return facts;
        if (way == Way::Window) {
            facts.save.way = AutoSave::Way::TaskWindow;
        } else {
            facts.save.way = AutoSave::Way::Request;
            facts.save.request.kind = SaveRequest::Kind::TaskWindow;
            facts.save.request.task = task;
        }
        return facts;
    }

    void Feed(std::string_view bytes) {
        const auto span = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (disk != nullptr)
            driver.ComPortRxChar(span, *disk);
        else
            driver.ComPortRxChar(span);
    }
    // The line runs: the logger's bytes, a due speed switch, the time-out.
    bool RunUntil(const std::function<bool()>& done) {
        for (int timeouts = 0;;) {
            if (done()) return true;
            if (!logger.outbox.empty()) {
                const std::string chunk = logger.outbox.substr(0, 50);
                logger.outbox.erase(0, chunk.size());
                Feed(chunk);
            } else if (timers.modeSwitch) {
                timers.modeSwitch.reset();
                driver.ModeTimerTimer();
            } else if (timers.timeout && timeouts++ < 8) {
                timers.timeout.reset();
                driver.TimeoutTimerTimer();
            } else {
                return false;
            }
        }
    }
    // A whole download of the logger: the session's report of it.
    const SessionReport& Download() {
        const std::size_t before = view.reports.size();
        logger.outbox = ZdaSentence();
        EXPECT_TRUE(RunUntil([&] { return view.reports.size() > before; }));
        return view.reports.back();
    }
    // The logger comes back to the line with the same flight: it is
    // downloaded again in full, as after "Force download".
    const SessionReport& DownloadAgain() {
        // Later, so that a line written again would not read as the first.
        clock.now += 60;
        driver.DownloadButtonClick();
        return Download();
    }
    // The port goes away after the first packet of the track; it is back
    // at once, the logger still on it.
    const SessionReport& DownloadCutOff() {
        constexpr std::uint32_t t0 = StandardFlight::t0;
        const std::string whole = logger.trackTransfer;
        logger.trackTransfer =
            StartMarker(1, 'T') + RecordsPacket(2, 'T',
                                                TrackRecord(1, t0, deg45, degMinus45, 1000, true) +
                                                    TrackRecord(2, t0 + 1, deg45, degMinus45, 1001, false) +
                                                    TrackRecord(3, t0 + 2, deg45, degMinus45, 1002, false),
                                                3);
        const std::size_t before = view.reports.size();
        logger.outbox = ZdaSentence();
        EXPECT_TRUE(RunUntil([&] { return driver.Log().trackPoints.size() >= 3; }));
        (void)driver.PortLost();
        logger.trackTransfer = whole;
        logger.outbox.clear();
        driver.PortOpened();
        EXPECT_GT(view.reports.size(), before);
        return view.reports.back();
    }

    std::size_t Lines(LedgerKind kind) const {
        const std::vector<LedgerRecord> records = ReadJournals(folder.path()).records;
        return static_cast<std::size_t>(std::count_if(records.begin(), records.end(),
                                                      [&](const LedgerRecord& r) { return r.kind == kind; }));
    }
    std::vector<std::string> Saves() const {
        std::vector<std::string> saves;
        for (const std::string& name : folder.Files())
            if (name.starts_with("007T")) saves.push_back(name);
        return saves;
    }
    static bool Says(const SessionReport& report, std::string_view text) {
        return std::any_of(report.lines.begin(), report.lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

// A completed download: every refusal of the automatic save, in both ways
// of saving, with what is said, written and recorded.
struct RefusalRow {
    const char* name;
    std::vector<std::array<std::string, 3>> loggers;
    const char* task;
    SaveRefusal refusal;
    const char* words;  // the refusal in the operator's words
};

const RefusalRow refusalRows[] = {
    {"saved", {{"1234", "007", "Ada Lovelace"}}, "01", SaveRefusal::None, ""},
    {"unlisted", {{"4321", "008", "Grace Hopper"}}, "01", SaveRefusal::NotListed, "logger 1234 not listed"},
    {"no valid id",
     {{"1234", "", "Ada Lovelace"}},
     "01",
     SaveRefusal::BadCompetitor,
     "no valid competitor id"},
    {"task without a window",
     {{"1234", "007", "Ada Lovelace"}},
     "05",
     SaveRefusal::NoWindow,
     "choose a task window"},
    {"window in a gap",
     {{"1234", "007", "Ada Lovelace"}},
     "02",
     SaveRefusal::NoSegment,
     "window selects no segment"},
};

TEST_F(Session, ACompletedDownloadIsCheckedRecordedAndSavedOrRefusedAlikeInBothWays) {
    for (const Way w : {Way::Window, Way::Downloader}) {
        for (const RefusalRow& row : refusalRows) {
            SCOPED_TRACE(std::string(w == Way::Window ? "window, " : "downloader, ") + row.name);
            CopyFolder own;
            driver.SetDataFolder(own.path().string());
            DeskRecorder ownRecorder{own.path(), programWindow, "bench"};
            CableSession ownSession{ownRecorder, driver};
            view.session = &ownSession;
            way = w;
            task = row.task;
            loggers.rows = row.loggers;
            const std::size_t before = view.reports.size();
            logger.outbox = ZdaSentence();
            if (before > 0) driver.DownloadButtonClick();
            logger.outbox = ZdaSentence();
            ASSERT_TRUE(RunUntil([&] { return view.reports.size() > before; }));
            const SessionReport& report = view.reports.back();

            const std::vector<LedgerRecord> records = ReadJournals(own.path()).records;
            ASSERT_FALSE(records.empty());
            EXPECT_EQ(records.front().kind, LedgerKind::Copy);
            EXPECT_EQ(records.front().port, "ttyUSB0");
            ASSERT_TRUE(ownSession.Verdict().has_value());
            EXPECT_TRUE(report.verdictMade);
            EXPECT_TRUE(report.lines.front().starts_with("Track check (")) << report.lines.front();
            if (row.refusal == SaveRefusal::None) {
                ASSERT_EQ(records.size(), 2u);
                EXPECT_EQ(records[1].kind, LedgerKind::Save);
                EXPECT_EQ(records[1].file, "007T01V1_Ada_Lovelace.igc");
                ASSERT_TRUE(report.saved.has_value());
                EXPECT_TRUE(report.saved->Saved());
                EXPECT_TRUE(report.saveError.empty()) << report.saveError;
                EXPECT_EQ(report.beeps, 0);
                ASSERT_TRUE(report.status.has_value());
                EXPECT_TRUE(report.status->ends_with(w == Way::Window ? " saved automatically" : " saved"))
                    << *report.status;
            } else {
                EXPECT_EQ(records.size(), 1u);
                EXPECT_FALSE(report.saved.has_value());
                if (w == Way::Window) {
                    EXPECT_EQ(driver.StatusLine(), std::string(" Not saved automatically: ") + row.words);
                    EXPECT_GE(report.beeps, 1);
                } else {
                    EXPECT_EQ(report.saveError, row.words);
                }
            }
            EXPECT_EQ(ownSession.AwaitsListing(), row.refusal == SaveRefusal::NotListed);
            view.session = &session;
        }
    }
}

// Nothing written, nothing recorded: the logger back with the same flight
// is neither copied nor saved again, and says so.
TEST_F(Session, TheSameTrackAgainWritesAndRecordsNothing) {
    for (const Way w : {Way::Window, Way::Downloader}) {
        SCOPED_TRACE(w == Way::Window ? "window" : "downloader");
        CopyFolder own;
        driver.SetDataFolder(own.path().string());
        DeskRecorder ownRecorder{own.path(), programWindow, "bench"};
        CableSession ownSession{ownRecorder, driver};
        view.session = &ownSession;
        way = w;
        const std::size_t before = view.reports.size();
        if (before > 0) driver.DownloadButtonClick();
        logger.outbox = ZdaSentence();
        ASSERT_TRUE(RunUntil([&] { return view.reports.size() > before; }));
        ASSERT_TRUE(view.reports.back().saved.has_value());
        const SessionReport& again = DownloadAgain();
        EXPECT_FALSE(view.newTracks.back());
        const std::vector<LedgerRecord> records = ReadJournals(own.path()).records;
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].kind, LedgerKind::Copy);
        EXPECT_EQ(records[1].kind, LedgerKind::Save);
        if (w == Way::Downloader) {
            ASSERT_TRUE(again.status.has_value());
            EXPECT_EQ(*again.status, " 007T01V1_Ada_Lovelace.igc holds this track already: nothing saved");
        }
        EXPECT_TRUE(again.saveError.empty());
        EXPECT_TRUE(again.ledgerTrouble.empty());
        view.session = &session;
    }
}

// A logger that the list had not when its download completed is saved once
// the list has it, while that download is still the cable's; once, and not
// after a new logger took its place or with the automatic save off.
TEST_F(Session, ALoggerListedLaterIsSavedOnce) {
    const struct {
        const char* name;
        Way way;
        bool newLoggerFirst;
        bool saveOn;
        bool saved;
    } rows[] = {
        {"window", Way::Window, false, true, true},
        {"downloader", Way::Downloader, false, true, true},
        {"after a new logger", Way::Window, true, true, false},
        {"automatic save off", Way::Window, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CopyFolder own;
        driver.SetDataFolder(own.path().string());
        DeskRecorder ownRecorder{own.path(), programWindow, "bench"};
        CableSession ownSession{ownRecorder, driver};
        view.session = &ownSession;
        way = row.way;
        saveOn = row.saveOn;
        loggers.rows = {{"4321", "008", "Grace Hopper"}};
        const std::size_t before = view.reports.size();
        if (before > 0) driver.DownloadButtonClick();
        logger.outbox = ZdaSentence();
        ASSERT_TRUE(RunUntil([&] { return view.reports.size() > before; }));
        EXPECT_EQ(ownSession.Selection().competitorId, noCompetitorId);
        if (row.newLoggerFirst) ownSession.Cleared();

        loggers.rows.push_back({"1234", "007", "Ada Lovelace"});
        const SessionReport listed = ownSession.ListsChanged(Facts());
        EXPECT_EQ(listed.saved.has_value(), row.saved);
        const SessionReport again = ownSession.ListsChanged(Facts());
        EXPECT_FALSE(again.saved.has_value());
        EXPECT_FALSE(ownSession.AwaitsListing());
        std::size_t saves = 0;
        for (const LedgerRecord& record : ReadJournals(own.path()).records)
            saves += record.kind == LedgerKind::Save;
        EXPECT_EQ(saves, row.saved ? 1u : 0u);
        if (!row.newLoggerFirst) {
            EXPECT_TRUE(listed.competitorChanged);
            EXPECT_EQ(ownSession.Selection().competitorId, "007");
        }
        view.session = &session;
        saveOn = true;
    }
}

// The list renames the competitor of the download shown: the session's
// selection follows, as the rows and the panel that show it.
TEST_F(Session, TheCompetitorFollowsTheList) {
    way = Way::Window;
    saveOn = false;
    (void)Download();
    const int before = changes;
    loggers.rows = {{"1234", "007", "Ada King"}};
    const SessionReport report = session.ListsChanged(Facts());
    EXPECT_TRUE(report.competitorChanged);
    EXPECT_EQ(session.Selection().pilotNames, "Ada King");
    EXPECT_GT(changes, before);
    EXPECT_FALSE(session.ListsChanged(Facts()).competitorChanged);
}

// A partial copy: checked as one, said with its beep when it needs action,
// recorded as partial; a reopened copy is checked but not recorded again.
TEST_F(Session, APartialCopyIsCheckedAndRecordedAndAReopenedCopyOnlyChecked) {
    const SessionReport& partial = DownloadCutOff();
    EXPECT_TRUE(partial.verdictMade);
    EXPECT_TRUE(Says(partial, "Track check (partial copy): ")) << partial.lines.front();
    EXPECT_EQ(session.VerdictWhat(), "partial copy");
    EXPECT_EQ(Lines(LedgerKind::Partial), 1u);
    EXPECT_EQ(partial.beeps, session.Verdict()->NeedsAction() ? 1 : 0);

    const std::string file = driver.PartialFileName();
    ASSERT_FALSE(file.empty());
    CopyReading reading = ReadDownloadCopyFile(folder.path() / file);
    ASSERT_TRUE(reading);
    ASSERT_TRUE(driver.ShowReopened(std::move(*reading.copy), file));
    const SessionReport reopened = session.Reopened(Facts());
    EXPECT_TRUE(reopened.verdictMade);
    EXPECT_EQ(session.VerdictWhat(), "partial copy");
    EXPECT_EQ(Lines(LedgerKind::Partial), 1u);
    EXPECT_EQ(Lines(LedgerKind::Copy), 0u);
}

// An incomplete track never takes the place of a complete one: after the
// complete save, the reopened partial copy is refused and says why; before
// it, the partial copy is saved, marked so.
TEST_F(Session, AnIncompleteTrackStaysBesideACompleteOne) {
    way = Way::Downloader;
    (void)DownloadCutOff();
    const std::string partialFile = driver.PartialFileName();
    const auto reopen = [&] {
        CopyReading reading = ReadDownloadCopyFile(folder.path() / partialFile);
        ASSERT_TRUE(reading);
        ASSERT_TRUE(driver.ShowReopened(std::move(*reading.copy), partialFile));
        (void)session.Reopened(Facts());
    };

    // No complete save yet: the partial copy may be saved.
    reopen();
    EXPECT_EQ(session.CompleteSaveBeside("01"), std::nullopt);

    // The logger back, whole: its complete save.
    const SessionReport& whole = Download();
    ASSERT_TRUE(whole.saved.has_value());
    EXPECT_EQ(whole.saved->fileName, "007T01V1_Ada_Lovelace.igc");

    reopen();
    EXPECT_EQ(session.CompleteSaveBeside("01"), "007T01V1_Ada_Lovelace.igc");
    EXPECT_EQ(session.CompleteSaveBeside("05"), std::nullopt);
    const SessionReport refused = session.SaveAsAsked(Facts());
    EXPECT_EQ(
        refused.saveError,
        "this track is incomplete and 007T01V1_Ada_Lovelace.igc holds a complete track of competitor 007 "
        "for task 01");
    EXPECT_FALSE(refused.saved.has_value());
    EXPECT_EQ(Saves(), std::vector<std::string>{"007T01V1_Ada_Lovelace.igc"});
    EXPECT_EQ(Lines(LedgerKind::Save), 1u);
}

// The task chosen changes: a completed track is checked again for the new
// window, and not again for the same one.
TEST_F(Session, ANewTaskChecksTheTrackAgainOnce) {
    saveOn = false;
    (void)Download();
    EXPECT_EQ(session.VerdictWhat(), "task 01");
    EXPECT_FALSE(session.TaskChosen(Facts()).has_value());
    task = "05";
    const std::optional<SessionReport> report = session.TaskChosen(Facts());
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(session.VerdictWhat(), "newest flight");
    EXPECT_TRUE(Says(*report, "Track check (newest flight): "));
    EXPECT_FALSE(session.TaskChosen(Facts()).has_value());
    EXPECT_EQ(Lines(LedgerKind::Copy), 1u);
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

// A desk of its own, so that one test can run two and compare them.
struct Desk : Session {
    void TestBody() override {}
    using Session::disk;
    using Session::Download;
    using Session::driver;
    using Session::folder;
    using Session::later;
    using Session::logger;
    using Session::RunUntil;
    using Session::session;
    using Session::view;
};

struct Written {
    std::vector<std::string> files;
    std::vector<std::pair<LedgerKind, std::string>> records;
};
Written WrittenIn(const CopyFolder& folder) {
    Written written{folder.Files(), {}};
    for (const LedgerRecord& record : ReadJournals(folder.path()).records)
        written.records.emplace_back(record.kind, record.file);
    return written;
}

// The copy and the automatic save written elsewhere: the completed
// download's report comes once the copy is there, the save's after it once
// the save is, and together they say, write and record what in place says.
TEST(SessionDiskWork, TheCopyAndTheSaveWrittenElsewhereEndAsInPlace) {
    Desk inPlace;
    const SessionReport whole = inPlace.Download();
    ASSERT_TRUE(whole.saved.has_value());

    HeldDisk disk;
    Desk held;
    held.disk = &disk;
    held.logger.outbox = ZdaSentence();
    (void)held.RunUntil([&] { return held.driver.CopyPending(); });
    ASSERT_EQ(disk.jobs.size(), 1u);
    EXPECT_TRUE(held.view.reports.empty());
    disk.RunNext();
    ASSERT_EQ(held.view.reports.size(), 1u);
    const SessionReport& first = held.view.reports.front();
    EXPECT_FALSE(first.saved.has_value());
    EXPECT_EQ(held.session.SavesPending(), 1);
    EXPECT_TRUE(held.later.empty());
    EXPECT_EQ(held.driver.StatusLine(), " Download complete. You may save track...");
    ASSERT_EQ(disk.jobs.size(), 1u);
    disk.RunNext();
    ASSERT_EQ(held.later.size(), 1u);
    const SessionReport& second = held.later.front();
    EXPECT_EQ(held.session.SavesPending(), 0);

    std::vector<std::string> lines = first.lines;
    lines.insert(lines.end(), second.lines.begin(), second.lines.end());
    EXPECT_EQ(lines, whole.lines);
    EXPECT_EQ(second.status, whole.status);
    ASSERT_TRUE(second.saved.has_value());
    EXPECT_EQ(second.saved->fileName, whole.saved->fileName);
    EXPECT_EQ(held.driver.StatusLine(), inPlace.driver.StatusLine());
    EXPECT_EQ(held.view.lines, inPlace.view.lines);
    const Written heldWritten = WrittenIn(held.folder);
    const Written inPlaceWritten = WrittenIn(inPlace.folder);
    EXPECT_EQ(heldWritten.files, inPlaceWritten.files);
    EXPECT_EQ(heldWritten.records, inPlaceWritten.records);
}

// The window closed while the copy and then the save are on their way: the
// cable waits for both (as Cable::Stop does), and the folder and the
// ledger hold what they would have held.
TEST(SessionDiskWork, ClosedWithTheCopyOnItsWayLosesNothing) {
    Desk inPlace;
    (void)inPlace.Download();

    HeldDisk disk;
    Desk held;
    held.disk = &disk;
    held.logger.outbox = ZdaSentence();
    (void)held.RunUntil([&] { return held.driver.CopyPending(); });
    ASSERT_TRUE(held.driver.CopyPending());
    (void)held.driver.AbandonTransfer();
    disk.Settle();
    EXPECT_TRUE(disk.jobs.empty());
    EXPECT_EQ(held.later.size(), 1u);
    EXPECT_EQ(WrittenIn(held.folder).files, WrittenIn(inPlace.folder).files);
    EXPECT_EQ(WrittenIn(held.folder).records, WrittenIn(inPlace.folder).records);
}

}  // namespace
}  // namespace quorvel::test
