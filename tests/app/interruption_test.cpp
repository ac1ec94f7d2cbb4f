// What the window tells the operator when a download does not end as it
// should: a cancelled track, a lost port.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/comled.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

using enum DlState;

using CancelledWindow = SelectionWindow;

TEST_F(CancelledWindow, CancelledTrackIsSavedAsIncomplete) {
    StartDownload();
    FeedTrack(700);  // the first segment and the start of the second
    QTest::mouseClick(window->DownloadButton, Qt::LeftButton);  // "Cancel download"
    const QString cancelled = QStringLiteral(" Cancelled at 700 points. Force download gets all");
    EXPECT_EQ(window->InfoPanel->text(), cancelled);

    // The logger is seen again: known, not downloaded again, its track held.
    Tick();
    sim::LoggerIdentity id;
    id.serial = serial;
    Feed(sim::IdentSentence(id));
    ASSERT_EQ(window->Driver().dlState, stDONE);
    EXPECT_EQ(window->InfoPanel->text(), cancelled);
    EXPECT_EQ(window->DownloadButton->text(), "&Force download");
    ASSERT_EQ(window->SegmentsGrid->rowCount(), 2);

    // What arrived can be saved; the status never lets it pass for whole.
    SelectRows(1, 2);
    TypeInto(window->ManTask, "05");
    ASSERT_TRUE(window->ManSave->isEnabled());
    QTest::mouseClick(window->ManSave, Qt::LeftButton);
    EXPECT_EQ(window->InfoPanel->text(), " 007T05V1_Ada_Lovelace.igc saved (incomplete track)");
    EXPECT_EQ(ReadFile("007T05V1_Ada_Lovelace.igc"), Expected(Segment(1).start, Segment(2).finish));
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
    // The driver's once-a-second texts do not cover it while it lasts.
    QTest::qWait(1500);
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
    EXPECT_NE(second.Received(3000ms).find("$PMLR,26,01,01,0339"), std::string::npos);
}

}  // namespace
}  // namespace quorvel::test
