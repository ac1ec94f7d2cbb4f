// A cable bound to its USB socket, as the window opens it: the simulated
// logger's line behind a link in a socket folder of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "app/cables/cables.h"
#include "app/window/comled.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

TEST_F(WindowTest, CableBoundToItsSocketIsOpenedAndDownloaded) {
    WriteLists("4321\t42\tAda Lovelace\r\n");
    QTemporaryDir dev;
    ASSERT_TRUE(QDir(dev.path()).mkpath("serial/by-path"));
    const QString sockets = dev.filePath("serial/by-path");
    const QString socket = sockets + "/pci-0000:00:14.0-usb-0:1.3:1.0-port0";
    QProcess simulator;
    simulator.setProgram(QStringLiteral(QUORVEL_SIM_PATH));
    simulator.setArguments(
        {"--serial", "4321", "--points", "200", "--events", "3", "--tick-ms", "200", "--link", socket});
    simulator.start();
    ASSERT_TRUE(simulator.waitForStarted(5000));
    ASSERT_TRUE(WaitFor([&] { return simulator.canReadLine(); }));
    const QString device = QString::fromLocal8Bit(simulator.readLine()).trimmed();
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(socket); }));

    // The line as the command line names it, bound to the socket it is on.
    StartOptions line;
    line.ports = {device};
    line.portName = device;
    const std::vector<CableSetup> cables = StartCables(line, {{socket, "left"}}, sockets);
    ASSERT_EQ(cables.size(), 1u);
    EXPECT_EQ(cables[0].port, socket);
    EXPECT_EQ(cables[0].label, "left");
    EXPECT_EQ(CableToolTip(cables[0], sockets), socket + "\nNow " + QFileInfo(device).canonicalFilePath());

    TMainForm& form = Start(Options(cables[0].port));
    EXPECT_TRUE(form.ComLed1->IsLit());
    const bool done =
        WaitFor([&] { return form.Driver().State() == DlState::stDONE && form.Driver().Log().trackComplete; },
                60000ms);
    form.FlushLog();
    EXPECT_TRUE(done) << form.LogMemo->toPlainText().right(2000).toStdString();
    window.reset();  // closes the port before the logger goes away
    simulator.terminate();
    simulator.waitForFinished(5000);
    EXPECT_EQ(QDir(Folder()).entryList({"MLR-4321-*.igc"}, QDir::Files).size(), 1);
}

}  // namespace
}  // namespace quorvel::test
