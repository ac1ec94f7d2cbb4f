// Binding a port to its USB socket, on a socket folder of the test's own: a
// temporary folder of links as udev makes them, to files standing in for
// devices and to a real pseudo-terminal.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/pseudo_terminal.h"

#include "platform/portbinding.h"
#include "platform/seriallink.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// /dev as far as the tests need it: devices (plain files) and the socket
// folder, its links relative as udev writes them ("../../ttyUSB0").
class SocketFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dev.isValid());
        ASSERT_TRUE(QDir(dev.path()).mkpath(QStringLiteral("serial/by-path")));
        for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyUSB2", "ttyS0"}) {
            QFile device(Device(name));
            ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        }
    }
    QString Device(const char* name) const { return dev.filePath(QString::fromLatin1(name)); }
    QString Sockets() const { return dev.filePath(QStringLiteral("serial/by-path")); }
    QString Link(const char* name) const { return Sockets() + QLatin1Char('/') + QString::fromLatin1(name); }
    void MakeLink(const char* name, const std::string& target) const {
        fs::create_symlink(target, fs::path(Link(name).toStdString()));
    }

    QTemporaryDir dev;
};

constexpr const char* hub13 = "pci-0000:00:14.0-usb-0:1.3:1.0-port0";
constexpr const char* hub14 = "pci-0000:00:14.0-usb-0:1.4:1.0-port0";

TEST_F(SocketFolderTest, PortOnASocketIsBoundToItsLink) {
    MakeLink(hub13, "../../ttyUSB1");
    MakeLink(hub14, "../../ttyUSB0");
    // Another way to the same device: a link of the operator's own.
    fs::create_symlink(Device("ttyUSB0").toStdString(), dev.filePath("logger").toStdString());
    const struct {
        QString port;
        QString bound;
    } cases[] = {
        {Device("ttyUSB1"), Link(hub13)},
        {Device("ttyUSB0"), Link(hub14)},
        {dev.filePath("logger"), Link(hub14)},
        // Already bound: kept as written, not resolved again.
        {Link(hub13), Link(hub13)},
        // A device without a socket, a device not there, no port at all.
        {Device("ttyS0"), Device("ttyS0")},
        {Device("ttyUSB7"), Device("ttyUSB7")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        EXPECT_EQ(BindPort(c.port, Sockets()), c.bound);
    }
}

TEST_F(SocketFolderTest, NoSocketFolderBindsNothing) {
    MakeLink(hub13, "../../ttyUSB1");
    EXPECT_EQ(BindPort(Device("ttyUSB1"), QString()), Device("ttyUSB1"));
    EXPECT_EQ(BindPort(Device("ttyUSB1"), dev.filePath("serial/by-id")), Device("ttyUSB1"));
    EXPECT_FALSE(IsSocketLink(Link(hub13), QString()));
}

// Two links to one device (a folder edited by hand): the first by name wins,
// whatever order the folder lists them in.
TEST_F(SocketFolderTest, TwoLinksToOneDeviceGiveTheFirstByName) {
    MakeLink("pci-b", "../../ttyUSB2");
    MakeLink("pci-a", "../../ttyUSB2");
    EXPECT_EQ(BindPort(Device("ttyUSB2"), Sockets()), Link("pci-a"));
}

// The cable follows the socket: after a replug the same link leads to
// another ttyUSB number, and to nothing while the socket is empty.
TEST_F(SocketFolderTest, CurrentDeviceFollowsTheLink) {
    MakeLink(hub13, "../../ttyUSB1");
    const QString bound = BindPort(Device("ttyUSB1"), Sockets());
    PortDevice now = CurrentDevice(bound, Sockets());
    EXPECT_EQ(now.device, QFileInfo(Device("ttyUSB1")).canonicalFilePath());
    EXPECT_TRUE(now.present);

    QFile::remove(Link(hub13));
    now = CurrentDevice(bound, Sockets());
    EXPECT_TRUE(now.device.isEmpty());
    EXPECT_FALSE(now.present);
    EXPECT_TRUE(IsSocketLink(bound, Sockets()));

    MakeLink(hub13, "../../ttyUSB2");
    now = CurrentDevice(bound, Sockets());
    EXPECT_EQ(now.device, QFileInfo(Device("ttyUSB2")).canonicalFilePath());
    EXPECT_TRUE(now.present);
}

// The last adapter unplugged takes the whole folder with it: the link still
// reads as a socket's, with nothing behind it.
TEST_F(SocketFolderTest, LinkOfAVanishedFolderIsStillASocket) {
    const QString bound = Link(hub13);
    ASSERT_TRUE(QDir(Sockets()).removeRecursively());
    EXPECT_TRUE(IsSocketLink(bound, Sockets()));
    EXPECT_FALSE(CurrentDevice(bound, Sockets()).present);
    EXPECT_EQ(SocketLabel(bound, Sockets()), "USB 1.3");
}

TEST_F(SocketFolderTest, PortThatIsNoLinkStandsForItself) {
    const struct {
        QString port;
        bool present;
    } cases[] = {{Device("ttyS0"), true}, {Device("ttyUSB9"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        const PortDevice now = CurrentDevice(c.port, Sockets());
        EXPECT_EQ(now.device, c.port);
        EXPECT_EQ(now.present, c.present);
        EXPECT_TRUE(SocketLabel(c.port, Sockets()).isEmpty());
    }
}

TEST_F(SocketFolderTest, SocketLabelIsTheChainOfHubPorts) {
    const struct {
        const char* link;
        const char* label;
    } cases[] = {
        {hub13, "USB 1.3"},
        {"pci-0000:00:14.0-usb-0:2:1.0-port0", "USB 2"},
        {"pci-0000:00:14.0-usb-0:1.4.2:1.0-port0", "USB 1.4.2"},
        {"pci-0000:00:14.0-usbv2-0:1.3:1.0-port0", "USB 1.3"},
        {"pci-0000:00:14.0-usb-0:1.3:1.0", "USB 1.3"},
        // The second and third interface of a four-port adapter.
        {"pci-0000:00:14.0-usb-0:1.3:1.1-port0", "USB 1.3:1.1"},
        {"pci-0000:00:14.0-usb-0:1.3:1.2-port0", "USB 1.3:1.2"},
        {"pci-0000:00:14.0-usb-0:1.3:1.0-port1", "USB 1.3 port1"},
        // Not a USB socket: its own name.
        {"pci-0000:00:16.3", "pci-0000:00:16.3"},
        {"platform-serial8250-port0", "platform-serial8250-port0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(SocketLabel(Link(c.link), Sockets()), c.label);
    }
}

// The serial link opens the socket's link as a device path: a link to a
// real pseudo-terminal, bound as a USB adapter's would be.
TEST_F(SocketFolderTest, SerialLinkOpensTheSocketsLink) {
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.Valid()) << "no pseudo-terminal";
    MakeLink(hub13, pty.Path().toStdString());
    const QString bound = BindPort(pty.Path(), Sockets());
    ASSERT_EQ(bound, Link(hub13));
    EXPECT_EQ(CurrentDevice(bound, Sockets()).device, QFileInfo(pty.Path()).canonicalFilePath());

    SerialLink link;
    ASSERT_TRUE(link.Open(bound)) << link.ErrorText().toStdString();
    EXPECT_EQ(link.PortName(), bound);
    EXPECT_EQ(pty.OutputSpeed(), speed_t{B4800});
    const std::string command = "$PMLR,26,01,01,0339\r\n";
    ASSERT_TRUE(link.Write(command));
    EXPECT_EQ(pty.Receive(command.size()), command);
}

}  // namespace
}  // namespace quorvel
