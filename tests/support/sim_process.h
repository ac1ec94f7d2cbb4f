#pragma once
// The test's side of quorvel-sim: the child process, and the tool's end of
// the pseudo-terminal at real line settings.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/commands.h"
#include "link/nmea.h"
#include "support/receive.h"

extern char** environ;

namespace quorvel::test {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class SimProcess {
public:
    SimProcess() = default;
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;
    ~SimProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
        if (ownStatus_) {
            std::error_code ignored;
            std::filesystem::remove(status_, ignored);
        }
    }

    // Starts the simulator and reads the device path it prints; its status
    // lines go to statusFile when one is named, else to a file of its own
    // that Said reads.
    bool Start(const std::vector<std::string>& options, std::string statusFile = {}) {
        if (statusFile.empty()) {
            static int started = 0;
            statusFile =
                (std::filesystem::temp_directory_path() /
                 ("quorvel-sim-" + std::to_string(getpid()) + "-" + std::to_string(++started) + ".status"))
                    .string();
            ownStatus_ = true;
        }
        status_ = statusFile;
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        if (!statusFile.empty()) {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, statusFile.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        std::vector<std::string> args{QUORVEL_SIM};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        out_ = pipeFds[0];
        if (rc != 0) {
            pid_ = -1;
            return false;
        }
        return ReadLine(path, 5s);
    }

    // The exit status, once the process has ended within limit.
    std::optional<int> WaitExit(std::chrono::milliseconds limit) {
        const auto until = Clock::now() + limit;
        while (pid_ > 0) {
            int status = 0;
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (Clock::now() >= until) return std::nullopt;
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

    void Signal(int sig) const {
        if (pid_ > 0) kill(pid_, sig);
    }

    // How many of its status lines so far hold text.
    std::size_t Said(const std::string& text) const {
        std::ifstream in(status_, std::ios::binary);
        std::size_t count = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.find(text) != std::string::npos) ++count;
        }
        return count;
    }
    // Waits until count of its status lines hold text, up to limit.
    bool WaitUntilSaid(const std::string& text, std::size_t count, std::chrono::milliseconds limit) const {
        const auto until = Clock::now() + limit;
        while (Said(text) < count) {
            if (Clock::now() >= until) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    std::string path;

private:
    bool ReadLine(std::string& line, std::chrono::milliseconds limit) {
        const auto until = Clock::now() + limit;
        line.clear();
        while (Clock::now() < until) {
            pollfd fd{out_, POLLIN, 0};
            if (poll(&fd, 1, 50) <= 0) continue;
            char c;
            if (read(out_, &c, 1) != 1) return false;
            if (c == '\n') return !line.empty();
            line += c;
        }
        return false;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::filesystem::path status_;
    bool ownStatus_ = false;
};

// The tool's side of the line.
class Port {
public:
    explicit Port(const std::string& path) {
        fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd_ >= 0) SetSpeed(B4800);
    }
    ~Port() {
        if (fd_ >= 0) close(fd_);
    }
    bool Ok() const { return fd_ >= 0; }

    void SetSpeed(speed_t speed) {
        termios t{};
        tcgetattr(fd_, &t);
        cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        cfsetispeed(&t, speed);
        cfsetospeed(&t, speed);
        tcsetattr(fd_, TCSANOW, &t);
    }

    // Commands always go out at 4800, as the tool sends them.
    void Send(std::string_view command) {
        SetSpeed(B4800);
        SendAsIs(command);
    }
    void SendAsIs(std::string_view command) {
        ASSERT_EQ(write(fd_, command.data(), command.size()), static_cast<ssize_t>(command.size()));
    }

    enum class End { done, hangup, timeout };
    // Hands each received byte to onByte until it answers true, the other
    // side goes away, or the time runs out.
    End ReadUntil(const std::function<bool(std::uint8_t)>& onByte, std::chrono::milliseconds limit) {
        const auto until = Clock::now() + limit;
        std::uint8_t buf[4096];
        while (Clock::now() < until) {
            pollfd fd{fd_, POLLIN, 0};
            if (poll(&fd, 1, 20) <= 0) continue;
            const ssize_t n = read(fd_, buf, sizeof buf);
            if (n < 0 && errno == EAGAIN) continue;
            if (n <= 0) return End::hangup;
            for (ssize_t i = 0; i < n; ++i) {
                if (onByte(buf[i])) return End::done;
            }
        }
        return End::timeout;
    }

    // Waits for a good sentence with this address (and first field, if given).
    bool Expect(const std::string& address, const std::string& field1, std::chrono::milliseconds limit,
                TNmeaPacket* got = nullptr) {
        TNmeaPacket rx;
        const End end = ReadUntil(
            [&](std::uint8_t b) {
                return NmeaPutChar(rx, b) && rx.state == NmeaState::nsDONE && rx.address == address &&
                       (field1.empty() || rx.Field(1) == field1);
            },
            limit);
        if (got != nullptr) *got = rx;
        return end == End::done;
    }

    // A transfer as the tool runs it: request at 4800, switch to 38400 once
    // the logger has the request (it reads a command at the speed the line
    // has when the command arrives), packets until the end marker, then
    // cancel.
    PacketReport Transfer(const SimProcess& sim, std::size_t request, bool switchSpeed, End& end,
                          std::chrono::milliseconds limit = 10s) {
        const std::string heard = request == cmdReqTrack ? "track requested" : "pilot events requested";
        const std::size_t before = sim.Said(heard);
        Send(mlrCommands[request]);
        EXPECT_TRUE(sim.WaitUntilSaid(heard, before + 1, 3s)) << "the logger never heard the request";
        if (switchSpeed) SetSpeed(B38400);
        PacketCollector rx;
        end = ReadUntil([&](std::uint8_t b) { return rx.Feed(b); }, limit);
        if (end == End::done) Send(mlrCommands[cmdCancel]);
        return rx.Report();
    }

private:
    int fd_ = -1;
};

}  // namespace quorvel::test
