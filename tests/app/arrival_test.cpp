// The window and one logger that comes and goes on its cable, saving with no
// click: another flight after a silence and after a lost port is a new
// download and a new version; the same flight again is neither copied nor
// saved twice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <memory>

#include "app/cables/cable.h"
#include "app/day/windowday.h"
#include "selection_fixture.h"
#include "support/wall_clock.h"

namespace quorvel::test {
namespace {

class ArrivalWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The day of the simulated flights, whole.
        WriteFile(Folder() + "/tasks.tsv", "01\t2026/06/20\t00:00:00\t23:59:59\r\n");
        WriteFile(Folder() + "/loggers.tsv", "4711\t042\tAda Lovelace\r\n");
        link_ = Folder() + "/logger-port";
    }
    void TearDown() override {
        window.reset();  // the port closes before the logger goes
        StopSimulator();
        WindowTest::TearDown();
    }
    void StartSimulator(const QStringList& arguments) {
        simulator_ = std::make_unique<QProcess>();
        simulator_->setProgram(QStringLiteral(QUORVEL_SIM_PATH));
        simulator_->setArguments(QStringList{"--serial", "4711", "--points", "300", "--events", "2", "--per",
                                             "30", "--tick-ms", "200", "--link", link_} +
                                 arguments);
        simulator_->start();
        ASSERT_TRUE(simulator_->waitForStarted(5000));
        ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(link_); }));
    }
    void StopSimulator() {
        if (!simulator_) return;
        simulator_->terminate();
        simulator_->waitForFinished(5000);
        simulator_.reset();
    }
    void StartWindow() {
        StartOptions options = Options(link_);
        options.saveAutomatically = true;
        window = std::make_unique<TMainForm>(options, prompts);
        window->show();
        Pages().setCurrentWidget(Pages().TabTask);
        Pages().WindowTask->setEditText(QStringLiteral("01"));
        Pages().WindowTaskChange();
        ASSERT_TRUE(Pages().AutoSave->isChecked());
    }
    QStringList Named(const QString& pattern) const {
        QStringList names = QDir(Folder()).entryList({pattern}, QDir::Files);
        names.sort();
        return names;
    }
    QString Dialogue() {
        window->FlushLog();
        return window->LogMemo->toPlainText().right(2000);
    }

    QString link_;
    std::unique_ptr<QProcess> simulator_;
    ZoneGuard zone_{"UTC0"};
};

TEST_F(ArrivalWindow, AnotherFlightAfterSilenceAndAfterALostPortIsANewVersion) {
    // Two flights of one logger with 6.5 s of silence between them, then the
    // simulator ends (the port goes) and the logger is back with a third.
    ASSERT_NO_FATAL_FAILURE(
        StartSimulator({"--loggers", "2", "--same-serial", "--swap-ms", "6500", "--once"}));
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const QStringList two = {"042T01V1_Ada_Lovelace.igc", "042T01V2_Ada_Lovelace.igc"};
    // The saves are written off the window's thread: the window says so
    // once they are there.
    const auto said = [&] { return !window->CableAt(0).DiskPending(); };
    ASSERT_TRUE(WaitFor([&] { return Named("042T01V*") == two && said(); }, std::chrono::seconds(60)))
        << Named("*").join(' ').toStdString() << "\n"
        << Dialogue().toStdString();
    EXPECT_EQ(window->InfoText(), " 042T01V2_Ada_Lovelace.igc saved automatically");

    ASSERT_TRUE(WaitFor([&] { return !QFileInfo::exists(link_); }, std::chrono::seconds(20)));
    simulator_->waitForFinished(5000);
    ASSERT_NO_FATAL_FAILURE(StartSimulator({"--seed", "9"}));
    ASSERT_TRUE(WaitFor([&] { return Named("042T01V*").size() == 3 && said(); }, std::chrono::seconds(60)))
        << Named("*").join(' ').toStdString() << "\n"
        << Dialogue().toStdString();
    EXPECT_EQ(window->InfoText(), " 042T01V3_Ada_Lovelace.igc saved automatically");
    EXPECT_EQ(Named("MLR-4711-*").size(), 3);
    // No save refused; a beep only for a track check that needs action.
    EXPECT_EQ(prompts.beeps, window->Day()->VerdictBeeps());
}

// The same flight after a lost port: downloaded to find out, then said to be
// nothing new; the folder keeps one copy and one save.
TEST_F(ArrivalWindow, TheSameFlightAgainIsNotSavedTwice) {
    ASSERT_NO_FATAL_FAILURE(StartSimulator({"--once"}));
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(WaitFor([&] { return Named("042T01V*").size() == 1; }, std::chrono::seconds(60)))
        << window->InfoText().toStdString() << "\n"
        << Dialogue().toStdString();
    ASSERT_TRUE(WaitFor([&] { return !QFileInfo::exists(link_); }, std::chrono::seconds(20)));
    simulator_->waitForFinished(5000);
    const std::time_t firstDone = WallSecond();
    const QStringList copies = Named("MLR-4711-*");
    ASSERT_EQ(copies.size(), 1);

    // In a later second, so that a copy would get a name of its own.
    WaitUntilPast(firstDone);
    ASSERT_NO_FATAL_FAILURE(StartSimulator({"--once"}));
    const QString again =
        QStringLiteral(" Logger 4711 again: same track as %1, nothing new").arg(copies.front());
    ASSERT_TRUE(WaitFor([&] { return window->InfoText() == again; }, std::chrono::seconds(60)))
        << window->InfoText().toStdString() << "\n"
        << Dialogue().toStdString();
    EXPECT_EQ(Named("MLR-4711-*"), copies);
    EXPECT_EQ(Named("042T01V*"), QStringList{"042T01V1_Ada_Lovelace.igc"});
}

}  // namespace
}  // namespace quorvel::test
