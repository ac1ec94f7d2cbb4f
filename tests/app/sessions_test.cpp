// A desk's cables each keep their own downloads: what is said for a cable
// stays in its dialogue, a cable not shown says and beeps as the one shown
// would, a reopened copy stands apart from the cables, the lists reach every
// cable's download, and the desk is kept however it was started.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/cables/cable.h"
#include "app/cables/deskmodel.h"
#include "app/day/windowday.h"
#include "app/startup/startup.h"
#include "app/window/selectionpages.h"
#include "ledger/ledger.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

class CableSessions : public SelectionWindow {
protected:
    void SetUp() override {
        SelectionWindow::SetUp();
        ASSERT_TRUE(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }

    // A desk of the window's cable and count - 1 more, none of them on a
    // line: the tests feed each cable's driver as its logger would.
    void StartDesk(int count) {
        for (int i = 1; i < count; ++i)
            ASSERT_EQ(window->AddCable({QString::fromLatin1(missingPort) + QString::number(i), {}}), i);
        Pages().AutoSave->setChecked(true);
        window->ChooseTask("02");
    }
    void FeedOn(int cable, std::span<const std::uint8_t> bytes) {
        window->CableDriver(cable).ComPortRxChar(bytes);
        window->FlushLog();
    }
    void FeedOn(int cable, const std::string& bytes) {
        FeedOn(cable, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    void TickOn(int cable) { FeedOn(cable, sim::ZdaSentence(flightStart + 86400)); }
    // A download on the cable of the logger serial; the track up to
    // `points` points (all and its end marker for -1).
    void DownloadOn(int cable, const std::string& logger, int points = -1) {
        TickOn(cable);
        LoggerIdentity id = sim::DefaultIdentity();
        id.serial = logger;
        FeedOn(cable, sim::IdentSentence(id));
        TickOn(cable);
        for (const sim::Packet& packet :
             sim::EncodeAll(sim::TransferEncoder::WayPoints(FlightEvents(), 3, 0)))
            FeedOn(cable, packet);
        TickOn(cable);
        ASSERT_EQ(window->CableDriver(cable).State(), DlState::stTRK);
        sim::TransferEncoder track = sim::TransferEncoder::Track(FlightTrack(), 50, 7);
        int fed = 0;
        while (!track.Done() && (points < 0 || fed < points)) {
            FeedOn(cable, track.Next());
            fed += static_cast<int>(track.RecordsInLast());
        }
    }
    CableRowWords Row(int cable) { return window->DeskRows()->Row(cable); }
    std::string Dialogue(int cable) { return window->CableAt(cable).DialogueText(); }
    std::string Memo() const { return window->LogMemo->toPlainText().toStdString(); }

    QTemporaryDir settings_;
};

// The shown cable's track check lines are its own: they are there again
// when the operator comes back to it from another cable.
TEST_F(CableSessions, TheShownCablesLinesStayInItsDialogue) {
    ASSERT_NO_FATAL_FAILURE(StartDesk(2));
    ASSERT_NO_FATAL_FAILURE(DownloadOn(0, serial));
    const std::string check = "Track check (task 02): ";
    ASSERT_NE(Memo().find(check), std::string::npos) << Memo();
    EXPECT_NE(Dialogue(0).find(check), std::string::npos) << Dialogue(0);
    window->SelectCable(1);
    window->SelectCable(0);
    EXPECT_NE(Memo().find(check), std::string::npos) << Memo();
}

// A row is drawn again when its cable reports a change, the others left as
// they were drawn: no reading of every row on a timer.
TEST_F(CableSessions, ARowFollowsItsCablesReports) {
    ASSERT_NO_FATAL_FAILURE(StartDesk(2));
    const auto* rows = qobject_cast<const DeskListModel*>(window->DeskList->model());
    ASSERT_NE(rows, nullptr);
    ASSERT_NO_FATAL_FAILURE(DownloadOn(1, serial));
    ASSERT_TRUE(WaitFor([&] {
        return rows->Row(1).verdict.find("007T02V1_Ada_Lovelace.igc saved automatically") !=
               std::string::npos;
    })) << rows->Row(1).verdict;
    EXPECT_EQ(rows->Row(1).pilot, "Ada Lovelace");
    EXPECT_EQ(rows->Row(0).logger, "");
}

// A cable not shown that keeps a partial copy after its port went says its
// track check and beeps, as the cable shown does.
TEST_F(CableSessions, ACableNotShownSaysAndBeepsItsPartialCopy) {
    ASSERT_NO_FATAL_FAILURE(StartDesk(2));
    ASSERT_NO_FATAL_FAILURE(DownloadOn(1, "4712", 120));
    const int beeps = prompts.beeps;
    window->CableAt(1).PortLost();
    EXPECT_NE(Dialogue(1).find("Track check (partial copy): "), std::string::npos) << Dialogue(1);
    EXPECT_GT(prompts.beeps, beeps);
    // Not on the panels of the cable shown.
    EXPECT_EQ(Memo().find("partial copy"), std::string::npos) << Memo();
}

// A desk is kept as it was started, with its names and order: the next
// start without ports opens it again.
TEST_F(CableSessions, ADeskStartedFromTheCommandLineIsKept) {
    RememberCables({});
    const std::vector<CableSetup> desk{{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("left")},
                                       {QStringLiteral("/dev/ttyUSB1"), {}},
                                       {QStringLiteral("/dev/ttyUSB2"), QStringLiteral("right")}};
    window.reset();
    StartOptions options = Options(desk.front().port);
    window = std::make_unique<TMainForm>(options, prompts, &clock);
    window->StartDesk(desk, {});
    EXPECT_EQ(RememberedCables(), desk);
}

// "Open download..." in a desk: the copy gets a row of its own, marked so;
// the cable's row keeps its logger and its save.
TEST_F(CableSessions, AReopenedCopyStandsApartFromTheCables) {
    ASSERT_NO_FATAL_FAILURE(StartDesk(2));
    ASSERT_NO_FATAL_FAILURE(DownloadOn(0, serial));
    const CableRowWords before = Row(0);
    ASSERT_NE(before.verdict.find("007T02V1_Ada_Lovelace.igc saved automatically"), std::string::npos)
        << before.verdict;
    const std::string copy = window->CableDriver(0).CopyFileName();
    ASSERT_FALSE(copy.empty());

    ASSERT_TRUE(window->OpenDownload(Folder() + "/" + QString::fromStdString(copy)));
    ASSERT_EQ(window->CableCount(), 3);
    EXPECT_EQ(Row(0).logger, before.logger);
    EXPECT_EQ(Row(0).verdict, before.verdict);
    EXPECT_FALSE(window->CableDriver(0).Reopened().has_value());
    EXPECT_EQ(window->SelectedCable(), 2);
    EXPECT_EQ(Row(2).label, "Copy " + copy);
    EXPECT_FALSE(window->DownloadButton->isEnabled());
    window->SelectCable(0);
    EXPECT_TRUE(window->DownloadButton->isEnabled());
    EXPECT_EQ(window->LoggerSN->text(), QString::fromLatin1(serial));
    window->SelectCable(2);
    EXPECT_TRUE(
        window->windowTitle().endsWith(QStringLiteral(" - reopened ") + QString::fromStdString(copy)));
    // Its saves are the copy's: cut from it, on no port.
    TypeInto(Pages().WindowTask, QStringLiteral("10"));
    Pages().WindowTaskChange();
    QTest::mouseClick(Pages().TimeSave, Qt::LeftButton);
    EXPECT_EQ(SavedName(), "007T10V1_Ada_Lovelace.igc");
    window->Day()->Recorder().Book().Flush();
    const std::vector<LedgerRecord> records = ReadJournals(".").records;
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().file, "007T10V1_Ada_Lovelace.igc");
    EXPECT_EQ(records.back().source, copy);
    EXPECT_EQ(records.back().port, "");
    // The copy is not a cable of the desk kept for the next start.
    for (const CableSetup& cable : RememberedCables()) EXPECT_FALSE(cable.port.isEmpty());
}

// A logger added to the list after its download was refused as unlisted:
// the row, the competitor panel and the save follow the list, and the
// automatic save is made; a competitor the list renames is renamed in its
// row. The lists' usual re-read is FollowListFiles.
TEST_F(CableSessions, ALoggerListedLaterIsShownAndSavedAutomatically) {
    ASSERT_NO_FATAL_FAILURE(StartDesk(2));
    ASSERT_NO_FATAL_FAILURE(DownloadOn(0, "99002"));
    ASSERT_NO_FATAL_FAILURE(DownloadOn(1, serial));
    EXPECT_NE(Row(0).verdict.find("Not saved automatically: logger 99002 not listed"), std::string::npos)
        << Row(0).verdict;
    EXPECT_EQ(window->CompetNo->text(), QStringLiteral("???"));

    // By hand, as another station or an editor would.
    WriteFile(Folder() + "/loggers.tsv", "4711\t007\tAda King\r\n99002\t099\tMary Jackson\r\n");
    window->FollowListFiles();
    EXPECT_EQ(window->CompetNo->text(), QStringLiteral("099"));
    EXPECT_EQ(window->PilotNames->text(), QStringLiteral("Mary Jackson"));
    EXPECT_EQ(Row(0).competitorId, "099");
    EXPECT_EQ(Row(0).pilot, "Mary Jackson");
    EXPECT_NE(Row(0).verdict.find("099T02V1_Mary_Jackson.igc saved automatically"), std::string::npos)
        << Row(0).verdict;
    EXPECT_TRUE(QFileInfo::exists(Folder() + "/099T02V1_Mary_Jackson.igc"));
    EXPECT_TRUE(Pages().TimeSave->isEnabled());
    // The other cable's competitor renamed by the list, in its row.
    EXPECT_EQ(Row(1).pilot, "Ada King");
    // Once: the next re-read saves nothing again.
    window->FollowListFiles();
    std::size_t saves = 0;
    window->Day()->Recorder().Book().Flush();
    for (const LedgerRecord& record : ReadJournals(".").records) saves += record.kind == LedgerKind::Save;
    EXPECT_EQ(saves, 2u);
}

// The operator's own Save of an incomplete track beside a complete save of
// that competitor and task asks first; No leaves the folder as it was.
TEST_F(CableSessions, SavingAnIncompleteTrackBesideACompleteOneAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(StartDesk(2));
    ASSERT_NO_FATAL_FAILURE(DownloadOn(0, serial, 800));
    window->CableAt(0).PortLost();
    ASSERT_FALSE(window->Driver().Log().trackComplete);
    const std::string partial = window->Driver().PartialFileName();
    ASSERT_FALSE(partial.empty());
    // The complete track, on the other cable.
    ASSERT_NO_FATAL_FAILURE(DownloadOn(1, serial));
    ASSERT_TRUE(QFileInfo::exists(Folder() + "/007T02V1_Ada_Lovelace.igc"));

    ASSERT_TRUE(window->OpenDownload(Folder() + "/" + QString::fromStdString(partial)));
    Pages().setCurrentWidget(Pages().TabTask);
    window->ChooseTask("02");
    ASSERT_TRUE(Pages().TimeSave->isEnabled());
    const qsizetype asked = prompts.confirms.size();
    prompts.confirmAnswers = {false, true};
    QTest::mouseClick(Pages().TimeSave, Qt::LeftButton);
    ASSERT_EQ(prompts.confirms.size(), asked + 1);
    EXPECT_TRUE(prompts.confirms.back().startsWith(
        QStringLiteral("007T02V1_Ada_Lovelace.igc holds a complete track")))
        << prompts.confirms.back().toStdString();
    EXPECT_FALSE(QFileInfo::exists(Folder() + "/007T02V2_Ada_Lovelace.igc"));
    QTest::mouseClick(Pages().TimeSave, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(Folder() + "/007T02V2_Ada_Lovelace.igc"));
}

}  // namespace
}  // namespace quorvel::test
