#include "ledger/append.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

#include "fileio/fileio.h"

namespace quorvel {

namespace {

#ifdef _WIN32
// The system's handle, and its error when it cannot be opened.
std::error_code OpenForAppend(const std::filesystem::path& file, int& fd) noexcept {
    return OpenDescriptor(file, OpenFor::appending, fd);
}
void CloseFile(int fd) noexcept { ::_close(fd); }
// The last byte, or -1 for an empty file (or one that cannot be read).
int LastByte(int fd) noexcept {
    const long long size = ::_lseeki64(fd, 0, SEEK_END);
    if (size <= 0 || ::_lseeki64(fd, size - 1, SEEK_SET) < 0) return -1;
    unsigned char byte = 0;
    return ::_read(fd, &byte, 1) == 1 ? byte : -1;
}
#else
std::error_code OpenForAppend(const std::filesystem::path& file, int& fd) noexcept {
    do {
        fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return {errno, std::generic_category()};
    return {};
}
void CloseFile(int fd) noexcept { ::close(fd); }
int LastByte(int fd) noexcept {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) return -1;
    unsigned char byte = 0;
    return ::pread(fd, &byte, 1, st.st_size - 1) == 1 ? byte : -1;
}
#endif

}  // namespace

std::error_code AppendLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                            std::size_t& written) noexcept {
    written = 0;
    int fd = -1;
    if (const std::error_code error = OpenForAppend(file, fd)) return error;
    std::error_code error;
    const int last = LastByte(fd);
    if (last >= 0 && last != '\n') error = WriteAll(fd, "\r\n");
    for (const std::string& line : lines) {
        if (error) break;
        error = WriteAll(fd, line);
        // A line counts as written once it is all in the file; a flush that
        // fails after it does not make it unwritten (and writing it again
        // would give the ledger the line twice).
        if (!error) ++written;
    }
    if (!error && written > 0) error = SyncFile(fd);
    CloseFile(fd);
    return error;
}

}  // namespace quorvel
