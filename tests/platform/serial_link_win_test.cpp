// The serial link on Windows, on the event loop as the window and the
// downloader use it, against simulated loggers on COM ports that Wine maps
// onto pseudo-terminals (wine_ports.h).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "download/driver.h"
#include "link/commands.h"
#include "link/mlr.h"
#include "platform/portnames.h"
#include "platform/seriallink.h"
#include "wine_ports.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// Runs the event loop until done() holds or the limit passes; true when
// done() came. QtCore alone, so that the test runs where Qt's test library
// is not built.
template <typename Done>
bool WaitFor(Done done, std::chrono::milliseconds limit = 5s) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit.count()) return false;
        QEventLoop loop;
        QTimer::singleShot(10ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

QString PortName(const std::wstring& name) { return QString::fromStdWString(name); }

class SerialLinkWin : public ::testing::Test {
protected:
    void SetUp() override {
        link.SetReceiveHandler([this](std::span<const std::uint8_t> bytes) {
            received.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            ++deliveries;
        });
        link.SetLostHandler([this](const QString& reason) { lostReasons.push_back(reason); });
    }
    // Each line the logger sent, whole, at its speed: sentences end in CR LF.
    int WholeSentences() const {
        int count = 0;
        for (std::size_t at = received.find("$GP"); at != std::string::npos;
             at = received.find("$GP", at + 1)) {
            if (received.find("\r\n", at) != std::string::npos) ++count;
        }
        return count;
    }
    // The track request, and the switch as the driver makes it.
    void RequestTrack() {
        ASSERT_TRUE(link.Write(mlrCommands[cmdReqTrack])) << link.ErrorText().toStdString();
        WaitFor([] { return false; }, modeSwitchDelay);
        ASSERT_TRUE(link.SetBaudRate(fastBaud)) << link.ErrorText().toStdString();
    }
    SerialLink link;
    std::string received;
    int deliveries = 0;
    std::vector<QString> lostReasons;
};

TEST_F(SerialLinkWin, MissingPortFailsWithTheSystemsReason) {
    EXPECT_FALSE(link.Open(QStringLiteral("COM199")));
    EXPECT_FALSE(link.IsOpen());
    EXPECT_FALSE(link.AccessDenied());
    EXPECT_FALSE(link.ErrorText().isEmpty());
    EXPECT_FALSE(link.ErrorText().endsWith(QLatin1Char('.'))) << link.ErrorText().toStdString();
    EXPECT_FALSE(link.Write("x"));
    EXPECT_FALSE(link.SetBaudRate(slowBaud));
}

TEST_F(SerialLinkWin, ReceivesTheTimeSentences) {
    if (test::MappedPorts().live.empty()) GTEST_SKIP() << "no --port given";
    ASSERT_TRUE(link.Open(PortName(test::MappedPorts().live))) << link.ErrorText().toStdString();
    EXPECT_TRUE(link.IsOpen());
    EXPECT_TRUE(WaitFor([&] { return WholeSentences() >= 2; }, 10s)) << received;
    link.Close();
    EXPECT_FALSE(link.IsOpen());
}

// Handed on as they come and gathered as the downloader does: the packets
// arrive whole, in order, with good sums, after the switch to the fast
// speed.
TEST_F(SerialLinkWin, ReadsTheTrackAfterTheSwitch) {
    if (test::MappedPorts().live.empty()) GTEST_SKIP() << "no --port given";
    for (const auto gathering : {0ms, 250ms}) {
        SCOPED_TRACE(gathering.count());
        link.SetReceiveGathering(gathering);
        link.SetBaudRate(slowBaud);  // kept for the Open
        ASSERT_TRUE(link.Open(PortName(test::MappedPorts().live))) << link.ErrorText().toStdString();
        received.clear();
        deliveries = 0;
        RequestTrack();
        TMlrPacket packet;
        std::size_t decoded = 0;
        bool started = false;
        int points = 0;
        std::vector<std::string> errors;
        EXPECT_TRUE(WaitFor(
            [&] {
                for (; decoded < received.size(); ++decoded) {
                    if (!MlrPutChar(packet, static_cast<std::uint8_t>(received[decoded]))) continue;
                    if (packet.kind == PacketKind::pkTRKSTART) started = true;
                    if (packet.kind == PacketKind::pkTRK) ++points;
                    if (packet.kind == PacketKind::pkERROR) {
                        errors.push_back(packet.Message() + (" at byte " + std::to_string(decoded)));
                    }
                }
                return started && points >= 2000;
            },
            20s));
        EXPECT_TRUE(started);
        EXPECT_GE(points, 2000);
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_GE(deliveries, 1);
        // The logger stops streaming at any command; what it sent before
        // is read away, so that the next run starts on a quiet line.
        ASSERT_TRUE(link.SetBaudRate(slowBaud));
        ASSERT_TRUE(link.Write(mlrCommands[cmdCancel]));
        std::size_t seen = 0;
        EXPECT_TRUE(WaitFor(
            [&] {
                seen = received.size();
                WaitFor([] { return false; }, 400ms);
                return received.size() == seen;
            },
            20s));
        link.Close();
    }
    EXPECT_TRUE(lostReasons.empty());
}

TEST_F(SerialLinkWin, ClosedPortRefusesWritesAndSpeeds) {
    if (test::MappedPorts().live.empty()) GTEST_SKIP() << "no --port given";
    EXPECT_FALSE(link.Write("never opened"));
    ASSERT_TRUE(link.Open(PortName(test::MappedPorts().live)));
    link.Close();
    EXPECT_FALSE(link.Write(mlrCommands[cmdCancel]));
    EXPECT_FALSE(link.SetBaudRate(slowBaud));
    EXPECT_FALSE(link.ErrorText().isEmpty());
    // Closed with a read pending: its end is no loss.
    WaitFor([] { return false; }, 200ms);
    EXPECT_TRUE(lostReasons.empty());
}

// The logger is unplugged during its track: the link closes the port and
// says so once, with the system's reason; the operator can open a port
// again at once.
TEST_F(SerialLinkWin, UnpluggedLoggerIsReportedOnceAsTheLostPort) {
    if (test::MappedPorts().unplug.empty()) GTEST_SKIP() << "no --unplug-port given";
    ASSERT_TRUE(link.Open(PortName(test::MappedPorts().unplug))) << link.ErrorText().toStdString();
    RequestTrack();
    ASSERT_TRUE(WaitFor([&] { return !lostReasons.empty(); }, 20s))
        << "the loss of the device was not reported";
    EXPECT_GT(received.size(), 0u);
    EXPECT_FALSE(link.IsOpen());
    EXPECT_FALSE(lostReasons.front().isEmpty());
    EXPECT_EQ(link.ErrorText(), lostReasons.front());
    std::printf("lost port reported as: %s\n", lostReasons.front().toStdString().c_str());
    EXPECT_FALSE(link.Write("x"));
    WaitFor([] { return false; }, 200ms);
    EXPECT_EQ(lostReasons.size(), 1u);

    if (test::MappedPorts().live.empty()) return;
    received.clear();
    ASSERT_TRUE(link.Open(PortName(test::MappedPorts().live))) << link.ErrorText().toStdString();
    EXPECT_TRUE(WaitFor([&] { return WholeSentences() >= 1; }, 10s));
    EXPECT_EQ(lostReasons.size(), 1u);
}

// The window's port list is the system's: Wine lists the ports it maps.
TEST(PortNamesWin, TheSystemsPortsAndTheDefault) {
    EXPECT_EQ(DefaultPortName(QStringLiteral("COM12")), QStringLiteral("COM12"));
    const QStringList names = AvailablePortNames();
    if (names.isEmpty()) {
        EXPECT_EQ(DefaultPortName(QString()), QStringLiteral("COM3"));
    } else {
        // No USB adapter under Wine: the first port listed.
        EXPECT_EQ(DefaultPortName(QString()), names.front());
    }
    for (const std::wstring& port : {test::MappedPorts().live, test::MappedPorts().unplug}) {
        if (port.empty()) continue;
        EXPECT_TRUE(names.contains(PortName(port))) << names.join(QLatin1Char(' ')).toStdString();
    }
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    quorvel::test::ReadPortArguments(argc, argv);
    return RUN_ALL_TESTS();
}
