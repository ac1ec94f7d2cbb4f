/*
 * Writes files by way of a temporary: the bytes go to a hidden file in the final name's folder,
 * are synced, and only then take the final name, so a failed write leaves an existing file as it
 * was. StagedFile carries this through Create, Write, Finish and Place, in that order, and a step
 * called too early returns an error. A write error is remembered until Finish, which then fails.
 * Temporaries that a dead process left behind are recognised by their name and removed by age.
 */
#include "fileio/fileio.h"

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <string>

#include "fileio/fileio_system.h"
#include "fileio/nametext.h"

namespace quorvel {

namespace {

// TemporaryName and IsTemporaryFileName share these marks. The digit count must also agree with
// the %08x below, or leftovers would no longer be recognised.
constexpr std::string_view kMarker = ".quorvel-";
constexpr std::string_view kSuffix = ".tmp";
constexpr int kRandomDigits = 8;

std::string TemporaryName(const std::filesystem::path& finalName) {
    // The random part keeps two writers of one process (or of two hosts with
    // the same pid) apart; creation is exclusive all the same.
    thread_local std::mt19937 random{std::random_device{}()};
    char tail[32];
    std::snprintf(tail, sizeof tail, "%ld-%08x", static_cast<long>(ProcessId()),
                  static_cast<unsigned>(random()));
    // A final name as long as a name may be leaves room for the marks only
    // when the copy of it here is shortened.
    const std::size_t marks = 1 + kMarker.size() + std::strlen(tail) + kSuffix.size();
    const std::string final = PathText(finalName.filename());
    // For process 4711 the tail takes 13 bytes and the marks 1 + 9 + 13 + 4 = 27, so the copy of
    // the final name gets at most maxFileNameBytes - 27.
    std::string name = "." + std::string(WholeCharacters(final, maxFileNameBytes - marks));
    name += kMarker;
    name += tail;
    name += kSuffix;
    return name;
}

bool AllOf(std::string_view text, bool (*accept)(char)) {
    for (const char c : text) {
        if (!accept(c)) return false;
    }
    // Empty text fails, so a name without a pid, as in ".a.quorvel--0a1b2c3d.tmp", is not taken
    // for a temporary.
    return !text.empty();
}

}  // namespace

#ifndef _WIN32
namespace {

std::error_code LastError() noexcept { return {errno, std::generic_category()}; }

// Errors that say the call is not available here, so that the next way may be tried; link reports
// EPERM on a file system without hard links. EEXIST must stay out, or an existing target would not
// end the attempt.
bool Unsupported(int error) noexcept {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP || error == EPERM;
}

// Moves from to to unless to exists. The kernel does it in one step where the
// file system can; else a hard link (atomic too, and refused on an existing
// name); else, on a folder without hard links, an exclusively created
// placeholder that the rename then replaces.
std::error_code RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) noexcept {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (!Unsupported(errno)) return LastError();
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return {};
    }
    if (!Unsupported(errno)) return LastError();
    // O_EXCL proves that the placeholder is this call's own, which is why the plain rename below
    // may replace it.
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return LastError();
    ::close(fd);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        // Taken before unlink, which may change errno. The placeholder has to go, or an empty file
        // would hold the name against the next attempt.
        const std::error_code error = LastError();
        ::unlink(to.c_str());
        return error;
    }
    return {};
}

}  // namespace

std::error_code WriteAll(int fd, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked; the loop goes on with the rest. EINTR means none
        // were taken, so the same bytes are offered again.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code CreateExclusive(const std::filesystem::path& path, int& fd, mode_t mode) noexcept {
    do {
        // O_EXCL makes a taken name fail with EEXIST, even when it is a symbolic link;
        // StagedFile::Create relies on that to try another name.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? LastError() : std::error_code{};
}

std::error_code SyncFile(int fd) noexcept { return ::fsync(fd) == 0 ? std::error_code{} : LastError(); }

// A rename is a change to the folder, so the folder needs its own sync for the new name to outlast
// a power loss. An empty path, the parent of a bare file name, means the current folder.
std::error_code SyncFolder(const std::filesystem::path& folder) noexcept {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    const std::error_code error = SyncFile(fd);
    ::close(fd);
    return error;
}

std::error_code ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes) noexcept {
    std::error_code error;
    std::filesystem::path target;
    try {
        target = file;
        // A rename onto a symbolic link would replace the link and leave the file it points to
        // unchanged, so the link is resolved first.
        if (std::filesystem::is_symlink(target, error)) {
            target = std::filesystem::weakly_canonical(target, error);
            if (error) return error;
        }
    } catch (const std::bad_alloc&) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    // Replacing goes through the folder, which would get past a file made
    // read-only.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return LastError();

    // From here on an early return needs no cleanup: the destructor closes and removes the
    // temporary.
    StagedFile temporary;
    if ((error = temporary.Create(target))) return error;
    // Keep the file's own permissions when it already exists.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        (void)temporary.SetMode(old.st_mode & 07777);
    }
    if ((error = temporary.Write(bytes))) return error;
    if ((error = temporary.Finish())) return error;
    return temporary.Place(target, Placement::Replace);
}

#endif  // !_WIN32

std::string WithCause(std::string text, const std::error_code& cause) {
    if (cause) text += ": " + cause.message();
    return text;
}

bool IsTemporaryFileName(std::string_view name) noexcept {
    // "." name ".quorvel-" pid "-" hex8 ".tmp"
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kSuffix)) return false;
    name.remove_suffix(kSuffix.size());
    // Searched from the right, because the final name copied into the temporary's may itself
    // contain the marker. An index below 2 would mean that nothing of a final name stands between
    // the dot and the marker.
    const std::size_t marker = name.rfind(kMarker);
    if (marker == std::string_view::npos || marker < 2) return false;
    const std::string_view tail = name.substr(marker + kMarker.size());
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos) return false;
    const std::string_view random = tail.substr(dash + 1);
    return AllOf(tail.substr(0, dash), [](char c) { return c >= '0' && c <= '9'; }) &&
           random.size() == kRandomDigits &&
           AllOf(random, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

#ifndef _WIN32
// Returns how many files were removed; a folder that cannot be opened gives 0, and a file that
// cannot be removed is passed over.
int RemoveStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds maxAge) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryFileName(entry->d_name)) continue;
        struct stat st {};
        // Not through a symbolic link, and only files: whatever else bears
        // such a name is not ours.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // A young temporary may belong to a writer still at work. With maxAge 3600 a file 3600
        // seconds old stays and one of 3601 goes; a modification time in the future also keeps it.
        if (!S_ISREG(st.st_mode) || now - st.st_mtime <= maxAge.count()) continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::filesystem::path Utf8Path(std::string_view utf8) { return std::filesystem::path(std::string(utf8)); }

// Changes the working directory of the whole process: relative paths used afterwards start from
// this folder.
std::error_code EnterFolder(const std::filesystem::path& folder) noexcept {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) std::filesystem::current_path(folder, error);
    return error;
}

// "wb" empties an existing file at once, with no temporary in between. The caller closes the
// stream.
std::error_code OpenForWriting(const std::filesystem::path& file, std::FILE*& stream) noexcept {
    stream = std::fopen(file.c_str(), "wb");
    return stream != nullptr ? std::error_code{} : LastError();
}

std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::uint32_t ProcessId() noexcept { return static_cast<std::uint32_t>(::getpid()); }
#endif  // !_WIN32

StagedFile::~StagedFile() { Discard(); }

#ifndef _WIN32
// May be called repeatedly, as both members are reset. After a successful Place the name is empty,
// so the placed file is not touched.
void StagedFile::Discard() noexcept {
    if (buffer_.fd >= 0) {
        ::close(buffer_.fd);
        buffer_.fd = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

#endif  // !_WIN32

std::error_code StagedFile::Create(const std::filesystem::path& finalName) noexcept {
    Discard();
    finished_ = false;
    buffer_.error.clear();
    stream_.clear();
    try {
        const std::filesystem::path folder = finalName.parent_path();
        // Only a taken name is worth another random one; any other error would most likely recur
        // and is returned at once.
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::filesystem::path candidate = folder / Utf8Path(TemporaryName(finalName));
            int fd = -1;
            const std::error_code error = CreateExclusive(candidate, fd);
            if (!error) {
                buffer_.fd = fd;
                // Recorded only after the exclusive creation succeeded, so Discard cannot delete a
                // file this object did not create.
                temporary_ = std::move(candidate);
                return {};
            }
            if (error != std::errc::file_exists) return error;
        }
        return std::make_error_code(std::errc::file_exists);
    } catch (const std::bad_alloc&) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
}

std::error_code StagedFile::Write(std::string_view bytes) noexcept {
    if (buffer_.fd < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    std::error_code error = WriteAll(buffer_.fd, bytes);
    // The first error is kept even if the caller ignores the return value; Finish then fails and
    // Place refuses the incomplete file.
    if (error && !buffer_.error) buffer_.error = error;
    return error;
}

#ifndef _WIN32
std::error_code StagedFile::SetMode(mode_t mode) noexcept {
    if (buffer_.fd < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    return ::fchmod(buffer_.fd, mode) == 0 ? std::error_code{} : LastError();
}

std::error_code StagedFile::Finish() noexcept {
    if (finished_) return {};
    if (buffer_.fd < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    std::error_code error = buffer_.error;
    // The sync comes before the rename in Place; otherwise a crash could leave the final name on
    // data that never reached the disk.
    if (!error) error = SyncFile(buffer_.fd);
    const int fd = buffer_.fd;
    buffer_.fd = -1;
    // Linux releases the descriptor even when close reports EINTR, so it is
    // never retried; a failed close can mean the data never reached the disk.
    if (::close(fd) != 0 && !error) error = LastError();
    // After a failure the descriptor is gone and finished_ stays false, so Place and a second
    // Finish both return an error; only Create starts again.
    if (!error) finished_ = true;
    return error;
}

std::error_code StagedFile::Place(const std::filesystem::path& finalName, Placement placement) noexcept {
    if (!finished_ || temporary_.empty()) return std::make_error_code(std::errc::bad_file_descriptor);
    std::error_code error;
    if (placement == Placement::Replace) {
        if (::rename(temporary_.c_str(), finalName.c_str()) != 0) error = LastError();
    } else {
        error = RenameNoReplace(temporary_, finalName);
    }
    // The temporary keeps its name here, so the caller may call Place again, perhaps with another
    // name, or let the destructor remove it.
    if (error) return error;
    temporary_.clear();
    // A folder that refuses to sync is no failure of the write: the file is
    // already in place.
    (void)SyncFolder(finalName.parent_path());
    return {};
}

#endif  // !_WIN32

StagedFile::Buffer::int_type StagedFile::Buffer::overflow(int_type c) {
    // Called with eof there is no character to write, and the result must differ from eof, which
    // would signal failure.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

std::streamsize StagedFile::Buffer::xsputn(const char* s, std::streamsize n) {
    if (fd < 0) return 0;
    const std::error_code e = WriteAll(fd, std::string_view(s, static_cast<std::size_t>(n)));
    if (e) {
        if (!error) error = e;
        // All or nothing: a stream sees 0 even if part was written, and the cause waits in error
        // for Finish.
        return 0;
    }
    return n;
}

}  // namespace quorvel
