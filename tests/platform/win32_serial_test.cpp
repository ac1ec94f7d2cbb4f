// The Win32 serial line against the simulated logger, through COM ports that
// Wine maps onto the simulator's pseudo-terminals (wine_ports.h). Without
// them only the tests that need no logger run.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "download/driver.h"
#include "download/interfaces.h"
#include "link/commands.h"
#include "link/mlr.h"
#include "link/nmea.h"
#include "platform/win32ports.h"
#include "platform/win32serial.h"
#include "wine_ports.h"

namespace quorvel::win32 {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::wstring& livePort = test::MappedPorts().live;
const std::wstring& unplugPort = test::MappedPorts().unplug;

// Reads until done(bytes) holds, the read fails or the limit passes: the
// error that ended it, if any. Each read waits on its event, as the
// program's event loop does; waited counts the reads that were still
// pending when they had been started.
template <typename Done>
std::error_code ReadUntil(SerialLine& line, Done done, std::chrono::milliseconds limit = 20s,
                          int* waited = nullptr) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (const std::error_code error = line.StartRead()) return error;
        if (waited != nullptr &&
            ::WaitForSingleObject(static_cast<HANDLE>(line.ReadEvent()), 0) == WAIT_TIMEOUT) {
            ++*waited;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (::WaitForSingleObject(static_cast<HANDLE>(line.ReadEvent()),
                                  static_cast<DWORD>(std::max<long long>(left.count(), 0))) !=
            WAIT_OBJECT_0) {
            break;
        }
        const SerialLine::ReadResult result = line.FinishRead();
        if (result.error) return result.error;
        if (done(result.bytes)) return {};
    }
    return std::make_error_code(std::errc::timed_out);
}

// After the track request the driver waits before it switches, so that the
// logger has read the request at the speed it was sent at.
void SwitchToFastMode(SerialLine& line) {
    ::Sleep(static_cast<DWORD>(modeSwitchDelay.count()));
    ASSERT_FALSE(line.SetBaudRate(fastBaud));
}

TEST(SerialDevicePath, NamesBecomeDevicePaths) {
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L"COM5", L"\\\\.\\COM5"},
        {L"com12", L"\\\\.\\com12"},
        {L"\\\\.\\COM12", L"\\\\.\\COM12"},
    };
    for (const auto& [name, path] : cases) {
        EXPECT_EQ(SerialDevicePath(name), path);
    }
}

TEST(DeviceGone, TheCausesOfAPulledAdapter) {
    for (const DWORD code : {ERROR_OPERATION_ABORTED, ERROR_BAD_COMMAND, ERROR_ACCESS_DENIED,
                             ERROR_DEVICE_REMOVED, ERROR_GEN_FAILURE}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(DeviceGone({static_cast<int>(code), std::system_category()}));
    }
    EXPECT_FALSE(DeviceGone({ERROR_IO_PENDING, std::system_category()}));
    EXPECT_FALSE(DeviceGone({}));
    EXPECT_FALSE(DeviceGone(std::make_error_code(std::errc::timed_out)));
}

TEST(SerialLine, MissingPortFailsWithTheSystemsReason) {
    SerialLine line;
    const std::error_code error = line.Open(L"COM199", slowBaud);
    EXPECT_TRUE(error);
    EXPECT_EQ(error.category(), std::system_category());
    EXPECT_FALSE(error.message().empty());
    EXPECT_FALSE(line.IsOpen());
    EXPECT_TRUE(line.Write("x"));
    EXPECT_TRUE(line.SetBaudRate(fastBaud));
    EXPECT_TRUE(line.StartRead());
}

TEST(UsbSerialDevice, TheCommonAdaptersDriversAreKnown) {
    const std::pair<std::wstring_view, bool> cases[] = {
        {L"\\Device\\USBSER000", true},    {L"\\Device\\VCP0", true},
        {L"\\Device\\Silabser0", true},    {L"\\Device\\ProlificSerial3", true},
        {L"\\Device\\FTDIBUS_COM7", true}, {L"\\Device\\USBPDO-7", true},
        {L"\\Device\\usbser001", true},    {L"\\Device\\Serial0", false},
        {L"\\Device\\BthModem0", false},   {L"", false},
    };
    for (const auto& [device, usb] : cases) {
        EXPECT_EQ(UsbSerialDevice(device), usb) << std::string(device.begin(), device.end());
    }
}

TEST(DefaultSerialPort, LastUsedThenUsbThenFirstThenCom3) {
    const std::vector<SerialPortEntry> mixed = {
        {L"\\Device\\Serial0", L"COM1"}, {L"\\Device\\VCP0", L"COM8"}, {L"\\Device\\USBSER000", L"COM9"}};
    const std::vector<SerialPortEntry> builtIn = {{L"\\Device\\Serial0", L"COM1"},
                                                  {L"\\Device\\Serial1", L"COM2"}};
    EXPECT_EQ(DefaultSerialPort(L"COM12", mixed), L"COM12");
    EXPECT_EQ(DefaultSerialPort(L"", mixed), L"COM8");
    EXPECT_EQ(DefaultSerialPort(L"", builtIn), L"COM1");
    EXPECT_EQ(DefaultSerialPort(L"", {}), L"COM3");
}

// The ports Wine was told of (wine_serial.sh) are in the system's table.
TEST(SystemSerialPorts, ListsTheMappedPorts) {
    if (livePort.empty()) GTEST_SKIP() << "no --port given";
    const std::vector<SerialPortEntry> ports = SystemSerialPorts();
    for (const std::wstring& wanted : {livePort, unplugPort}) {
        if (wanted.empty()) continue;
        EXPECT_TRUE(std::any_of(ports.begin(), ports.end(),
                                [&](const SerialPortEntry& port) { return port.name == wanted; }))
            << std::string(wanted.begin(), wanted.end()) << " not listed";
    }
    for (const SerialPortEntry& port : ports) EXPECT_FALSE(port.device.empty());
}

class LiveLogger : public ::testing::Test {
protected:
    void SetUp() override {
        if (livePort.empty()) GTEST_SKIP() << "no --port given";
        const std::error_code error = line.Open(livePort, slowBaud);
        ASSERT_FALSE(error) << error.message();
    }
    SerialLine line;
};

// The logger's time sentence comes once a second at 4800 baud; whole ones
// with good sums show speed and framing, and a pending read that ends when
// the next one comes shows the wait on the event.
TEST_F(LiveLogger, ReadsTheTimeSentencesAtTheSlowSpeed) {
    TNmeaPacket sentence;
    int good = 0;
    int waited = 0;
    const std::error_code error = ReadUntil(
        line,
        [&](std::span<const std::uint8_t> bytes) {
            for (const std::uint8_t byte : bytes) {
                if (NmeaPutChar(sentence, byte) && sentence.state == NmeaState::nsDONE &&
                    sentence.text.starts_with("$GP")) {
                    ++good;
                }
            }
            return good >= 2 && waited > 0;
        },
        20s, &waited);
    EXPECT_FALSE(error) << error.message();
    EXPECT_GE(good, 2);
    EXPECT_GT(waited, 0);
}

// The track request at 4800, then the switch to 38400 as the driver makes
// it: the logger streams its packets only to a line at the fast speed, so
// whole packets with good sums show that the command went out at the slow
// speed and the speed changed while a read was pending.
TEST_F(LiveLogger, RequestsTheTrackAndReadsItsPacketsAtTheFastSpeed) {
    ASSERT_FALSE(line.StartRead());
    ASSERT_FALSE(line.Write(mlrCommands[cmdReqTrack]));
    SwitchToFastMode(line);
    TMlrPacket packet;
    int points = 0;
    bool started = false;
    const std::error_code error = ReadUntil(line, [&](std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) {
            if (!MlrPutChar(packet, byte)) continue;
            EXPECT_NE(packet.kind, PacketKind::pkERROR) << packet.Message();
            if (packet.kind == PacketKind::pkTRKSTART) started = true;
            if (packet.kind == PacketKind::pkTRK) ++points;
        }
        return points >= 200;
    });
    EXPECT_FALSE(error) << error.message();
    EXPECT_TRUE(started);
    EXPECT_GE(points, 200);
    // Back to the sentences: the cancel command at the fast speed is what
    // the logger ignores, so stop the stream the way the driver does.
    ASSERT_FALSE(line.SetBaudRate(slowBaud));
    ASSERT_FALSE(line.Write(mlrCommands[cmdCancel]));
}

// Closing with a read pending cancels it; the port opens again at once.
TEST_F(LiveLogger, ClosesWithAReadPendingAndOpensAgain) {
    ASSERT_FALSE(line.StartRead());
    line.Close();
    EXPECT_FALSE(line.IsOpen());
    EXPECT_FALSE(line.ReadPending());
    const std::error_code error = line.Open(livePort, slowBaud);
    ASSERT_FALSE(error) << error.message();
    const std::error_code readError =
        ReadUntil(line, [](std::span<const std::uint8_t> bytes) { return !bytes.empty(); });
    EXPECT_FALSE(readError) << readError.message();
}

// The logger goes away in the middle of its track: the read fails with a
// cause that says so, and so does everything after it.
TEST(UnpluggedLogger, TheLostDeviceEndsTheRead) {
    if (unplugPort.empty()) GTEST_SKIP() << "no --unplug-port given";
    SerialLine line;
    const std::error_code opened = line.Open(unplugPort, slowBaud);
    ASSERT_FALSE(opened) << opened.message();
    ASSERT_FALSE(line.Write(mlrCommands[cmdReqTrack]));
    SwitchToFastMode(line);
    std::size_t received = 0;
    const std::error_code error = ReadUntil(line, [&](std::span<const std::uint8_t> bytes) {
        received += bytes.size();
        return false;
    });
    EXPECT_GT(received, 0u);
    ASSERT_TRUE(error);
    EXPECT_EQ(error.category(), std::system_category()) << error.message();
    EXPECT_TRUE(DeviceGone(error)) << error.value() << " " << error.message();
    std::printf("lost device: read failed with %d (%s)\n", error.value(), error.message().c_str());
    const std::error_code writeError = line.Write(mlrCommands[cmdCancel]);
    EXPECT_TRUE(writeError);
    std::printf("lost device: write failed with %d (%s)\n", writeError.value(), writeError.message().c_str());
    line.Close();
    EXPECT_FALSE(line.IsOpen());
}

}  // namespace
}  // namespace quorvel::win32

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    quorvel::test::ReadPortArguments(argc, argv);
    return RUN_ALL_TESTS();
}
