#include "fileio/sharedlock.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "fileio/fileio.h"
#include "fileio/freshread.h"

namespace quorvel {

namespace {

constexpr std::chrono::milliseconds pollInterval{25};

std::string NewIdentity() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char host[256] = {};
#ifdef _WIN32
    const char* computer = std::getenv("COMPUTERNAME");
    std::snprintf(host, sizeof host, "%s", computer ? computer : "");
    const long pid = ::_getpid();
#else
    ::gethostname(host, sizeof host - 1);
    const long pid = ::getpid();
#endif
    char text[320];
    std::snprintf(text, sizeof text, "%s %ld %016llx\n", host, pid,
                  static_cast<unsigned long long>(random()));
    return text;
}

// The identity in the lock file; empty when it cannot be read (gone, or
// not yet written by its creator).
std::string OwnerOf(const std::filesystem::path& lockFile) {
    std::string owner;
    if (ReadFreshFile(lockFile, owner, 4096)) owner.clear();
    return owner;
}

bool Readable(const std::filesystem::path& file) {
#ifdef _WIN32
    const int fd = ::_wopen(file.c_str(), _O_RDONLY | _O_BINARY);
    if (fd < 0) return false;
    ::_close(fd);
#else
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    ::close(fd);
#endif
    return true;
}

void CloseLock(int fd) noexcept {
#ifdef _WIN32
    ::_close(fd);
#else
    ::close(fd);
#endif
}

void RemoveLock(const std::filesystem::path& file) noexcept {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

std::filesystem::path LockFileFor(const std::filesystem::path& file) {
    return file.parent_path() / ("." + file.filename().string() + ".quorvel-lock");
}

std::error_code SharedLock::Acquire(const std::filesystem::path& lockFile, std::chrono::milliseconds patience,
                                    std::chrono::milliseconds staleAfter) {
    Release();
    const std::string identity = NewIdentity();
    const auto start = std::chrono::steady_clock::now();
    // The owner seen last and since when: only a lock that stays with one
    // owner that long is abandoned. Clocks of other stations play no part.
    std::string owner;
    auto ownerSince = start;
    for (;;) {
        int fd = -1;
        const std::error_code error = CreateExclusive(lockFile, fd, 0666);
        if (!error) {
            const std::error_code written = WriteAll(fd, identity);
            CloseLock(fd);
            if (written) {
                RemoveLock(lockFile);
                return written;
            }
            path_ = lockFile;
            identity_ = identity;
            return {};
        }
        // SFTP has no word for "exists": a share over it refuses the
        // creation as not permitted. A lock that can be read is there.
        const bool exists = error == std::errc::file_exists ||
                            (error == std::errc::operation_not_permitted && Readable(lockFile));
        if (!exists) return error;
        const auto now = std::chrono::steady_clock::now();
        const std::string seen = OwnerOf(lockFile);
        if (seen != owner) {
            owner = seen;
            ownerSince = now;
        } else if (now - ownerSince >= staleAfter && OwnerOf(lockFile) == seen) {
            RemoveLock(lockFile);
            owner.clear();
            continue;
        }
        if (now - start >= patience) return std::make_error_code(std::errc::device_or_resource_busy);
        std::this_thread::sleep_for(pollInterval);
    }
}

void SharedLock::Release() noexcept {
    if (path_.empty()) return;
    // Only our own lock: had it been taken over, it is another's now.
    try {
        if (OwnerOf(path_) == identity_) RemoveLock(path_);
    } catch (...) {}
    path_.clear();
    identity_.clear();
}

}  // namespace quorvel
