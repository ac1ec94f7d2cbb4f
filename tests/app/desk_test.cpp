// A desk of four cables in one window, each a simulated logger on its own
// pseudo-terminal, saving with no click: each cable's automatic save and its
// refusal in its own row, a cable unplugged and back, a logger moved to
// another cable and not saved twice, and the panels following the operator's
// choice of cable only.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <memory>

#include "app/cables/cable.h"
#include "app/cables/cables.h"
#include "app/cables/deskmodel.h"
#include "app/day/windowday.h"
#include "flightlog/refusal.h"
#include "selection_fixture.h"
#include "support/line_diff.h"

namespace quorvel::test {
namespace {

constexpr int cables = 4;

class DeskWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The desk kept by the operator's changes goes to settings of the test's own.
        ASSERT_TRUE(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        // Task 01 holds the day of the simulated flights, task 02 the next.
        WriteFile(Folder() + "/tasks.tsv",
                  "01\t2026/06/20\t00:00:00\t23:59:59\r\n02\t2026/06/21\t00:00:00\t23:59:59\r\n");
        WriteFile(Folder() + "/loggers.tsv",
                  "4711\t042\tAda Lovelace\r\n4712\t043\tGrace Hopper\r\n4713\t044\tHedy Lamarr\r\n");
        for (int i = 0; i < cables; ++i) links_[i] = Folder() + QStringLiteral("/cable-%1").arg(i + 1);
    }
    void TearDown() override {
        window.reset();  // the ports close before the loggers go
        for (int i = 0; i < cables; ++i) StopSimulator(i);
        WindowTest::TearDown();
    }
    void StartSimulator(int cable, const QStringList& arguments) {
        auto& simulator = simulators_[cable];
        simulator = std::make_unique<QProcess>();
        simulator->setProgram(QStringLiteral(QUORVEL_SIM_PATH));
        simulator->setArguments(QStringList{"--points", "300", "--events", "2", "--per", "30", "--tick-ms",
                                            "200", "--link", links_[cable]} +
                                arguments);
        simulator->start();
        ASSERT_TRUE(simulator->waitForStarted(5000));
        ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(links_[cable]); }));
    }
    void StopSimulator(int cable) {
        auto& simulator = simulators_[cable];
        if (!simulator) return;
        simulator->terminate();
        simulator->waitForFinished(5000);
        simulator.reset();
    }
    // A window of one cable, or of four.
    void StartDesk(Clock* clock = nullptr, int count = cables) {
        StartOptions options = Options(links_[0]);
        options.saveAutomatically = true;
        window = std::make_unique<TMainForm>(options, prompts, clock);
        for (int i = 1; i < count; ++i)
            ASSERT_EQ(window->AddCable({links_[i], QStringLiteral("Cable %1").arg(i + 1)}), i);
        window->LabelCable(0, QStringLiteral("Cable 1"));
        window->ChooseTask("01");
        window->show();
    }
    QStringList Named(const QString& pattern) const {
        QStringList names = QDir(Folder()).entryList({pattern}, QDir::Files);
        names.sort();
        return names;
    }
    CableRowWords Row(int cable) { return window->DeskRows()->Row(cable); }
    std::string Rows() {
        std::string text;
        for (int i = 0; i < window->CableCount(); ++i) text += Row(i).label + ": " + Row(i).verdict + "\n";
        return text + Named("*").join(' ').toStdString();
    }
    bool Says(int cable, const std::string& words) {
        return Row(cable).verdict.find(words) != std::string::npos;
    }

    QTemporaryDir settings_;
    std::array<QString, cables> links_;
    std::array<std::unique_ptr<QProcess>, cables> simulators_;
    ZoneGuard zone_{"UTC0"};
};

TEST_F(DeskWindow, EachCableSavesOnceAndSaysItsVerdictInItsRow) {
    ASSERT_NO_FATAL_FAILURE(StartSimulator(0, {"--serial", "4711", "--once"}));
    ASSERT_NO_FATAL_FAILURE(StartSimulator(1, {"--serial", "5000", "--once"}));
    // Unplugged after 100 points, and back 2 s later with the whole flight.
    ASSERT_NO_FATAL_FAILURE(
        StartSimulator(2, {"--serial", "4712", "--unplug-after", "100", "--replug-ms", "2000", "--once"}));
    ASSERT_NO_FATAL_FAILURE(StartDesk());
    ASSERT_TRUE(window->DeskList->isVisible());

    const std::string notListed = RefusalText(SaveRefusal::NotListed, "5000");
    ASSERT_TRUE(WaitFor(
        [&] {
            return Says(0, "042T01V1_Ada_Lovelace.igc saved automatically") && Says(1, notListed) &&
                   Says(2, "043T01V1_Grace_Hopper.igc saved automatically");
        },
        std::chrono::seconds(60)))
        << Rows();
    EXPECT_TRUE(Row(1).needsOperator);
    EXPECT_EQ(Row(1).verdict.rfind(operatorMark, 0), 0u);
    EXPECT_EQ(Row(0).competitorId, "042");
    EXPECT_EQ(Row(0).pilot, "Ada Lovelace");
    EXPECT_EQ(Row(0).label, "Cable 1");
    EXPECT_EQ(Row(1).label, "Cable 2");
    EXPECT_EQ(Row(2).logger, "4712");
    // The cable unplugged kept what came before, as a partial copy beside
    // the whole one.
    EXPECT_EQ(Named("MLR-4712-*").size(), 2u) << Rows();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(window->CableDriver(i).Log().trackPoints.size(), 300u) << i;

    // A task whose window holds none of the flight: the next logger waits.
    window->ChooseTask("02");
    ASSERT_NO_FATAL_FAILURE(StartSimulator(3, {"--serial", "4713", "--once", "--seed", "3"}));
    const std::string nothing = RefusalText(SaveRefusal::NoSegment, "4713");
    ASSERT_TRUE(WaitFor([&] { return Says(3, nothing); }, std::chrono::seconds(60))) << Rows();
    EXPECT_TRUE(Row(3).needsOperator);

    // The first logger moved to the second cable, with the same flight: the
    // folder holds its copy and its save already.
    window->ChooseTask("01");
    ASSERT_TRUE(
        WaitFor([&] { return simulators_[1]->state() == QProcess::NotRunning; }, std::chrono::seconds(20)));
    ASSERT_NO_FATAL_FAILURE(StartSimulator(1, {"--serial", "4711", "--once"}));
    ASSERT_TRUE(WaitFor([&] { return Says(1, "Logger 4711 again: same track as MLR-4711-"); },
                        std::chrono::seconds(60)))
        << Rows();
    EXPECT_EQ(Named("MLR-4711-*").size(), 1u);
    EXPECT_EQ(Named("042T01V*"), QStringList{"042T01V1_Ada_Lovelace.igc"});
    EXPECT_EQ(Named("043T01V*"), QStringList{"043T01V1_Grace_Hopper.igc"});
    EXPECT_TRUE(Named("044T*").isEmpty());
    // All this happened on other cables: the panels stayed on the first.
    EXPECT_EQ(window->SelectedCable(), 0);
    EXPECT_EQ(window->LoggerSN->text(), QStringLiteral("4711"));
}

TEST_F(DeskWindow, TheSelectedCablesPanelsAndSavesAreItsOwn) {
    ASSERT_NO_FATAL_FAILURE(StartSimulator(0, {"--serial", "4711", "--once"}));
    ASSERT_NO_FATAL_FAILURE(StartSimulator(3, {"--serial", "4713", "--once", "--seed", "3"}));
    ASSERT_NO_FATAL_FAILURE(StartDesk());
    window->ChooseTask("02");
    const std::string nothing = RefusalText(SaveRefusal::NoSegment, "4713");
    ASSERT_TRUE(
        WaitFor([&] { return Says(3, nothing) && Says(0, RefusalText(SaveRefusal::NoSegment, "4711")); },
                std::chrono::seconds(60)))
        << Rows();

    window->SelectCable(3);
    EXPECT_EQ(window->LoggerSN->text(), QStringLiteral("4713"));
    EXPECT_EQ(window->CompetNo->text(), QStringLiteral("044"));
    EXPECT_EQ(window->PilotNames->text(), QStringLiteral("Hedy Lamarr"));
    EXPECT_NE(window->InfoText().toStdString().find(nothing), std::string::npos);
    EXPECT_EQ(static_cast<std::size_t>(TableRows(*window->SegmentsGrid)),
              window->CableDriver(3).Log().segments.size());
    EXPECT_EQ(window->DeskList->currentIndex().row(), 3);

    // The task page's Save, pressed for the cable shown.
    window->ChooseTask("01");
    ASSERT_TRUE(Pages().TimeSave->isEnabled());
    Pages().TimeSave->click();
    EXPECT_EQ(Named("044T01V*"), QStringList{"044T01V1_Hedy_Lamarr.igc"});
    EXPECT_TRUE(Named("042T*").isEmpty());
    EXPECT_EQ(window->CableDriver(3).Status().kind, DownloadStatus::Kind::Saved);
    EXPECT_EQ(window->CableDriver(0).Status().kind, DownloadStatus::Kind::NotAutoSaved);
    EXPECT_TRUE(window->InfoText().contains(QStringLiteral("044T01V1_Hedy_Lamarr.igc")));
    EXPECT_EQ(window->CableAt(0).Status().find("044T01V1"), std::string::npos);
    // The day's ledger has the save on the fourth cable's port.
    window->Day()->Recorder().Book().Flush();
    const std::string ledger = ReadFile(Folder().toStdString() + "/downloads.csv");
    const std::size_t saved = ledger.find("044T01V1_Hedy_Lamarr.igc");
    ASSERT_NE(saved, std::string::npos) << ledger;
    const std::size_t lineStart = ledger.rfind('\n', saved) + 1;
    const std::string line = ledger.substr(lineStart, ledger.find('\n', saved) - lineStart);
    EXPECT_NE(line.find("cable-4"), std::string::npos) << line;

    // Back to the first cable: its own logger, refusal and dialogue.
    window->SelectCable(0);
    EXPECT_EQ(window->LoggerSN->text(), QStringLiteral("4711"));
    EXPECT_EQ(window->CompetNo->text(), QStringLiteral("042"));
    EXPECT_FALSE(window->InfoText().contains(QStringLiteral("044T01V1_Hedy_Lamarr.igc")));

    // Removing a cable that is not transferring asks nothing.
    EXPECT_TRUE(window->RemoveCable(3));
    EXPECT_EQ(window->CableCount(), 3);
    EXPECT_TRUE(prompts.confirms.isEmpty());
}

// The same logger gives the same files, to the byte, on the third cable of
// a desk as in a window of one cable.
TEST_F(DeskWindow, ACablesFilesAreTheOneCableWindowsToTheByte) {
    FixedClock clock;
    const auto files = [&] {
        std::map<QString, std::string> bytes;
        for (const QString& name : Named("*.igc"))
            bytes[name] = ReadFile((Folder() + "/" + name).toStdString());
        return bytes;
    };
    ASSERT_NO_FATAL_FAILURE(StartSimulator(0, {"--serial", "4711", "--once"}));
    ASSERT_NO_FATAL_FAILURE(StartDesk(&clock, 1));
    ASSERT_TRUE(WaitFor([&] { return Named("042T01V*").size() == 1; }, std::chrono::seconds(60)));
    const std::map<QString, std::string> alone = files();
    ASSERT_EQ(alone.size(), 2u);
    window.reset();
    StopSimulator(0);
    for (const auto& [name, bytes] : alone) ASSERT_TRUE(QFile::remove(Folder() + "/" + name));

    ASSERT_NO_FATAL_FAILURE(StartSimulator(2, {"--serial", "4711", "--once"}));
    ASSERT_NO_FATAL_FAILURE(StartDesk(&clock));
    ASSERT_TRUE(WaitFor([&] { return Named("042T01V*").size() == 1; }, std::chrono::seconds(60))) << Rows();
    const std::map<QString, std::string> desk = files();
    ASSERT_EQ(desk.size(), alone.size());
    for (const auto& [name, bytes] : alone) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(desk.count(name), 1u);
        EXPECT_TRUE(desk.at(name) == bytes) << UnifiedLineDiff(bytes, desk.at(name));
    }
}

// One cable is the window as it always was; the desk list comes with the
// second cable, added from the window's menu, and goes with it.
TEST_F(DeskWindow, TheListComesWithTheSecondCableAndGoesWithIt) {
    window = std::make_unique<TMainForm>(Options(), prompts);
    window->show();
    EXPECT_EQ(window->DeskList, nullptr);
    EXPECT_EQ(window->DeskRows(), nullptr);

    auto* add = window->findChild<QAction*>(QStringLiteral("AddCableAction"));
    ASSERT_NE(add, nullptr);
    prompts.portAnswers = {std::nullopt, links_[1]};
    add->trigger();
    EXPECT_EQ(window->CableCount(), 1);
    add->trigger();
    ASSERT_EQ(window->CableCount(), 2);
    ASSERT_NE(window->DeskList, nullptr);
    EXPECT_TRUE(window->DeskList->isVisible());
    // The cable added is shown, waiting for its port.
    EXPECT_EQ(window->SelectedCable(), 1);
    EXPECT_TRUE(Says(1, "Waiting for port " + links_[1].toStdString())) << Rows();
    EXPECT_TRUE(window->InfoText().contains(links_[1]));

    auto* remove = window->findChild<QAction*>(QStringLiteral("RemoveCableAction"));
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    EXPECT_EQ(window->CableCount(), 1);
    EXPECT_FALSE(window->DeskList->isVisible());
    EXPECT_EQ(window->SelectedCable(), 0);
    EXPECT_TRUE(window->InfoText().contains(QLatin1String(missingPort)));
    EXPECT_FALSE(window->RemoveCable(0));
}

// The operator names the cables and sets their order; the next start opens
// the same desk with the same names in the same order. Down to one cable, the
// desk is forgotten and the port used last rules again.
TEST_F(DeskWindow, TheOperatorsNamesAndOrderAreKeptForTheNextStart) {
    window = std::make_unique<TMainForm>(Options(links_[0]), prompts);
    window->StartDesk({{links_[0], {}}, {links_[1], "left"}, {links_[2], "right"}}, "1");
    window->show();
    ASSERT_EQ(window->CableCount(), 3);
    EXPECT_EQ(window->Selection().windowTask, "01");  // as the list spells it
    EXPECT_EQ(Row(1).label, "left");
    EXPECT_EQ(window->SelectedCable(), 0);

    window->SelectCable(2);
    window->findChild<QAction*>(QStringLiteral("MoveCableUpAction"))->trigger();
    EXPECT_EQ(window->SelectedCable(), 1);  // the cable moved stays shown
    EXPECT_EQ(Row(1).label, "right");
    EXPECT_EQ(Row(2).label, "left");
    EXPECT_TRUE(window->InfoText().contains(links_[2])) << window->InfoText().toStdString();

    window->SelectCable(0);
    prompts.textAnswers = {std::nullopt, QStringLiteral("Cable A")};
    auto* name = window->findChild<QAction*>(QStringLiteral("NameCableAction"));
    name->trigger();
    EXPECT_NE(Row(0).label, "Cable A");
    name->trigger();
    EXPECT_EQ(Row(0).label, "Cable A");

    const std::vector<CableSetup> kept{{links_[0], "Cable A"}, {links_[2], "right"}, {links_[1], "left"}};
    EXPECT_EQ(RememberedCables(), kept);
    EXPECT_EQ(StartCables(ParseCommandLine({"quorvel", "."}), RememberedCables()), kept);

    window->findChild<QAction*>(QStringLiteral("RemoveCableAction"))->trigger();
    EXPECT_EQ(RememberedCables().size(), 2u);
    window->findChild<QAction*>(QStringLiteral("RemoveCableAction"))->trigger();
    EXPECT_EQ(window->CableCount(), 1);
    EXPECT_TRUE(RememberedCables().empty());
}

// A cable whose logger is still sending: removing it or closing the window
// asks first, and what came is kept as a partial copy.
TEST_F(DeskWindow, ACableTransferringIsRemovedOrClosedOnlyWhenTheOperatorSaysSo) {
    ASSERT_NO_FATAL_FAILURE(StartSimulator(1, {"--serial", "4712", "--stall-after", "100"}));
    ASSERT_NO_FATAL_FAILURE(StartDesk());
    ASSERT_TRUE(WaitFor([&] { return window->CableDriver(1).Log().trackPoints.size() >= 90; },
                        std::chrono::seconds(60)))
        << Rows();
    ASSERT_TRUE(window->CableDriver(1).TransferActive());

    prompts.confirmAnswers = {false, false};
    EXPECT_FALSE(window->RemoveCable(1));
    EXPECT_FALSE(window->close());
    EXPECT_EQ(window->CableCount(), cables);
    EXPECT_EQ(prompts.confirms,
              (QStringList{QStringLiteral("A download is running: remove the cable anyway?"),
                           QStringLiteral("A download is running: close anyway?")}));
    EXPECT_TRUE(Named("MLR-4712-*").isEmpty());

    prompts.confirmAnswers = {true};
    EXPECT_TRUE(window->RemoveCable(1));
    EXPECT_EQ(window->CableCount(), cables - 1);
    EXPECT_EQ(Named("MLR-4712-*").size(), 1u);
    EXPECT_TRUE(Named("MLR-4712-*").front().contains(QStringLiteral("partial")));
}

}  // namespace
}  // namespace quorvel::test
