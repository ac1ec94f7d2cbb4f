// The cables a window starts with, the desk kept for the next start, and how
// a row names its cable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/cables/cables.h"
#include "app/startup/startup.h"

namespace quorvel {

// Found by the test's messages beside the type it prints.
void PrintTo(const CableSetup& cable, std::ostream* out) {
    *out << '{' << cable.port.toStdString() << ", " << cable.label.toStdString() << '}';
}

namespace test {
namespace {

namespace fs = std::filesystem;

using Cables = std::vector<CableSetup>;

// The user's settings are the run's own (see the tests' main); each test
// leaves no desk behind for the next.
class RememberedDesk : public ::testing::Test {
protected:
    // An empty desk is written on both sides of a test, so neither earlier settings nor a test
    // that stopped halfway can leak into the next one.
    void SetUp() override { RememberCables({}); }
    void TearDown() override { RememberCables({}); }
};

// The desks are written one over the other with nothing cleared between them: three cables, then
// one, then none. A store that only overwrote the entries it was given would still return cables
// two and three after the second desk.
TEST_F(RememberedDesk, KeepsCablesLabelsAndOrder) {
    EXPECT_TRUE(RememberedCables().empty());
    const Cables desks[] = {
        {{"/dev/serial/by-path/pci-0000:00:14.0-usb-0:1.4:1.0-port0", "left"},
         {"/dev/serial/by-path/pci-0000:00:14.0-usb-0:1.3:1.0-port0", "Cable 3"},
         {"/dev/pts/7", ""}},
        // A shorter desk replaces a longer one whole; labels of any text.
        {{"COM5", "Kabel \u00e4, \"rechts\" = 2"}},
        {},
    };
    for (const Cables& desk : desks) {
        SCOPED_TRACE(desk.size());
        RememberCables(desk);
        EXPECT_EQ(RememberedCables(), desk);
    }
}

// The last port and the desk are separate settings, so writing one must leave the other alone. The
// fixture clears only the desk, which is why the port is read first and put back at the end; the
// EXPECT checks do not return early, so that line is reached even when one fails.
TEST_F(RememberedDesk, LivesBesideThePortUsedLast) {
    const QString before = LastUsedPort();
    RememberPort(QStringLiteral("/dev/pts/9"));
    RememberCables({{"/dev/pts/8", "one"}});
    EXPECT_EQ(LastUsedPort(), "/dev/pts/9");
    EXPECT_EQ(RememberedCables(), Cables({{"/dev/pts/8", "one"}}));
    RememberPort(before);
}

// A socket folder of the test's own, its links to files standing in for
// devices, as udev writes them.
class StartCablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The links are relative: from serial/by-path, two steps up lead back to the root of dev,
        // where the device files are made.
        ASSERT_TRUE(QDir(dev.path()).mkpath(QStringLiteral("serial/by-path")));
        for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyS0"}) {
            QFile device(Dev(name));
            ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        }
#ifndef _WIN32
        // The numbers are crossed, socket 1.3 holding ttyUSB1 and 1.4 holding ttyUSB0, so a mix-up
        // of socket order and device order shows in the results. ttyS0 gets no link and stands for
        // a port without a socket.
        fs::create_symlink("../../ttyUSB1", Socket(hub13).toStdString());
        fs::create_symlink("../../ttyUSB0", Socket(hub14).toStdString());
#endif
    }
    QString Dev(const char* name) const { return dev.filePath(QString::fromLatin1(name)); }
    QString Sockets() const { return dev.filePath(QStringLiteral("serial/by-path")); }
    QString Socket(const char* link) const {
        return Sockets() + QLatin1Char('/') + QString::fromLatin1(link);
    }

    static constexpr const char* hub13 = "pci-0000:00:14.0-usb-0:1.3:1.0-port0";
    static constexpr const char* hub14 = "pci-0000:00:14.0-usb-0:1.4:1.0-port0";
    QTemporaryDir dev;
};

// portName decides the result only in rows where ports is empty and the remembered desk names no
// port. For the lent labels, ttyUSB1 resolves to socket 1.3 and takes "right", ttyUSB7 has no link
// and stays as typed without a label, and ttyUSB0 resolves to 1.4 and takes "left"; the unused
// "spare" is not added.
TEST_F(StartCablesTest, CommandLineThenRememberedThenTheUsualPort) {
#ifdef _WIN32
    GTEST_SKIP() << "no socket links on Windows";
#endif
    const Cables remembered{{Socket(hub14), "left"}, {Socket(hub13), "right"}, {Dev("ttyS0"), "spare"}};
    const struct {
        const char* what;
        QStringList ports;
        QString portName;
        Cables remembered;
        Cables cables;
    } cases[] = {
        {"ports bound to their sockets, in the order given",
         {Dev("ttyUSB1"), Dev("ttyUSB0"), Dev("ttyS0")},
         Dev("ttyUSB1"),
         {},
         {{Socket(hub13), ""}, {Socket(hub14), ""}, {Dev("ttyS0"), ""}}},
        {"labels lent by the remembered desk, its order not",
         {Dev("ttyUSB1"), Dev("ttyUSB7"), Dev("ttyUSB0")},
         Dev("ttyUSB1"),
         remembered,
         {{Socket(hub13), "right"}, {Dev("ttyUSB7"), ""}, {Socket(hub14), "left"}}},
        {"one socket under two names is one cable",
         {Dev("ttyUSB0"), Socket(hub14)},
         Dev("ttyUSB0"),
         {},
         {{Socket(hub14), ""}}},
        {"no --port: the remembered desk as it was", {}, Dev("ttyUSB0"), remembered, remembered},
        {"no --port, no desk: the usual port, bound", {}, Dev("ttyUSB1"), {}, {{Socket(hub13), ""}}},
        {"no --port, no desk, no socket", {}, Dev("ttyS0"), {}, {{Dev("ttyS0"), ""}}},
        {"a remembered desk of empty ports is none", {}, Dev("ttyS0"), {{"", "x"}}, {{Dev("ttyS0"), ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartOptions options;
        options.ports = c.ports;
        options.portName = c.portName;
        EXPECT_EQ(StartCables(options, c.remembered, Sockets()), c.cables);
    }
}

// A label wins once trimmed, and one of blanks counts as none. Without a label the name comes from
// the port: the part after "usb-0:" for a socket, the path without "/dev/" for a device, anything
// else whole. This also runs on Windows, where SetUp makes no links, so the name cannot depend on
// the link being there.
TEST_F(StartCablesTest, RowsNameTheirCables) {
    const struct {
        CableSetup cable;
        const char* label;
    } cases[] = {
        {{Socket(hub13), "Cable 3"}, "Cable 3"},
        {{Socket(hub13), "  left "}, "left"},
        {{Socket(hub13), ""}, "USB 1.3"},
        {{Socket(hub13), "  "}, "USB 1.3"},
        {{"/dev/ttyS0", ""}, "ttyS0"},
        {{"/dev/pts/7", ""}, "pts/7"},
        {{"COM5", ""}, "COM5"},
        {{"/tmp/link", ""}, "/tmp/link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cable.port.toStdString());
        EXPECT_EQ(CableLabel(c.cable, Sockets()), c.label);
    }
}

TEST_F(StartCablesTest, TooltipShowsThePortAndTheDeviceBehindIt) {
#ifdef _WIN32
    GTEST_SKIP() << "no socket links on Windows";
#endif
    // The canonical path is compared because the temporary folder may itself be reached through a
    // link.
    EXPECT_EQ(CableToolTip({Socket(hub13), "right"}, Sockets()),
              Socket(hub13) + "\nNow " + QFileInfo(Dev("ttyUSB1")).canonicalFilePath());
    // This removes the link and leaves the ttyUSB1 file, as when a cable is pulled from its
    // socket.
    QFile::remove(Socket(hub13));
    EXPECT_EQ(CableToolTip({Socket(hub13), "right"}, Sockets()),
              Socket(hub13) + "\nNothing plugged in there now");
    EXPECT_EQ(CableToolTip({Dev("ttyS0"), ""}, Sockets()), Dev("ttyS0"));
}

// Entries match with their blanks ignored, and the result is the entry as the list writes it, so
// "03" picks " 3". An exact match beats an earlier loose one. An empty task, an empty entry or a
// different number such as "30" matches nothing, which gives "--".
TEST(StartTask, TheListsOwnSpellingOfTheNumber) {
    const struct {
        std::vector<std::string> list;
        const char* task;
        const char* chosen;
    } cases[] = {
        {{"01", "02", "03"}, "03", "03"},
        {{"01", " 3", "04"}, "03", " 3"},
        {{"01", "3 ", "04"}, "03", "3 "},
        {{"01", "3", "04"}, "03", "3"},
        // Written twice, the list's own spelling first.
        {{" 3", "03"}, "03", "03"},
        {{"01", "02"}, "03", "--"},
        {{"01", "", "30"}, "03", "--"},
        {{"01", "02"}, "", "--"},
        {{}, "03", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        EXPECT_EQ(StartTask(c.list, QString::fromLatin1(c.task)), c.chosen);
    }
}

}  // namespace
}  // namespace test
}  // namespace quorvel
