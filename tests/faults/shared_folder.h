/*
 * Builds the chosen file system inside a work folder from external programs and hands a test two
 * paths, one per station, to the same data. The constructor picks one setup by Kind; its steps
 * record what they mounted, attached or started in members as they go. A missing tool or failed
 * command ends the setup early with a reason and leaves the paths empty, so the test can skip
 * instead of fail. The destructor works from the same members, so a setup that stopped halfway is
 * taken down too, in the reverse of the order it was built.
 */
#pragma once
// One data folder shared by two stations on a real file system, set up and
// taken down by a test: the local disk; an exFAT image through FUSE on a
// loop device, as a USB stick (names in UTF-8 only, no hard links); and one
// folder mounted twice over SFTP from an sshd started on 127.0.0.1, as two
// PCs on a network share, each with its own caches.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/files.h"

namespace quorvel::test {

namespace shared_folder_detail {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
}  // namespace shared_folder_detail

using namespace shared_folder_detail;

// Only SftpShare gives the stations two different paths; with the other two kinds pcA and pcB are
// equal.
enum class Kind { LocalDisk, ExfatStick, SftpShare };

// The names end up in folder names and in GoogleTest parameter names, which take only letters,
// digits and underscores.
inline std::string KindName(Kind kind) {
    switch (kind) {
    case Kind::LocalDisk:
        return "LocalDisk";
    case Kind::ExfatStick:
        return "ExfatStick";
    case Kind::SftpShare:
        return "SftpShare";
    }
    return {};
}

// The order of candidates outranks the order of folders: with fusermount3 in /bin and fusermount
// in /usr/sbin, the first is returned. The sbin folders are searched by name because an ordinary
// user's PATH often lacks them.
inline std::optional<fs::path> Program(const std::vector<std::string>& candidates) {
    for (const std::string& name : candidates) {
        for (const char* dir : {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}) {
            const fs::path p = fs::path(dir) / name;
            if (::access(p.c_str(), X_OK) == 0) return p;
        }
    }
    return std::nullopt;
}

// Runs a command to its end; its output goes to log. The exit code, -1 when
// it had to be stopped.
inline int Command(const std::vector<std::string>& argv, const fs::path& log,
                   std::chrono::seconds limit = 30s) {
    // Error output gets its own file, so for mkfs.log the reason of a failure is read from
    // mkfs.log.err.
    Child child(argv, log, log.string() + ".err");
    return child.Wait(limit);
}

// A blank follows the last argument as well, so a caller can append its next word directly.
inline std::string Joined(const std::vector<std::string>& argv) {
    std::string text;
    for (const auto& a : argv) text += a + " ";
    return text;
}

// A loopback port that nothing listens on now.
inline int FreePort() {
    // The port in address stays 0, which makes bind choose a free one; getsockname then tells
    // which. The socket is closed before the return so that sshd can bind the number itself.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

// Makes a real connection and drops it without sending anything, so true means that a server is
// already listening.
inline bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// The two stations' views of the one shared data folder, set up and taken
// down by the test. Empty pcA: the file system is not available here, and
// skipReason says why.
class SharedFolder {
public:
    SharedFolder(Kind kind, const fs::path& work) : work_(work) {
        switch (kind) {
        case Kind::LocalDisk:
            pcA = pcB = work / "data";
            fs::create_directories(pcA);
            break;
        case Kind::ExfatStick:
            MountExfat();
            break;
        case Kind::SftpShare:
            MountSftp();
            break;
        }
    }
    ~SharedFolder() {
        // Mounts go first, while the sshd and the loop device behind them are still there; an SFTP
        // mount whose server has gone can hang.
        for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) {
            if (Command({fusermount_, "-u", it->string()}, work_ / "umount.log") != 0) {
                // A mount that is still busy refuses the plain unmount; the lazy one detaches it
                // from the tree at once.
                Command({"/bin/umount", "-l", it->string()}, work_ / "umount.log");
            }
        }
        sshd_.reset();
        if (!loop_.empty()) Command({losetup_, "-d", loop_}, work_ / "losetup.log");
    }

    fs::path pcA;
    fs::path pcB;
    std::string skipReason;

private:
    // Opens the device instead of looking for its name, since the node can exist where its use is
    // not permitted. It also sets fusermount_, which the destructor needs, so it has to run before
    // anything is mounted.
    bool FuseAvailable() {
        const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            skipReason = "no FUSE here (/dev/fuse: " + std::string(std::strerror(errno)) + ")";
            return false;
        }
        ::close(fd);
        const auto unmount = Program({"fusermount3", "fusermount"});
        if (!unmount) {
            skipReason = "fusermount3 is not installed (scripts/deps installs fuse3)";
            return false;
        }
        fusermount_ = unmount->string();
        return true;
    }

    void MountExfat() {
        if (!FuseAvailable()) return;
        const auto mkfs = Program({"mkfs.exfat"});
        const auto mount = Program({"mount.exfat-fuse"});
        const auto losetup = Program({"losetup"});
        if (!mkfs || !mount || !losetup) {
            skipReason = "exFAT tools missing (scripts/deps installs exfatprogs and exfat-fuse)";
            return;
        }
        losetup_ = losetup->string();
        const fs::path image = work_ / "stick.img";
        {
            std::ofstream(image, std::ios::binary).close();
            // resize_file needs an existing file, hence the empty one first; it then grows to
            // 67108864 bytes.
            fs::resize_file(image, 64 * 1024 * 1024);
        }
        if (Command({mkfs->string(), image.string()}, work_ / "mkfs.log") != 0) {
            skipReason = "mkfs.exfat failed: " + ReadFile(work_ / "mkfs.log.err");
            return;
        }
        // With --show, losetup prints the device it picked, so the log file doubles as the way its
        // name comes back.
        if (Command({losetup_, "-f", "--show", image.string()}, work_ / "losetup.log") != 0) {
            skipReason = "no loop device here (losetup: " + ReadFile(work_ / "losetup.log.err") + ")";
            return;
        }
        loop_ = ReadFile(work_ / "losetup.log");
        // Cuts the line end: in "/dev/loop3\n" the last kept character is at 9, so erasing starts
        // at 10. Output of blanks alone gives npos + 1, which is 0, and empties the name.
        loop_.erase(loop_.find_last_not_of("\n ") + 1);
        const fs::path point = work_ / "stick";
        fs::create_directories(point);
        if (Command({mount->string(), loop_, point.string()}, work_ / "mount.log") != 0) {
            skipReason = "mount.exfat-fuse failed: " + ReadFile(work_ / "mount.log.err");
            return;
        }
        mounts_.push_back(point);
        // The data folder is made after the mount; made earlier, it would lie hidden beneath it.
        pcA = pcB = point / "data";
        fs::create_directories(pcA);
    }

    void MountSftp() {
        if (!FuseAvailable()) return;
        const auto sshd = Program({"sshd"});
        const auto keygen = Program({"ssh-keygen"});
        const auto sshfs = Program({"sshfs"});
        if (!sshd || !keygen || !sshfs) {
            skipReason = "sshd, ssh-keygen or sshfs missing (scripts/deps installs openssh-server and sshfs)";
            return;
        }
        const fs::path keys = work_ / "ssh";
        fs::create_directories(keys);
        fs::permissions(keys, fs::perms::owner_all);
        for (const char* key : {"host_key", "user_key"}) {
            // ssh-keygen asks before replacing a key, so work has to be a fresh folder.
            if (Command({keygen->string(), "-q", "-t", "ed25519", "-N", "", "-f", (keys / key).string()},
                        work_ / "keygen.log") != 0) {
                skipReason = "ssh-keygen failed: " + ReadFile(work_ / "keygen.log.err");
                return;
            }
        }
        fs::copy_file(keys / "user_key.pub", keys / "authorized_keys");
        const int port = FreePort();
        // The login is the account running the test, because an sshd without root rights can only
        // serve its own user.
        const passwd* user = ::getpwuid(::geteuid());
        if (port <= 0 || user == nullptr) {
            skipReason = "no free loopback port or no user name";
            return;
        }
        // StrictModes is off because sshd would otherwise reject an authorized_keys file below a
        // folder others can write to, such as a temporary one. internal-sftp spares looking for a
        // separate server program.
        std::ofstream(keys / "sshd_config")
            << "Port " << port << "\nListenAddress 127.0.0.1\n"
            << "HostKey " << (keys / "host_key").string() << "\n"
            << "AuthorizedKeysFile " << (keys / "authorized_keys").string()
            << "\nPasswordAuthentication no\nKbdInteractiveAuthentication no\n"
            << "PubkeyAuthentication yes\nPermitRootLogin prohibit-password\n"
            << "StrictModes no\nUsePAM no\n"
            << "PidFile " << (keys / "sshd.pid").string() << "\n"
            << "Subsystem sftp internal-sftp\n";
        // sshd insists on its privilege separation folder when run as root.
        std::error_code ignored;
        if (::geteuid() == 0) fs::create_directories("/run/sshd", ignored);
        // With -D sshd stays in the foreground, so the Child is the server itself; -e sends its
        // log to sshd.err, which the skip reason quotes.
        sshd_ = std::make_unique<Child>(
            std::vector<std::string>{sshd->string(), "-D", "-e", "-f", (keys / "sshd_config").string()},
            work_ / "sshd.log", work_ / "sshd.err");
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!Accepts(port) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50ms);
        if (!Accepts(port)) {
            skipReason = "the test's sshd did not start: " + ReadFile(work_ / "sshd.err");
            return;
        }
        // Made directly on the disk before either mount, so both stations find the same data
        // folder below their mount points.
        const fs::path shared = work_ / "shared";
        fs::create_directories(shared / "data");
        for (const char* pc : {"pcA", "pcB"}) {
            const fs::path point = work_ / pc;
            fs::create_directories(point);
            // The host key is new in each run, so it is neither checked against known hosts nor
            // remembered; BatchMode makes ssh fail where it would otherwise wait for an answer.
            const std::vector<std::string> argv = {
                sshfs->string(),
                "-p",
                std::to_string(port),
                "-o",
                "IdentityFile=" + (keys / "user_key").string() +
                    ",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes",
                std::string(user->pw_name) + "@127.0.0.1:" + shared.string(),
                point.string()};
            // If the second mount fails, the first is already in mounts_ and gets unmounted, while
            // pcA is still empty and the test skips.
            if (Command(argv, work_ / "sshfs.log") != 0) {
                skipReason = Joined(argv) + "failed: " + ReadFile(work_ / "sshfs.log.err");
                return;
            }
            mounts_.push_back(point);
        }
        pcA = work_ / "pcA" / "data";
        pcB = work_ / "pcB" / "data";
    }

    fs::path work_;
    std::string fusermount_;
    std::string losetup_;
    std::string loop_;
    // In the order they were mounted, each added only after its mount command succeeded.
    std::vector<fs::path> mounts_;
    std::unique_ptr<Child> sshd_;
};

}  // namespace quorvel::test
