// The serial port as the window shows it: status line, caption, LED, and
// the moment the port starts to be heard.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "app/cables/cable.h"
#include "app/startup/startup.h"
#include "app/window/comled.h"
#include "app/window/portcombo.h"
#include "platform/portkeeper.h"
#include "platform/portnames.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

using PortTest = WindowTest;

TEST_F(PortTest, OpensThePortNamedAtStart) {
    PseudoTerminal line;
    ASSERT_TRUE(line.Valid());
    WriteLists();
    TMainForm& form = Start(Options(line.Path()));
    EXPECT_TRUE(form.PortOpen());
    EXPECT_EQ(form.InfoPanel->text(), " Serial port open");
    EXPECT_EQ(form.windowTitle(), "Quorvel on port " + line.Path());
    EXPECT_TRUE(form.ComLed1->IsLit());
    EXPECT_EQ(form.PortName->currentText(), line.Path());
}

TEST_F(PortTest, MissingPortLeavesTitleAloneAndLedDark) {
    WriteLists();
    TMainForm& form = Start(Options());
    EXPECT_FALSE(form.PortOpen());
    EXPECT_EQ(form.InfoPanel->text(), QStringLiteral(" Waiting for port %1").arg(missingPort));
    EXPECT_EQ(form.windowTitle(), "Quorvel");
    EXPECT_FALSE(form.ComLed1->IsLit());
}

TEST_F(PortTest, TypedPortIsOpenedAndTheLedFollows) {
    PseudoTerminal line;
    ASSERT_TRUE(line.Valid());
    WriteLists();
    TMainForm& form = Start(Options());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    auto choose = [&](const QString& name) {
        QLineEdit* typed = form.PortName->lineEdit();
        typed->setFocus();
        typed->selectAll();
        QTest::keyClicks(typed, name);
        QTest::keyClick(typed, Qt::Key_Return);
    };
    choose(line.Path());
    EXPECT_TRUE(form.PortOpen());
    EXPECT_TRUE(form.ComLed1->IsLit());
    EXPECT_EQ(form.InfoPanel->text(), " Serial port open");
    EXPECT_EQ(form.windowTitle(), "Quorvel on port " + line.Path());

    choose(QString::fromLatin1(missingPort));
    EXPECT_FALSE(form.PortOpen());
    EXPECT_FALSE(form.ComLed1->IsLit());
    EXPECT_EQ(form.InfoPanel->text(), QStringLiteral(" Waiting for port %1").arg(missingPort));
    EXPECT_EQ(form.windowTitle(), "Quorvel");

    // With the port closed every command reports its failure in the dialogue;
    // lines from a button or a timer reach it once control is back in the loop.
    QTest::mouseClick(form.DownloadButton, Qt::LeftButton);
    EXPECT_EQ(form.LogMemo->toPlainText(), "");
    ASSERT_TRUE(WaitFor([&] { return !form.LogMemo->toPlainText().isEmpty(); }, 500ms));
    EXPECT_EQ(form.LogMemo->toPlainText(), "Requesting CANCEL\nWrite to COM port failed");
    ASSERT_TRUE(WaitFor([&] { return form.LogMemo->toPlainText().contains("evTOUT"); }, 3000ms));
}

TEST_F(PortTest, PortListOffersThePortsPresentAndKeepsATypedPath) {
    WriteLists();
    TMainForm& form = Start(Options("/tmp/some/typed/link"));
    QStringList present;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        present << info.systemLocation();
    }
    form.PortName->RefreshPorts();
    QStringList listed;
    for (int i = 0; i < form.PortName->count(); ++i) listed << form.PortName->itemText(i);
    EXPECT_EQ(listed, present);
    EXPECT_EQ(form.PortName->currentText(), "/tmp/some/typed/link");
}

TEST_F(PortTest, LedGoesDarkWhenThePortIsLost) {
    PseudoTerminal line;
    ASSERT_TRUE(line.Valid());
    WriteLists();
    TMainForm& form = Start(Options(line.Path()));
    ASSERT_TRUE(form.ComLed1->IsLit());
    line.Hangup();
    ASSERT_TRUE(WaitFor([&] { return !form.PortOpen(); }, 3000ms));
    EXPECT_FALSE(form.ComLed1->IsLit());
}

TEST_F(PortTest, ClosingTheWindowClosesThePort) {
    PseudoTerminal line;
    ASSERT_TRUE(line.Valid());
    WriteLists();
    TMainForm& form = Start(Options(line.Path()));
    form.show();
    ASSERT_TRUE(form.PortOpen());
    form.close();
    EXPECT_FALSE(form.PortOpen());
    EXPECT_FALSE(form.ComLed1->IsLit());
}

// A logger already talking when the program starts is identified against the
// logger list read at start-up, never against an empty one.
TEST_F(PortTest, DataWaitingAtStartMeetsTheLoadedLoggerList) {
    PseudoTerminal line;
    ASSERT_TRUE(line.Valid());
    WriteLists("1234\t7\tAda Lovelace\r\n");
    ASSERT_TRUE(line.Send(Identification("1234")));
    TMainForm& form = Start(Options(line.Path()));
    ASSERT_TRUE(WaitFor([&] { return !form.LoggerSN->text().isEmpty(); }));
    EXPECT_EQ(form.LoggerSN->text(), "1234");
    EXPECT_EQ(form.LoggerType->text(), "MLR X1 B");
    EXPECT_EQ(form.CompetNo->text(), "7");
    EXPECT_EQ(form.PilotNames->text(), "Ada Lovelace");
    EXPECT_TRUE(form.CompetNo->isReadOnly());
}

// Whatever the logger sends reaches the dialogue, and the driver's answer
// reaches the line.
TEST_F(PortTest, TimeSentenceIsLoggedAndAnswered) {
    PseudoTerminal line;
    ASSERT_TRUE(line.Valid());
    WriteLists();
    TMainForm& form = Start(Options(line.Path()));
    const std::string time = sim::NmeaSentence("GPZDA,120000.00,15,07,2026,00,00");
    ASSERT_TRUE(line.Send(time));
    ASSERT_TRUE(WaitFor([&] { return form.LogMemo->toPlainText().contains("Requesting ID"); }));
    const QStringList lines = form.LogMemo->toPlainText().split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.mid(0, 5), QStringList({QString::fromStdString(time.substr(0, time.size() - 2)), "evTIME",
                                            "0", "Requesting ID", "1"}));
    EXPECT_NE(line.ReceiveUntil("$PMLR,26,01,01,0339\r\n", 300ms).find("$PMLR,26,01,01,0339\r\n"),
              std::string::npos);
}

// A port missing at start, as an adapter not yet plugged in: said, tried
// each second, and opened when it appears.
TEST_F(PortTest, MissingPortIsWaitedForAndOpenedWhenItAppears) {
    WriteLists();
    const QString link = Folder() + "/adapter";
    TMainForm& form = Start(Options(link));
    EXPECT_FALSE(form.PortOpen());
    EXPECT_EQ(form.InfoPanel->text(), QStringLiteral(" Waiting for port %1").arg(link));
    EXPECT_EQ(form.windowTitle(), "Quorvel");
    EXPECT_FALSE(form.ComLed1->IsLit());
    // Tried again a second later, and still missing.
    const PortKeeper& keeper = form.CableAt(0).Keeper();
    const int tried = keeper.Tries();
    ASSERT_TRUE(WaitFor([&] { return keeper.Tries() > tried; }, 3000ms));
    EXPECT_FALSE(form.PortOpen());

    PseudoTerminal line;
    ASSERT_TRUE(line.Valid());
    ASSERT_EQ(::symlink(line.Path().toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    ASSERT_TRUE(WaitFor([&] { return form.PortOpen(); }, 4000ms));
    EXPECT_TRUE(form.ComLed1->IsLit());
    EXPECT_EQ(form.InfoPanel->text(), " Serial port open");
    EXPECT_EQ(form.windowTitle(), "Quorvel on port " + link);
    // The line works: a time sentence is answered.
    ASSERT_TRUE(line.Send(sim::ZdaSentence(0)));
    EXPECT_NE(line.ReceiveUntil("$PMLR,26,01,01,0339", 3000ms).find("$PMLR,26,01,01,0339"),
              std::string::npos);
}

// Return in the port field and Force download try the awaited port at once,
// with no wait for the next second.
TEST_F(PortTest, ReturnAndForceDownloadTryTheAwaitedPortAtOnce) {
    WriteLists();
    const QString link = Folder() + "/adapter";
    TMainForm& form = Start(Options(link));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const std::function<void()> asks[] = {
        [&] {
            form.PortName->lineEdit()->setFocus();
            QTest::keyClick(form.PortName->lineEdit(), Qt::Key_Return);
        },
        [&] { QTest::mouseClick(form.DownloadButton, Qt::LeftButton); },
    };
    for (const auto& ask : asks) {
        PseudoTerminal line;
        ASSERT_TRUE(line.Valid());
        ASSERT_FALSE(form.PortOpen());
        ASSERT_EQ(form.PortName->currentText(), link);
        // No event loop runs between the device appearing and the request,
        // so the once-a-second try cannot be what opens it.
        ASSERT_EQ(::symlink(line.Path().toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
        ask();
        EXPECT_TRUE(form.PortOpen());
        EXPECT_TRUE(form.ComLed1->IsLit());
        EXPECT_EQ(form.windowTitle(), "Quorvel on port " + link);
        // Gone again for the next way of asking.
        ASSERT_EQ(::unlink(link.toLocal8Bit().constData()), 0);
        line.Hangup();
        ASSERT_TRUE(WaitFor([&] { return !form.PortOpen(); }, 3000ms));
    }
}

// The port a logger was last seen on is the default of the next start; a
// port named on the command line wins.
TEST_F(PortTest, PortOfTheLastLoggerIsTheNextDefault) {
    const QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    PseudoTerminal line;
    ASSERT_TRUE(line.Valid());
    WriteLists();
    EXPECT_EQ(ParseCommandLine({"quorvel", "."}).portName, DefaultPortName(QString()));
    Start(Options(missingPort));
    // A port that never opened is not remembered.
    EXPECT_EQ(ParseCommandLine({"quorvel", "."}).portName, DefaultPortName(QString()));
    Start(Options(line.Path()));
    ASSERT_TRUE(window->PortOpen());
    // Open, but nothing answered on it yet: not remembered.
    EXPECT_EQ(LastUsedPort(), QString());
    ASSERT_TRUE(line.Send(Identification("1234")));
    ASSERT_TRUE(WaitFor([&] { return !window->LoggerSN->text().isEmpty(); }));
    window.reset();
    EXPECT_EQ(LastUsedPort(), line.Path());
    EXPECT_EQ(ParseCommandLine({"quorvel", "."}).portName, line.Path());
    EXPECT_EQ(ParseCommandLine({"quorvel", ".", "--port", "/dev/ttyS3"}).portName, "/dev/ttyS3");
}

TEST(PortNames, LabelShowsTheDeviceWithThePortsName) {
    const struct {
        PortChoice port;
        const char* label;
    } cases[] = {
        {{"COM5", "USB Serial Port (COM5)"}, "USB Serial Port (COM5)"},
        {{"COM12", "Prolific USB-to-Serial Comm Port (com12)"}, "Prolific USB-to-Serial Comm Port (com12)"},
        {{"/dev/ttyUSB0", "FT232R USB UART"}, "FT232R USB UART (/dev/ttyUSB0)"},
        {{"/dev/ttyS0", ""}, "/dev/ttyS0"},
        {{"COM1", "COM1"}, "COM1"},
        {{"COM3", "  "}, "COM3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port.name.toStdString());
        EXPECT_EQ(PortLabel(c.port), c.label);
    }
}

TEST(PortNames, DefaultIsTheLastUsedElseAUsbAdapterElseTheFirstListed) {
    EXPECT_EQ(DefaultPortName("/dev/ttyUSB7"), "/dev/ttyUSB7");
    const QStringList present = AvailablePortNames();
    const QString chosen = DefaultPortName(QString());
    QStringList usb;
    for (const QString& name : present) {
        if (name.contains("/ttyUSB") || name.contains("/ttyACM")) usb << name;
    }
    if (!usb.isEmpty()) {
        EXPECT_EQ(chosen, usb.first());
    } else if (!present.isEmpty()) {
        EXPECT_EQ(chosen, present.first());
    } else {
        EXPECT_EQ(chosen, "/dev/ttyUSB0");
    }
}

}  // namespace
}  // namespace quorvel::test
