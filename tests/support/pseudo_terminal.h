#pragma once
// Both ends of a pseudo-terminal, raw, for the tests of what opens a serial
// port. The test holds the master side, where a logger would be; the slave
// stays open here as well, so that the master keeps working (and does not
// read EIO) while the port under test opens and closes its side.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QString>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "support/event_loop.h"

namespace quorvel::test {

class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        char name[128];
        if (::ptsname_r(master_, name, sizeof name) != 0) return;
        path_ = QString::fromLocal8Bit(name);
        slave_ = ::open(name, O_RDWR | O_NOCTTY);
        if (slave_ < 0) return;
        termios raw{};
        ::tcgetattr(slave_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal() {
        CloseSlave();
        Hangup();
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool Valid() const { return master_ >= 0 && slave_ >= 0; }
    // The device the port under test opens.
    const QString& Path() const { return path_; }

    // The logger's end goes away, as an unplugged adapter does.
    void Hangup() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }
    void CloseSlave() {
        if (slave_ >= 0) ::close(slave_);
        slave_ = -1;
    }

    speed_t OutputSpeed() const {
        termios settings{};
        ::tcgetattr(master_, &settings);
        return ::cfgetospeed(&settings);
    }
    bool Send(std::string_view bytes) const {
        return ::write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    // What the port wrote, up to count bytes, with the event loop running.
    std::string Receive(std::size_t count,
                        std::chrono::milliseconds limit = std::chrono::milliseconds(2000)) const {
        std::string got;
        WaitFor(
            [&] {
                char buffer[4096];
                ssize_t n = 0;
                while ((n = ::read(master_, buffer, sizeof buffer)) > 0)
                    got.append(buffer, static_cast<std::size_t>(n));
                return got.size() >= count;
            },
            limit);
        return got;
    }
    // What the port wrote until it holds text, or all it wrote within limit.
    std::string ReceiveUntil(std::string_view text, std::chrono::milliseconds limit) const {
        std::string got;
        WaitFor(
            [&] {
                char buffer[4096];
                ssize_t n = 0;
                while ((n = ::read(master_, buffer, sizeof buffer)) > 0)
                    got.append(buffer, static_cast<std::size_t>(n));
                return got.find(text) != std::string::npos;
            },
            limit);
        return got;
    }

    // Up to count bytes, without running the event loop.
    std::string ReceiveWithoutEvents(std::size_t count) const {
        std::string got;
        for (int tries = 0; tries < 50 && got.size() < count; ++tries) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0) got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

}  // namespace quorvel::test
