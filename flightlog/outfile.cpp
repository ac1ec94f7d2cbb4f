/*
 * Writes a file straight to a POSIX descriptor behind a std::ostream. Create opens the descriptor
 * and stores it in the buffer, the stream's output then reaches write() through overflow and
 * xsputn, and Close gives the descriptor up. An fd of -1 means no file is open.
 */
#include "flightlog/outfile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace quorvel {

OutFile::~OutFile() { Close(); }

CreateResult OutFile::Create(const std::filesystem::path& path, CreateMode mode) {
    Close();
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC |
                      (mode == CreateMode::Exclusive ? O_EXCL : O_TRUNC);
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno == EEXIST ? CreateResult::Exists : CreateResult::Failed;
    buffer_.fd = fd;
    // Error bits left by a previous file would otherwise make the stream drop everything written
    // to the new one.
    stream_.clear();
    return CreateResult::Created;
}

bool OutFile::Close() noexcept {
    if (buffer_.fd < 0) return true;
    const int fd = buffer_.fd;
    buffer_.fd = -1;
    // Linux releases the descriptor even when close reports EINTR, so it is
    // never retried.
    return ::close(fd) == 0;
}

OutFile::Buffer::int_type OutFile::Buffer::overflow(int_type c) {
    // An eof argument carries no character, so it counts as success with nothing written.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

std::streamsize OutFile::Buffer::xsputn(const char* s, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        const ssize_t written = ::write(fd, s + done, static_cast<std::size_t>(n - done));
        if (written < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += written;
    }
    // After an error the count falls short of n, which std::ostream::write turns into badbit.
    return done;
}

}  // namespace quorvel
