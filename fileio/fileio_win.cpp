// The Windows side of fileio: the wide-character calls, with names converted
// from the core's UTF-8, and causes from GetLastError. A descriptor is a C
// runtime one over the system's handle, so the interface stays the same.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "fileio/fileio.h"
#include "fileio/fileio_system.h"

namespace quorvel {

namespace {

std::error_code LastError() noexcept { return {static_cast<int>(GetLastError()), std::system_category()}; }

HANDLE Handle(int fd) noexcept { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

DWORD Attributes(const std::filesystem::path& path) noexcept { return GetFileAttributesW(path.c_str()); }

// A virus scanner or an indexer may hold a file that was just written for a
// moment; a rename then fails as if the name were in use. Tried again for
// about a second before the failure counts.
constexpr int kRenameAttempts = 20;
constexpr std::chrono::milliseconds kRenamePause{50};

bool Transient(DWORD error) noexcept {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

std::error_code Move(const std::filesystem::path& from, const std::filesystem::path& to,
                     DWORD flags) noexcept {
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), flags | MOVEFILE_WRITE_THROUGH)) return {};
        const DWORD error = GetLastError();
        if (!Transient(error) || attempt == kRenameAttempts)
            return {static_cast<int>(error), std::system_category()};
        std::this_thread::sleep_for(kRenamePause);
    }
}

std::wstring Widen(std::string_view text, UINT codePage, DWORD flags) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
    if (n <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), n);
    return wide;
}

}  // namespace

std::filesystem::path Utf8Path(std::string_view utf8) {
    if (utf8.empty()) return {};
    std::wstring wide = Widen(utf8, CP_UTF8, MB_ERR_INVALID_CHARS);
    // 8-bit text, as an old list from a Windows machine holds it.
    if (wide.empty()) wide = Widen(utf8, 1252, 0);
    return std::filesystem::path(std::move(wide));
}

std::error_code ListNames(const std::filesystem::path& folder,
                          const std::function<void(std::string_view name)>& each) noexcept {
    std::error_code error;
    try {
        for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
             !error && it != end; it.increment(error))
            each(PathText(it->path().filename()));
    } catch (const std::bad_alloc&) {
        error = std::make_error_code(std::errc::not_enough_memory);
    }
    return error;
}

std::string PathText(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), n, nullptr, nullptr);
    return text;
}

std::uint32_t ProcessId() noexcept { return GetCurrentProcessId(); }

namespace {

// The Windows error that a C library error number stands for, where the C
// runtime took it from one; 0 for a number with no such error.
DWORD SystemErrorOf(int number) noexcept {
    switch (number) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case ENOSPC:
        return ERROR_DISK_FULL;
    case EFBIG:
        return ERROR_FILE_TOO_LARGE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EMFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case EROFS:
        return ERROR_WRITE_PROTECT;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case EBUSY:
        return ERROR_BUSY;
    case EIO:
        return ERROR_GEN_FAILURE;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    default:
        return 0;
    }
}

// The system's message for a Windows error, without its line end and its
// closing full stop, as a cause is put after a colon; empty when the system
// has none.
std::string SystemMessage(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    if (buffer != nullptr) LocalFree(buffer);
    while (!text.empty() &&
           (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.')) {
        text.pop_back();
    }
    return PathText(std::filesystem::path(std::move(text)));
}

}  // namespace

std::string CauseText(const std::error_code& cause) {
    DWORD code = 0;
    if (cause.category() == std::system_category()) {
        code = static_cast<DWORD>(cause.value());
    } else if (cause.category() == std::generic_category()) {
        code = SystemErrorOf(cause.value());
    }
    if (code != 0) {
        std::string text = SystemMessage(code);
        if (!text.empty()) return text;
        if (cause.category() == std::system_category()) return "System error " + std::to_string(code);
    }
    return cause.message();
}

std::error_code OpenDescriptor(const std::filesystem::path& file, OpenFor purpose, int& fd) noexcept {
    fd = -1;
    const bool reading = purpose == OpenFor::reading;
    const HANDLE handle = CreateFileW(file.c_str(), reading ? GENERIC_READ : FILE_APPEND_DATA | GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      reading ? OPEN_EXISTING : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastError();
    fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                         (reading ? _O_RDONLY : _O_APPEND | _O_RDWR) | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return {ERROR_TOO_MANY_OPEN_FILES, std::system_category()};
    }
    return {};
}

namespace {

// Creates the missing folders from the deepest one present down, so that a
// share's root (\\server\share), which cannot be created, is never tried.
std::error_code MakeFolders(const std::filesystem::path& folder) {
    if (folder.empty() || Attributes(folder) != INVALID_FILE_ATTRIBUTES) return {};
    const std::filesystem::path parent = folder.parent_path();
    if (parent != folder) {
        if (const std::error_code error = MakeFolders(parent)) return error;
    }
    if (CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return {};
    return LastError();
}

}  // namespace

std::error_code EnterFolder(const std::filesystem::path& folder) noexcept {
    try {
        if (const std::error_code error = MakeFolders(folder)) return error;
    } catch (const std::bad_alloc&) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    return SetCurrentDirectoryW(folder.c_str()) ? std::error_code{} : LastError();
}

std::error_code OpenForWriting(const std::filesystem::path& file, std::FILE*& stream) noexcept {
    stream = nullptr;
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                      nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastError();
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return std::make_error_code(std::errc::too_many_files_open);
    }
    stream = _fdopen(fd, "wb");
    if (stream == nullptr) {
        _close(fd);
        return std::make_error_code(std::errc::not_enough_memory);
    }
    return {};
}

std::error_code WriteAll(int fd, std::string_view bytes) noexcept {
    const HANDLE handle = Handle(fd);
    if (handle == INVALID_HANDLE_VALUE) return std::make_error_code(std::errc::bad_file_descriptor);
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return LastError();
        bytes.remove_prefix(written);
    }
    return {};
}

std::error_code CreateExclusive(const std::filesystem::path& path, int& fd, mode_t) noexcept {
    fd = -1;
    // Shared for reading and deleting, so that the rename over it and another
    // station's look at it both work while it is open.
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastError();
    fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        DeleteFileW(path.c_str());
        return std::make_error_code(std::errc::too_many_files_open);
    }
    return {};
}

std::error_code SyncFile(int fd) noexcept {
    const HANDLE handle = Handle(fd);
    if (handle == INVALID_HANDLE_VALUE) return std::make_error_code(std::errc::bad_file_descriptor);
    return FlushFileBuffers(handle) ? std::error_code{} : LastError();
}

// A rename with MOVEFILE_WRITE_THROUGH is on the disk when it returns: the
// folder has nothing more to flush.
std::error_code SyncFolder(const std::filesystem::path&) noexcept { return {}; }

std::error_code ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes) noexcept {
    const DWORD attributes = Attributes(file);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return std::make_error_code(std::errc::is_a_directory);
        // Replacing goes through the folder, which would get past a file made
        // read-only.
        if (attributes & FILE_ATTRIBUTE_READONLY) return {ERROR_ACCESS_DENIED, std::system_category()};
    }
    StagedFile temporary;
    std::error_code error;
    if ((error = temporary.Create(file))) return error;
    if ((error = temporary.Write(bytes))) return error;
    if ((error = temporary.Finish())) return error;
    return temporary.Place(file, Placement::Replace);
}

int RemoveStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds maxAge) {
    const std::filesystem::path pattern = (folder.empty() ? std::filesystem::path(L".") : folder) / L"*";
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return 0;
    FILETIME nowFile;
    GetSystemTimeAsFileTime(&nowFile);
    const auto ticks = [](const FILETIME& t) {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                         t.dwLowDateTime);
    };
    const std::int64_t now = ticks(nowFile);
    const std::int64_t age = static_cast<std::int64_t>(maxAge.count()) * 10000000;
    int removed = 0;
    do {
        const std::filesystem::path name(entry.cFileName);
        if (!IsTemporaryFileName(PathText(name))) continue;
        // Only files, never through a link: whatever else bears such a name
        // is not ours.
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        if (now - ticks(entry.ftLastWriteTime) <= age) continue;
        const std::filesystem::path path = folder.empty() ? name : folder / name;
        if (DeleteFileW(path.c_str())) ++removed;
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return removed;
}

void StagedFile::Discard() noexcept {
    if (buffer_.fd >= 0) {
        _close(buffer_.fd);
        buffer_.fd = -1;
    }
    if (!temporary_.empty()) {
        DeleteFileW(temporary_.c_str());
        temporary_.clear();
    }
}

// Windows keeps a file's permissions in its folder's inherited access list,
// not in mode bits: the temporary file gets the folder's, as a new file does.
std::error_code StagedFile::SetMode(mode_t) noexcept {
    if (buffer_.fd < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    return {};
}

std::error_code StagedFile::Finish() noexcept {
    if (finished_) return {};
    if (buffer_.fd < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    std::error_code error = buffer_.error;
    if (!error) error = SyncFile(buffer_.fd);
    const int fd = buffer_.fd;
    buffer_.fd = -1;
    if (_close(fd) != 0 && !error) error = std::make_error_code(std::errc::io_error);
    if (!error) finished_ = true;
    return error;
}

std::error_code StagedFile::Place(const std::filesystem::path& finalName, Placement placement) noexcept {
    if (!finished_ || temporary_.empty()) return std::make_error_code(std::errc::bad_file_descriptor);
    // Without MOVEFILE_REPLACE_EXISTING the rename is refused on a name that
    // is taken, in one step, on local disks and on shares alike.
    const std::error_code error =
        Move(temporary_, finalName, placement == Placement::Replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (error) {
        // A folder in the way is named as on Linux.
        if (placement == Placement::Replace && error.value() == ERROR_ACCESS_DENIED) {
            const DWORD attributes = Attributes(finalName);
            if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
                return std::make_error_code(std::errc::is_a_directory);
        }
        return error;
    }
    temporary_.clear();
    return {};
}

}  // namespace quorvel
