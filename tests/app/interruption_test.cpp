// What the window tells the operator when a download does not end as it
// should: a cancelled track, a lost port.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <sstream>

#include "sim/flight.h"

#include "app/window/comled.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

using enum DlState;

using CancelledWindow = SelectionWindow;

TEST_F(CancelledWindow, CancelledTrackIsSavedAsIncomplete) {
    StartDownload();
    FeedTrack(700);  // the first segment and the start of the second
    QTest::mouseClick(window->DownloadButton, Qt::LeftButton);  // "Cancel download"
    // What arrived is on disk, named on the status line.
    const std::string partial = "MLR-4711-20260716-083000-partial.igc";
    const QString cancelled =
        QStringLiteral(" Cancelled at 700 points, kept in %1. Force download gets all").arg(partial.c_str());
    EXPECT_EQ(window->InfoText(), cancelled);
    EXPECT_EQ(QDir(Folder()).entryList({"MLR-*"}, QDir::Files), QStringList{partial.c_str()});

    // The logger is seen again: known, not downloaded again, its track held.
    Tick();
    LoggerIdentity id = sim::DefaultIdentity();
    id.serial = serial;
    Feed(sim::IdentSentence(id));
    ASSERT_EQ(window->Driver().State(), stDONE);
    EXPECT_EQ(window->InfoText(), cancelled);
    EXPECT_EQ(window->DownloadButton->text(), "&Force download");
    ASSERT_EQ(TableRows(*window->SegmentsGrid), 2);

    // What arrived can be saved; the status never lets it pass for whole.
    SelectRows(1, 2);
    TypeInto(Pages().ManTask, "05");
    ASSERT_TRUE(Pages().ManSave->isEnabled());
    QTest::mouseClick(Pages().ManSave, Qt::LeftButton);
    EXPECT_EQ(window->InfoPanel->text(), " 007T05V1_Ada_Lovelace.igc saved (incomplete track)");
    EXPECT_EQ(ReadFile("007T05V1_Ada_Lovelace.igc"), Expected("05", Segment(1).start, Segment(2).finish));
}

// Closing the window in the middle of a track: asked first; closed, what
// arrived is kept as the partial copy, as when the port goes away.
TEST_F(CancelledWindow, ClosingDuringATransferAsksAndKeepsThePartialCopy) {
    StartDownload();
    FeedTrack(700);
    prompts.confirmAnswers = {false};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.confirms, QStringList{"A download is running: close anyway?"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QDir(Folder()).entryList({"MLR-*"}, QDir::Files).isEmpty());
    ASSERT_EQ(window->Driver().State(), stTRK);

    prompts.confirmAnswers = {true};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.confirms.size(), 2);
    const QStringList kept = QDir(Folder()).entryList({"MLR-*"}, QDir::Files);
    ASSERT_EQ(kept, QStringList{"MLR-4711-20260716-083000-partial.igc"});
    std::size_t fixes = 0;
    const std::string copy = ReadFile(Folder().toStdString() + "/" + kept.front().toStdString());
    for (std::size_t at = 0; (at = copy.find("\r\nB", at)) != std::string::npos; at += 3) ++fixes;
    // The pilot events inside the track's time are fixes of the copy too.
    EXPECT_GE(fixes, 700u);
}

// Force download pressed to retry a port that went away (here one that is
// not there at all): the download on screen stays, and its rows can still be
// saved without the logger.
TEST_F(CancelledWindow, ForceDownloadWithoutALoggerKeepsTheTableAndItsSaves) {
    Download();
    ASSERT_FALSE(window->PortOpen());
    QTest::mouseClick(window->DownloadButton, Qt::LeftButton);  // "Force download"
    window->FlushLog();
    EXPECT_EQ(TableRows(*window->SegmentsGrid), 5);
    SelectRows(1, 2);
    TypeInto(Pages().ManTask, "05");
    ASSERT_TRUE(Pages().ManSave->isEnabled());
    QTest::mouseClick(Pages().ManSave, Qt::LeftButton);
    EXPECT_EQ(window->InfoText(), " 007T05V1_Ada_Lovelace.igc saved");
    EXPECT_EQ(ReadFile("007T05V1_Ada_Lovelace.igc"), Expected("05", Segment(1).start, Segment(2).finish));
}

// With no transfer under way the window closes without a question.
TEST_F(CancelledWindow, ClosingAfterADownloadAsksNothing) {
    Download();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompts.confirms.isEmpty());
}

TEST_F(WindowTest, LostPortIsSaidAndOpenedAgainWhenTheDeviceIsBack) {
    WriteLists();
    // The operator's port name is a link, as a udev rule gives a fixed name
    // to an adapter that comes back under another device.
    const QString link = Folder() + "/logger-port";
    auto first = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(first->Valid());
    ASSERT_EQ(::symlink(first->Path().toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    TMainForm& form = Start(Options(link));
    ASSERT_TRUE(form.PortOpen());

    first->Hangup();
    ASSERT_TRUE(WaitFor([&] { return !form.PortOpen(); }, 3000ms));
    const QString lost = QStringLiteral(" Port %1 lost: plug the cable back in").arg(link);
    EXPECT_EQ(form.InfoText(), lost);
    EXPECT_FALSE(form.ComLed1->IsLit());
    EXPECT_EQ(form.windowTitle(), "Quorvel");
    // The driver's once-a-second texts do not cover it while it lasts: two
    // of its time-outs, as its timer fires them.
    for (int second = 0; second < 2; ++second) form.Driver().TimeoutTimerTimer();
    EXPECT_EQ(form.InfoText(), lost);

    // Plugged back in: a new device behind the same name.
    first.reset();
    PseudoTerminal second;
    ASSERT_TRUE(second.Valid());
    ASSERT_EQ(::unlink(link.toLocal8Bit().constData()), 0);
    ASSERT_EQ(::symlink(second.Path().toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    ASSERT_TRUE(WaitFor([&] { return form.PortOpen(); }, 4000ms));
    EXPECT_TRUE(form.ComLed1->IsLit());
    EXPECT_EQ(form.InfoPanel->text(), " Serial port open");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Quorvel on port %1").arg(link));
    // And the line works again: a time sentence is answered.
    ASSERT_TRUE(second.Send(sim::ZdaSentence(flightStart)));
    EXPECT_NE(second.ReceiveUntil("$PMLR,26,01,01,0339", 3000ms).find("$PMLR,26,01,01,0339"),
              std::string::npos);
}

// The simulated logger unplugged in the middle of its track and plugged back
// in a moment later behind the same name: the first transfer is kept only as
// partial, nothing of the line after the unplug reaches it, and the logger is
// downloaded again in full without a click, to the byte what a clean
// download gives.
TEST_F(WindowTest, ReplugInTheTrackKeepsThePartialAndDownloadsTheLoggerAgain) {
    constexpr std::size_t points = 600;
    constexpr std::size_t events = 5;
    WriteLists();
    const QString link = Folder() + "/logger-port";
    QProcess simulator;
    simulator.setProgram(QStringLiteral(QUORVEL_SIM_PATH));
    simulator.setArguments({"--serial", "4321", "--points", QString::number(points), "--events",
                            QString::number(events), "--tick-ms", "200", "--unplug-after", "300",
                            "--replug-ms", "1500", "--link", link});
    simulator.start();
    ASSERT_TRUE(simulator.waitForStarted(5000));
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(link); }));
    FixedClock clock;
    window = std::make_unique<TMainForm>(Options(link), prompts, &clock);
    TMainForm& form = *window;
    ASSERT_TRUE(form.PortOpen());

    const DownloadDriver& driver = form.Driver();
    const bool done =
        WaitFor([&] { return driver.State() == DlState::stDONE && driver.Log().trackComplete; }, 60000ms);
    form.FlushLog();
    const QString dialogue = form.LogMemo->toPlainText();
    ASSERT_TRUE(done) << dialogue.right(3000).toStdString() << "\n"
                      << simulator.readAllStandardError().toStdString();
    const std::string type = driver.Log().loggerType;
    const std::string firmware = driver.Log().firmwareVersion;
    window.reset();  // closes the port before the logger goes away
    simulator.terminate();
    simulator.waitForFinished(5000);

    const QStringList lines = dialogue.split('\n');
    EXPECT_EQ(lines.count("Port lost"), 1);
    EXPECT_EQ(lines.count("evTND"), 1);
    EXPECT_EQ(lines.count("Requesting TRACKS"), 2);
    EXPECT_EQ(lines.filter(QRegularExpression("^evERR ")).size(), 0) << dialogue.toStdString();

    const std::string stamp = "MLR-4321-20260716-083000";
    EXPECT_EQ(QDir(Folder()).entryList({"MLR-*"}, QDir::Files),
              QStringList(
                  {QString::fromStdString(stamp + "-partial.igc"), QString::fromStdString(stamp + ".igc")}));

    // What a download of this logger writes, whole or cut after count points.
    const sim::Flight flight = sim::GenerateFlight({.points = points, .events = events, .seed = 1});
    auto write = [&](std::size_t count) {
        TMlrLogData expected;
        expected.serialNumber = "4321";
        expected.loggerType = type;
        expected.firmwareVersion = firmware;
        expected.wayPoints = flight.events;
        for (std::size_t i = 0; i < count; ++i) expected.AddTrackPoint(flight.track[i]);
        expected.CloseTrack();
        std::ostringstream out;
        WriteIgcAt(out, expected, {}, flight.track.front().time, flight.track[count - 1].time, clock.now);
        return out.str();
    };
    EXPECT_EQ(ReadFile(Folder().toStdString() + "/" + stamp + ".igc"), write(points));

    // The partial copy is exactly the points that came before the unplug.
    const std::string partial = ReadFile(Folder().toStdString() + "/" + stamp + "-partial.igc");
    std::size_t kept = 0;
    for (std::size_t count = 1; count <= 300 && kept == 0; ++count) {
        if (write(count) == partial) kept = count;
    }
    EXPECT_GT(kept, 0u) << partial.substr(partial.size() > 400 ? partial.size() - 400 : 0);
}

}  // namespace
}  // namespace quorvel::test
