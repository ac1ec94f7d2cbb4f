/*
 * Reads a file into a string, whole or from a byte offset to its end, and gives up with
 * file_too_large once the file proves longer than the limit. Each platform has its own pair of
 * functions, which keep nothing between calls and close every descriptor they open. On Linux both
 * go through ReadAll, the offset variant by way of ReadAllFrom, and a FUSE file is tried with a
 * direct read before the plain one. After an error the string may hold part of the file, so a
 * caller should use it only on success.
 */
#include "fileio/freshread.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "fileio/fileio.h"

namespace quorvel {

#ifdef _WIN32

// Windows' client of a shared folder asks the server again when a file is
// opened, so a plain read is the fresh one.
std::error_code ReadFreshFile(const std::filesystem::path& file, std::string& bytes, std::size_t limit) {
    // status goes unread: a missing file simply counts as no directory here, and the open below
    // then reports the cause.
    std::error_code status;
    if (std::filesystem::is_directory(file, status)) return std::make_error_code(std::errc::is_a_directory);
    int fd = -1;
    if (const std::error_code error = OpenDescriptor(file, OpenFor::reading, fd)) return error;
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    bytes.clear();
    char buffer[64 * 1024];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(handle, buffer, sizeof buffer, &n, nullptr)) {
            // The error is taken before _close, which could overwrite it.
            const std::error_code error{static_cast<int>(::GetLastError()), std::system_category()};
            ::_close(fd);
            return error;
        }
        // A successful ReadFile of zero bytes marks the end of the file.
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // A file of exactly limit bytes still passes; the string can overshoot by at most one
        // buffer before this stops it.
        if (bytes.size() > limit) {
            ::_close(fd);
            return std::make_error_code(std::errc::file_too_large);
        }
    }
    ::_close(fd);
    return {};
}

std::error_code ReadFreshFrom(const std::filesystem::path& file, std::uint64_t from, std::string& bytes,
                              std::size_t limit, FileIdentity& identity) {
    // Nothing below fills this in on Windows: the caller gets the default value.
    identity = {};
    bytes.clear();
    int fd = -1;
    if (const std::error_code error = OpenDescriptor(file, OpenFor::reading, fd)) return error;
    const long long size = ::_lseeki64(fd, 0, SEEK_END);
    std::error_code error;
    if (size < 0) {
        // The C runtime's calls report through errno, hence the generic category here and the
        // system category for ReadFile above.
        error = {errno, std::generic_category()};
    } else if (static_cast<std::uint64_t>(size) > limit) {
        error = std::make_error_code(std::errc::file_too_large);
    } else if (static_cast<std::uint64_t>(size) > from &&
               ::_lseeki64(fd, static_cast<long long>(from), SEEK_SET) >= 0) {
        char buffer[64 * 1024];
        for (int n; (n = ::_read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0) {
                error = {errno, std::generic_category()};
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(n));
            // The file may have grown since its size was taken, so the position reached, counted
            // from the file's start, is checked again.
            if (from + bytes.size() > limit) {
                error = std::make_error_code(std::errc::file_too_large);
                break;
            }
        }
    }
    ::_close(fd);
    return error;
}

#else

namespace {

constexpr std::size_t alignment = 4096;
// statfs's f_type of a FUSE file system.
constexpr long fuseMagic = 0x65735546;
// Has to stay a multiple of alignment (now 16 times), as both aligned_alloc and direct reads ask
// for it.
constexpr std::size_t chunk = 64 * 1024;

std::error_code LastError() noexcept { return {errno, std::generic_category()}; }

// Memory from aligned_alloc must go back through free, not delete.
struct FreeAligned {
    void operator()(void* p) const noexcept { std::free(p); }
};

// Reads fd to its end in chunks; a direct read needs an aligned buffer.
std::error_code ReadAll(int fd, std::string& bytes, std::size_t limit) {
    std::unique_ptr<char, FreeAligned> buffer(static_cast<char*>(std::aligned_alloc(alignment, chunk)));
    if (!buffer) return std::make_error_code(std::errc::not_enough_memory);
    bytes.clear();
    for (;;) {
        const ssize_t n = ::read(fd, buffer.get(), chunk);
        if (n < 0) {
            // A signal came before any byte was read; the same read is simply repeated.
            if (errno == EINTR) continue;
            return LastError();
        }
        if (n == 0) return {};
        bytes.append(buffer.get(), static_cast<std::size_t>(n));
        if (bytes.size() > limit) return std::make_error_code(std::errc::file_too_large);
    }
}

// As ReadAll, from offset from; a direct read starts at a multiple of the
// alignment and drops what comes before from.
std::error_code ReadAllFrom(int fd, std::uint64_t from, std::string& bytes, std::size_t limit, bool aligned) {
    // With from = 10000 a direct read starts at 8192 and skip is 1808.
    const std::uint64_t start = aligned ? from - from % alignment : from;
    if (::lseek(fd, static_cast<off_t>(start), SEEK_SET) < 0) return LastError();
    const std::uint64_t skip = from - start;
    // limit counts from the file's start, so the part before start is taken off: a limit of 20000
    // with start 8192 leaves 11808 bytes to read.
    if (const std::error_code error = ReadAll(fd, bytes, limit - std::min<std::size_t>(limit, start)))
        return error;
    // The file may end before from: if it ends at 9000, only 808 bytes were read and all of them
    // go, leaving an empty string and no error.
    bytes.erase(0, std::min<std::uint64_t>(skip, bytes.size()));
    return {};
}

// A failed fstatfs counts as not FUSE, which leads to the plain read.
bool OnFuse(int fd) noexcept {
    struct statfs fs {};
    return ::fstatfs(fd, &fs) == 0 && fs.f_type == fuseMagic;
}

}  // namespace

std::error_code ReadFreshFile(const std::filesystem::path& file, std::string& bytes, std::size_t limit) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastError();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::make_error_code(std::errc::is_a_directory);
    }
    // A local disk's page cache is the file; through FUSE (an SFTP share, a
    // stick's exFAT) the kernel may hold an earlier version's bytes and size.
    // There the read goes past the cache to the file system (O_DIRECT); a
    // file system that refuses it gets the plain read.
    struct statfs fs {};
    if (::fstatfs(fd, &fs) == 0 && fs.f_type == fuseMagic) {
        const int direct = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECT);
        if (direct >= 0) {
            const std::error_code error = ReadAll(direct, bytes, limit);
            ::close(direct);
            // Only EINVAL, the sign that direct reading is not supported, falls through to the
            // plain read; success and every other error are final.
            if (error != std::errc::invalid_argument) {
                ::close(fd);
                return error;
            }
        }
    }
    // fd has its own file position, untouched by the direct attempt, so this starts at byte 0, and
    // ReadAll drops whatever that attempt had gathered.
    const std::error_code error = ReadAll(fd, bytes, limit);
    ::close(fd);
    return error;
}

std::error_code ReadFreshFrom(const std::filesystem::path& file, std::uint64_t from, std::string& bytes,
                              std::size_t limit, FileIdentity& identity) {
    identity = {};
    bytes.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastError();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::make_error_code(std::errc::is_a_directory);
    }
    // Device and inode number together tell a file from another that has since taken its name.
    identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    // Refused before reading, as reaching from would already exceed the limit.
    if (from > limit) {
        ::close(fd);
        return std::make_error_code(std::errc::file_too_large);
    }
    if (OnFuse(fd)) {
        const int direct = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECT);
        if (direct >= 0) {
            const std::error_code error = ReadAllFrom(direct, from, bytes, limit, true);
            ::close(direct);
            if (error != std::errc::invalid_argument) {
                ::close(fd);
                return error;
            }
            bytes.clear();
        }
    }
    const std::error_code error = ReadAllFrom(fd, from, bytes, limit, false);
    ::close(fd);
    return error;
}

#endif  // _WIN32

}  // namespace quorvel
