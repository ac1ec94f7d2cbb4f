// The serial link over a real pseudo-terminal: the test holds the master
// side, where a logger would be.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/event_loop.h"
#include "support/pseudo_terminal.h"

#include "platform/seriallink.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

using test::PseudoTerminal;
using test::WaitFor;

class SerialLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.Valid()) << "no pseudo-terminal";
        link.SetReceiveHandler([this](std::span<const std::uint8_t> bytes) {
            received.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            ++deliveries;
        });
        link.SetLostHandler([this](const QString& reason) { lostReasons.push_back(reason); });
    }
    PseudoTerminal pty;
    SerialLink link;
    std::string received;
    int deliveries = 0;
    std::vector<QString> lostReasons;
};

TEST_F(SerialLinkTest, OpensAPseudoTerminalAtTheSlowSpeed) {
    ASSERT_TRUE(link.Open(pty.Path())) << link.ErrorText().toStdString();
    EXPECT_TRUE(link.IsOpen());
    EXPECT_TRUE(link.ErrorText().isEmpty());
    EXPECT_EQ(pty.OutputSpeed(), speed_t{B4800});
    link.Close();
    EXPECT_FALSE(link.IsOpen());
}

TEST_F(SerialLinkTest, SpeedChangesReachTheLineAtOnce) {
    ASSERT_TRUE(link.Open(pty.Path()));
    const std::pair<int, speed_t> speeds[] = {{fastBaud, B38400}, {slowBaud, B4800}, {fastBaud, B38400}};
    for (const auto& [baud, speed] : speeds) {
        SCOPED_TRACE(baud);
        EXPECT_TRUE(link.SetBaudRate(baud));
        EXPECT_EQ(pty.OutputSpeed(), speed);
    }
}

// A port reopened mid-download goes on at the speed it was last given.
TEST_F(SerialLinkTest, SpeedSetWhileClosedIsKeptForTheNextOpen) {
    EXPECT_FALSE(link.SetBaudRate(fastBaud));
    ASSERT_TRUE(link.Open(pty.Path()));
    EXPECT_EQ(pty.OutputSpeed(), speed_t{B38400});
}

TEST_F(SerialLinkTest, WrittenBytesArriveAtTheLogger) {
    ASSERT_TRUE(link.Open(pty.Path()));
    const std::string command = "$PMLR,26,01,01,0339\r\n";
    ASSERT_TRUE(link.Write(command));
    const std::string binary("\x00\xff\x13\x11\r\n", 6);  // XON/XOFF bytes pass: no flow control
    ASSERT_TRUE(link.Write(binary));
    EXPECT_EQ(pty.Receive(command.size() + binary.size()), command + binary);
}

// A command is followed at once by a speed change (the cancel command
// before fast mode ends, the request before the switch): its bytes must have
// reached the system when Write returns, not wait for the event loop.
TEST_F(SerialLinkTest, WriteHandsTheBytesOnBeforeReturning) {
    ASSERT_TRUE(link.Open(pty.Path()));
    const std::string command = "$PMLR,24,82,00,00*\r\n";
    ASSERT_TRUE(link.Write(command));
    EXPECT_EQ(pty.ReceiveWithoutEvents(command.size()), command);
}

TEST_F(SerialLinkTest, ReceivedBytesReachTheHandlerInOrder) {
    ASSERT_TRUE(link.Open(pty.Path()));
    std::string sent;
    for (int i = 0; i < 50; ++i) {
        const std::string chunk = "$GPZDA,123456.00," + std::to_string(i) + ",07,2026,,*00\r\n";
        ASSERT_TRUE(pty.Send(chunk));
        sent += chunk;
    }
    std::string binary;
    for (int b = 0; b < 256; ++b) binary.push_back(static_cast<char>(b));
    ASSERT_TRUE(pty.Send(binary));
    sent += binary;
    ASSERT_TRUE(WaitFor([&] { return received.size() >= sent.size(); }));
    EXPECT_EQ(received, sent);
    EXPECT_GE(deliveries, 1);
}

// Gathering: a paced line's small blocks reach the handler in fewer, larger
// pieces, whole and in order; a byte that comes alone while the link is not
// listening is still handed on when the gathering ends.
TEST_F(SerialLinkTest, GatheredBytesArriveWholeAndInOrder) {
    link.SetReceiveGathering(100ms);
    ASSERT_TRUE(link.Open(pty.Path()));
    ASSERT_TRUE(link.SetBaudRate(fastBaud));
    std::string sent;
    for (int i = 0; i < 40; ++i) {
        const std::string block = "$GPZDA," + std::to_string(i) + "*00\r\n";
        ASSERT_TRUE(pty.Send(block));
        sent += block;
        WaitFor([] { return false; }, 10ms);
    }
    ASSERT_TRUE(WaitFor([&] { return received.size() >= sent.size(); }));
    EXPECT_EQ(received, sent);
    EXPECT_LT(deliveries, 20);

    // The link hands this on and then stops listening; the lone byte after
    // it stays in QSerialPort's buffer with nothing more on the line.
    ASSERT_TRUE(pty.Send("$GPZDA*00\r\n"));
    sent += "$GPZDA*00\r\n";
    ASSERT_TRUE(WaitFor([&] { return received.size() >= sent.size(); }));
    ASSERT_TRUE(pty.Send("!"));
    sent += "!";
    ASSERT_TRUE(WaitFor([&] { return received.size() >= sent.size(); }));
    EXPECT_EQ(received, sent);
}

// Below the speed gathering starts from, the logger's sentences and answers
// are handed on as they come.
TEST_F(SerialLinkTest, SlowLineIsNotGathered) {
    link.SetReceiveGathering(2000ms);
    ASSERT_TRUE(link.Open(pty.Path()));  // 4800 baud
    std::string sent;
    for (int i = 0; i < 3; ++i) {
        const std::string sentence = "$GPZDA," + std::to_string(i) + "*00\r\n";
        ASSERT_TRUE(pty.Send(sentence));
        sent += sentence;
        ASSERT_TRUE(WaitFor([&] { return received == sent; }, 1000ms)) << i;
    }
}

// More bytes in one pause than the line's speed allows: not a paced line,
// so the link reads on at once instead of pausing again.
TEST_F(SerialLinkTest, LineFasterThanItsSpeedIsNotPaused) {
    link.SetReceiveGathering(2000ms, slowBaud);
    ASSERT_TRUE(link.Open(pty.Path()));  // 4800 baud: 960 bytes in 2 s
    ASSERT_TRUE(pty.Send("$"));
    ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }));
    const std::string heap(3000, 'x');
    ASSERT_TRUE(pty.Send(heap));
    ASSERT_TRUE(WaitFor([&] { return received.size() == 1 + heap.size(); }, 5000ms));
    const std::string sentence = "$GPZDA*00\r\n";
    ASSERT_TRUE(pty.Send(sentence));
    EXPECT_TRUE(WaitFor([&] { return received == "$" + heap + sentence; }, 1000ms)) << "paused again";
}

TEST_F(SerialLinkTest, MissingDeviceFailsWithTheSystemsReason) {
    EXPECT_FALSE(link.Open(QStringLiteral("/dev/quorvel-no-such-port")));
    EXPECT_FALSE(link.IsOpen());
    EXPECT_FALSE(link.ErrorText().isEmpty());
    // A failed open leaves a closed link that can still open another port.
    EXPECT_TRUE(link.Open(pty.Path())) << link.ErrorText().toStdString();
}

TEST_F(SerialLinkTest, OpeningAnotherPortClosesTheFirst) {
    PseudoTerminal other;
    ASSERT_TRUE(other.Valid());
    ASSERT_TRUE(link.Open(pty.Path()));
    ASSERT_TRUE(link.Open(other.Path()));
    EXPECT_EQ(link.PortName(), other.Path());
    ASSERT_TRUE(link.Write("x"));
    EXPECT_EQ(other.Receive(1), "x");
    EXPECT_EQ(pty.Receive(1, 100ms), "");
}

TEST_F(SerialLinkTest, ClosedPortRefusesWritesAndSpeeds) {
    EXPECT_FALSE(link.Write("never opened"));
    ASSERT_TRUE(link.Open(pty.Path()));
    link.Close();
    EXPECT_FALSE(link.Write("$PMLR,24,82,00,00*\r\n"));
    EXPECT_FALSE(link.SetBaudRate(slowBaud));
    EXPECT_FALSE(link.ErrorText().isEmpty());
    EXPECT_EQ(pty.Receive(1, 100ms), "");
}

// On a pseudo-terminal QSerialPort does not report the other end closing as
// a lost resource: the line hangs up, stays readable and every read gives
// nothing, which it reports as a read error again and again. The link must
// still notice, close the port once and say so.
TEST(SerialLinkUnplug, ClosingTheLoggerSideIsNoticedOnce) {
    for (const bool slaveKeptOpen : {true, false}) {
        SCOPED_TRACE(slaveKeptOpen ? "slave kept open" : "slave closed");
        PseudoTerminal pty;
        ASSERT_TRUE(pty.Valid());
        SerialLink link;
        std::vector<QString> lost;
        link.SetLostHandler([&](const QString& reason) { lost.push_back(reason); });
        ASSERT_TRUE(link.Open(pty.Path()));
        if (!slaveKeptOpen) pty.CloseSlave();
        pty.Hangup();
        ASSERT_TRUE(WaitFor([&] { return !lost.empty(); })) << "the loss of the device was not reported";
        EXPECT_FALSE(link.IsOpen());
        EXPECT_FALSE(lost.front().isEmpty());
        EXPECT_EQ(link.ErrorText(), lost.front());
        EXPECT_FALSE(link.Write("x"));
        WaitFor([] { return false; }, 100ms);
        EXPECT_EQ(lost.size(), 1u);
    }
}

TEST_F(SerialLinkTest, DeliberateCloseIsNotALoss) {
    ASSERT_TRUE(link.Open(pty.Path()));
    link.Close();
    pty.Hangup();
    WaitFor([] { return false; }, 100ms);
    EXPECT_TRUE(lostReasons.empty());
}

// The operator picks the port again after an unplug.
TEST_F(SerialLinkTest, OpensAgainAfterTheDeviceWasLost) {
    {
        PseudoTerminal gone;
        ASSERT_TRUE(gone.Valid());
        ASSERT_TRUE(link.Open(gone.Path()));
        gone.Hangup();
        ASSERT_TRUE(WaitFor([&] { return !lostReasons.empty(); }));
    }
    ASSERT_TRUE(link.Open(pty.Path())) << link.ErrorText().toStdString();
    ASSERT_TRUE(pty.Send("$GPZDA\r\n"));
    ASSERT_TRUE(WaitFor([&] { return received == "$GPZDA\r\n"; }));
    ASSERT_TRUE(link.Write("ok"));
    EXPECT_EQ(pty.Receive(2), "ok");
    EXPECT_EQ(lostReasons.size(), 1u);
}

}  // namespace
}  // namespace quorvel
