/*
 * Opens and closes the pseudo-terminal that stands in for the logger's serial port, and inspects
 * it from the simulator's side. Both ends stay open here: the master carries the simulator's
 * bytes, and the slave lets it see or discard what the tool has not read yet.
 */
#include "sim/pty.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorvel::sim {

namespace {

// Reads errno, so call it before close() can overwrite it.
std::string Failed(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

// Fills pty only on success and does not close descriptors it already holds.
bool OpenPty(PtyPair& pty, std::string& error) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        error = Failed("posix_openpt");
        return false;
    }
    if (grantpt(master) != 0 || unlockpt(master) != 0) {
        error = Failed("grantpt/unlockpt");
        close(master);
        return false;
    }
    const char* name = ptsname(master);
    if (name == nullptr) {
        error = Failed("ptsname");
        close(master);
        return false;
    }
    // Copied because ptsname may reuse its static buffer.
    std::string path = name;
    // Held open because on Linux reads from the master fail with EIO while nobody has the slave
    // open.
    const int slave = open(path.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0) {
        error = Failed("open slave");
        close(master);
        return false;
    }
    // Raw: with the default line discipline the slave would echo our own
    // output back to us and translate CR and LF.
    termios t{};
    if (tcgetattr(slave, &t) == 0) {
        cfmakeraw(&t);
        cfsetispeed(&t, B4800);
        cfsetospeed(&t, B4800);
        t.c_cflag |= CLOCAL | CREAD;
        tcsetattr(slave, TCSANOW, &t);
    }
    const int flags = fcntl(master, F_GETFL);
    fcntl(master, F_SETFL, flags | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    pty.master = master;
    pty.slave = slave;
    pty.slavePath = std::move(path);
    return true;
}

void ClosePty(PtyPair& pty) noexcept {
    if (pty.master >= 0) close(pty.master);
    if (pty.slave >= 0) close(pty.slave);
    pty.master = -1;
    pty.slave = -1;
}

// The speed constants are codes, not necessarily baud numbers, hence the table. Returns 0 for an
// unlisted speed or a failed query.
unsigned LineSpeed(int fd) noexcept {
    termios t{};
    if (fd < 0 || tcgetattr(fd, &t) != 0) return 0;
    switch (cfgetospeed(&t)) {
    case B300:
        return 300;
    case B600:
        return 600;
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    case B230400:
        return 230400;
    default:
        return 0;
    }
}

int PendingForTool(const PtyPair& pty) noexcept {
    int n = 0;
    if (pty.slave < 0 || ioctl(pty.slave, FIONREAD, &n) != 0) return 0;
    return n;
}

// The slave's input queue holds what was written to the master.
void DropPendingForTool(const PtyPair& pty) noexcept {
    if (pty.slave >= 0) tcflush(pty.slave, TCIFLUSH);
}

}  // namespace quorvel::sim
