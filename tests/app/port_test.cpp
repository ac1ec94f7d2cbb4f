// The serial port as the window shows it: status line, caption, LED, and
// the moment the port starts to be heard.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTest>

#include "app/comled.h"
#include "app/portcombo.h"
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
    EXPECT_EQ(form.InfoPanel->text(), " Can't open selected port");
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
    EXPECT_EQ(form.InfoPanel->text(), " Can't open selected port");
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
    EXPECT_NE(line.Received(300ms).find("$PMLR,26,01,01,0339\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quorvel::test
