#pragma once
// Writing files, the one way the core does it. Every call reports its
// failure as the system's error code, whose message() names the cause
// ("No space left on device").
//
// Files the program writes into the data folder. Several stations may share
// that folder, and a station may be killed at any moment: a file only ever
// appears under its final name whole and on the disk. It is written under a
// temporary name of its own in the same folder first:
//     .<final name>.quorvel-<pid>-<8 hex digits>.tmp
// hidden, unique to the writer, and recognisable for the clean-up at the next
// start should the writer die before the rename.
//
// Names are UTF-8 text in the core. On Windows every call goes to the
// system's wide-character functions; a path made from a plain std::string
// would read it in the 8-bit code page there, so names become paths through
// Utf8Path.
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>

namespace quorvel {

// The path of a file or folder name held as UTF-8 text. Text that is not
// UTF-8 (an 8-bit name) is read as Windows-1252 on Windows and taken byte for
// byte elsewhere.
std::filesystem::path Utf8Path(std::string_view utf8);
// A path's text in UTF-8.
std::string PathText(const std::filesystem::path& path);

// Calls each with the name (as PathText gives it) of every entry of folder
// but "." and "..", in the order the file system lists them; nothing is
// made of an entry that the caller does not keep, so that a folder of
// thousands of files is listed quickly.
std::error_code ListNames(const std::filesystem::path& folder,
                          const std::function<void(std::string_view name)>& each) noexcept;

// Makes folder, with every folder above it that is missing, and makes it the
// current directory. A file in its place is refused when entered.
std::error_code EnterFolder(const std::filesystem::path& folder) noexcept;

// Opens file as a stream for writing from its start: created when missing,
// emptied when present. Not for the data folder's files, which are staged;
// for a program's own log, which it writes as it goes.
std::error_code OpenForWriting(const std::filesystem::path& file, std::FILE*& stream) noexcept;

// Writes every byte, retrying short and interrupted writes.
std::error_code WriteAll(int fd, std::string_view bytes) noexcept;

// The cause in the system's own words: its message ("No space left on
// device") on POSIX; on Windows the system's message for the Windows error
// (FormatMessageW), also for a C library error number, which is first taken
// to the Windows error it stands for.
std::string CauseText(const std::error_code& cause);

// text + ": " + CauseText(cause), or text alone when there is no cause to
// name.
std::string WithCause(std::string text, const std::error_code& cause);

#ifdef _WIN32
// Opens file as a C runtime descriptor over the system's handle, its
// failure the Windows error: for reading (shared with writers and with a
// rename over it, as a file that another station writes must be), or for
// appending, created when missing.
enum class OpenFor { reading, appending };
std::error_code OpenDescriptor(const std::filesystem::path& file, OpenFor purpose, int& fd) noexcept;
#endif

// Creates path for writing, never over an existing name and never through a
// symbolic link (std::errc::file_exists then); fd receives the descriptor.
std::error_code CreateExclusive(const std::filesystem::path& path, int& fd, mode_t mode = 0666) noexcept;

// Flushes an open file's bytes to the disk.
std::error_code SyncFile(int fd) noexcept;
// Makes the creations and renames in folder (empty: the current one) durable.
std::error_code SyncFolder(const std::filesystem::path& folder) noexcept;

// Replaces file by one holding bytes, all or nothing: the bytes go to a
// temporary file of this writer's own in the same folder, reach the disk,
// and only then take the name. A failure at any step leaves the old file as
// it was; two writers replacing at once each leave one whole file, the last
// rename's. A symbolic link is followed, its target replaced; an existing
// file keeps its permissions, and a read-only one is refused (permission
// denied) as writing in place would refuse it.
std::error_code ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes) noexcept;

// True for a name (no folder) this program gives its temporary files.
bool IsTemporaryFileName(std::string_view name) noexcept;

// Removes from folder (not its subfolders) the temporary files left by
// writers that died before their rename: regular files with a temporary
// name, last written more than maxAge ago. A live writer, on this host or
// another sharing the folder, writes its file within seconds, so only an
// abandoned one is that old. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder,
                           std::chrono::seconds maxAge = std::chrono::hours(1));

enum class Placement {
    Replace,    // over a file of the same name (lists, download copies)
    Exclusive,  // never over an existing file: Exists when the name is taken
};

class StagedFile {
public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    // A temporary file never placed is removed.
    ~StagedFile();

    // Creates a new temporary file, exclusively, next to finalName and
    // named after it.
    std::error_code Create(const std::filesystem::path& finalName) noexcept;
    // Unbuffered: every write goes straight to the descriptor, the caller
    // collects its own blocks. A failure sets the stream's badbit.
    std::ostream& Stream() noexcept { return stream_; }
    std::error_code Write(std::string_view bytes) noexcept;
    std::error_code SetMode(mode_t mode) noexcept;
    // Flushes the bytes to the disk and closes the file; once only.
    std::error_code Finish() noexcept;
    // Gives the finished file its final name, then makes the rename durable.
    // Exclusive: std::errc::file_exists when the name is taken, and the file
    // can be placed again under another name.
    std::error_code Place(const std::filesystem::path& finalName, Placement placement) noexcept;

    const std::filesystem::path& TemporaryPath() const noexcept { return temporary_; }

private:
    class Buffer : public std::streambuf {
    public:
        int fd = -1;
        std::error_code error;

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
    };

    void Discard() noexcept;

    Buffer buffer_;
    std::ostream stream_{&buffer_};
    std::filesystem::path temporary_;  // empty once placed or removed
    bool finished_ = false;
};

}  // namespace quorvel
