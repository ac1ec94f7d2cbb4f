// The downloader's switch to fast mode on a real pseudo-terminal: the
// transfer request goes out whole at 4800 baud, and the line changes speed
// only once the switch delay has run, never with the request.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "e2e_fixture.h"
#include "link/commands.h"
#include "sim/encode.h"

using namespace std::chrono_literals;
using namespace quorvel::test;

namespace {

// The speed the downloader set on its end of the line; a pseudo-terminal's
// master reports the settings of the terminal it drives.
speed_t LineSpeed(int master) {
    termios t{};
    if (::tcgetattr(master, &t) != 0) return B0;
    return ::cfgetospeed(&t);
}

class ModeSwitchE2E : public DownloadE2E {};

TEST_F(ModeSwitchE2E, TheRequestGoesOutAt4800AndTheSpeedChangesOnlyLater) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    fs::create_symlink(::ptsname(master), dir_ / "port");
    Child dl({QUORVEL_DOWNLOAD, "--port", (dir_ / "port").string(), "--data", (dir_ / "data").string(),
              "--timeout-s", "20"},
             dir_ / "dl.out", dir_ / "dl.err");

    // Plays the logger up to the first transfer request: time sentences until
    // the downloader asks who it is, then the answer.
    std::string line;
    bool identified = false;
    bool requested = false;
    const auto until = std::chrono::steady_clock::now() + 15s;
    auto nextTime = std::chrono::steady_clock::now();
    while (!requested && std::chrono::steady_clock::now() < until) {
        if (!identified && std::chrono::steady_clock::now() >= nextTime) {
            const std::string zda = quorvel::sim::ZdaSentence(std::time(nullptr));
            ASSERT_EQ(::write(master, zda.data(), zda.size()), static_cast<ssize_t>(zda.size()));
            nextTime += 200ms;
        }
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char c;
        while (::read(master, &c, 1) == 1) {
            line += c;
            if (c != '\n') continue;
            if (line == quorvel::mlrCommands[quorvel::cmdReqId]) {
                const std::string id = quorvel::sim::IdentSentence({});
                ASSERT_EQ(::write(master, id.data(), id.size()), static_cast<ssize_t>(id.size()));
                identified = true;
            } else if (line == quorvel::mlrCommands[quorvel::cmdReqWayPoints]) {
                // The whole request has left the downloader: its line must
                // still be at the command speed.
                EXPECT_EQ(LineSpeed(master), B4800);
                requested = true;
                break;
            }
            line.clear();
        }
    }
    ASSERT_TRUE(requested) << ReadFile(dir_ / "dl.err");
    // The switch does come.
    bool fast = false;
    for (int i = 0; i < 250 && !fast; ++i) {
        fast = LineSpeed(master) == B38400;
        if (!fast) std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(fast);
    dl.Stop();
    ::close(master);
}

}  // namespace
