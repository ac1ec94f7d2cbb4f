// A failed write names its cause as the system does: real failures, each
// produced where this machine can produce it.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fileio/fileio.h"
#include "fileio/freshread.h"
#include "support/files.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// WithCause joins the text, a colon with a blank, and the cause's words. An error code of zero
// means there was no failure, so the text must come back unchanged, without a dangling colon.
TEST(FailureCause, IsNamedAfterTheText) {
#ifdef _WIN32
    // The system's words for the error the C library's number stands for.
    EXPECT_EQ(WithCause(" a.igc couldn't be saved", std::make_error_code(std::errc::no_space_on_device)),
              " a.igc couldn't be saved: " + CauseText({ERROR_DISK_FULL, std::system_category()}));
#else
    EXPECT_EQ(WithCause(" a.igc couldn't be saved", std::make_error_code(std::errc::no_space_on_device)),
              " a.igc couldn't be saved: No space left on device");
#endif
    EXPECT_EQ(WithCause("Can't write tasks file", std::error_code{}), "Can't write tasks file");
}

// The current directory is the process's: put back after each test.
class EnteredFolder : public ::testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so the process has already left
    // folder_ when that object goes. Windows refuses to remove a folder that is some process's
    // current directory.
    void TearDown() override { fs::current_path(before_); }
    TempFolder folder_;
    // Read while the fixture is constructed, before the test body can call EnterFolder. It is both
    // the place to return to and the reference for a refused entry.
    fs::path before_ = fs::current_path();
};

TEST_F(EnteredFolder, IsMadeWithTheFoldersAboveIt) {
    // Characters outside any 8-bit code page, as a competition's name has.
    const fs::path data = folder_.Path() / Utf8Path("Soutěž Łódź") / "day 1";
    // The error code converts to true on failure, so ASSERT_FALSE means success. Two levels are
    // missing at this point, the competition's folder and the day's.
    ASSERT_FALSE(EnterFolder(data));
    // fs::equivalent asks whether both paths lead to the same folder, not whether they are spelt
    // alike, so a symbolic link in the temporary path does no harm.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), data));
    EXPECT_FALSE(EnterFolder(data)) << "an existing folder is entered as it is";
}

TEST_F(EnteredFolder, IsRefusedInTheSystemsWords) {
    // A regular file stands where the path needs a folder, so nothing can be created below it.
    WriteFile(folder_.Path() / "file", "x");
    const std::error_code error = EnterFolder(folder_.Path() / "file" / "data");
    ASSERT_TRUE(error);
    EXPECT_EQ(error.message(), fileInPathCause);
    // A refused entry must leave the process where it was, or later relative paths would resolve
    // somewhere else.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), before_));
}

TEST(FailureCause, OpenForWriting) {
    TempFolder folder;
    const fs::path log = folder.Path() / Utf8Path("Łukasz Żółć.log");
    WriteFile(log, "an older run's log, longer than this one\r\n");
    std::FILE* stream = nullptr;
    ASSERT_FALSE(OpenForWriting(log, stream));
    std::fputs("line\r\n", stream);
    // fputs may leave the line in the stream's buffer; closing flushes it before ReadFile looks at
    // the file.
    std::fclose(stream);
    // Opening must cut the old log off: it had 42 bytes and the new line has 6, so without
    // truncation 36 old bytes would follow the new ones.
    EXPECT_EQ(ReadFile(log), "line\r\n");

    const std::error_code error = OpenForWriting(folder.Path() / "gone" / "a.log", stream);
    // Until the failed call, stream still held the pointer closed above. Null here shows that a
    // failure clears it, so a caller cannot go on with a stale stream.
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(error.message(), missingFolderCause);
}

#ifndef _WIN32  // a device that is always full is Linux's
TEST(FailureCause, WriteAllOnAFullDevice) {
    // Opening this device succeeds and each write to it fails with ENOSPC, so the error comes from
    // the write itself.
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0) GTEST_SKIP() << "no /dev/full here";
    const std::error_code error = WriteAll(fd, "a line\r\n");
    ::close(fd);
    EXPECT_EQ(error, std::errc::no_space_on_device);
    EXPECT_EQ(error.message(), "No space left on device");
}
#endif

// Replacing a file fails with the cause of the step that failed, and leaves
// whatever was there as it was.
struct ReplaceCase {
    const char* what;
    std::function<fs::path(const fs::path& folder)> prepare;  // gives the file to replace
    // Comparing an error code with an errc goes by meaning, not by category and number, which is
    // why the exact wording is checked separately through message.
    std::errc cause;
    const char* message;
};

// Each case gets a fresh folder, so one case's obstacle cannot affect the next. The file's content
// is taken after prepare and before the replacement, then compared if a regular file is still
// there.
void ExpectCauses(const std::vector<ReplaceCase>& cases) {
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = c.prepare(folder.Path());
        const std::string before = fs::is_regular_file(file) ? ReadFile(file) : "";
        const std::error_code error = ReplaceAtomically(file, "new\r\n");
        EXPECT_EQ(error, c.cause) << error.message();
        EXPECT_EQ(error.message(), c.message);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(ReadFile(file), before);
        }
        // The folder then goes with everything in it.
        std::error_code ignored;
        // A folder without write permission would not let its entries be deleted, so the owner's
        // rights are added back. Where the parent never existed this fails, and the error argument
        // keeps it from throwing.
        fs::permissions(file.parent_path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

TEST(FailureCause, ReplaceAtomically) {
    ExpectCauses({
        {"missing folder", [](const fs::path& d) { return d / "gone" / "tasks.tsv"; },
         std::errc::no_such_file_or_directory, missingFolderCause},
        {"folder in the file's place",
         [](const fs::path& d) {
             fs::create_directory(d / "tasks.tsv");
             WriteFile(d / "tasks.tsv" / "keep", "kept");
             return d / "tasks.tsv";
         },
         std::errc::is_a_directory, "Is a directory"},
    });
}

#ifndef _WIN32  // Windows keeps permissions in access lists, not in mode bits
// Permissions bind everybody but root.
TEST(FailureCause, ReplaceAtomicallyWithoutPermission) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes regardless of permissions";
    ExpectCauses({
        {"read-only file",
         [](const fs::path& d) {
             WriteFile(d / "tasks.tsv", "kept");
             // On POSIX a rename needs write permission on the folder, not on the file it
             // replaces, so a bare write-and-rename would succeed here. This case requires a
             // refusal all the same. Read permission stays so that ExpectCauses can compare the
             // content.
             fs::permissions(d / "tasks.tsv", fs::perms::owner_read);
             return d / "tasks.tsv";
         },
         std::errc::permission_denied, "Permission denied"},
        {"read-only folder",
         [](const fs::path& d) {
             fs::create_directory(d / "locked");
             // Write permission alone is withheld. Search permission has to stay because
             // ExpectCauses itself looks for tasks.tsv in this folder through is_regular_file.
             fs::permissions(d / "locked", fs::perms::owner_read | fs::perms::owner_exec);
             return d / "locked" / "tasks.tsv";
         },
         std::errc::permission_denied, "Permission denied"},
    });
}

#endif

#ifdef _WIN32
// A Windows error in the system's words, Wine's or Windows' own (the first
// or the second), never in the C library's.
struct SystemWords {
    const char* what;
    std::error_code cause;
    const char* wine;
    const char* windows;
    // Wording that must not appear. It is empty for the "name taken" row, because the C library's
    // "File exists" is also Wine's text there.
    const char* cLibrary;
};

// The match is exact, so the full stop and line break that end Windows' own message texts must be
// gone.
bool SaidAsTheSystemSays(const std::string& text, const SystemWords& row) {
    return text == row.wine || text == row.windows;
}

// The category decides what a number means: ERROR_ACCESS_DENIED is 5, but 5 in the generic
// category is EIO, an input/output error.
std::error_code System(DWORD code) { return {static_cast<int>(code), std::system_category()}; }

TEST(FailureCause, WindowsErrorsAreInTheSystemsWords) {
    const SystemWords rows[] = {
        {"file not found", System(ERROR_FILE_NOT_FOUND), "File not found",
         "The system cannot find the file specified", "No such file or directory"},
        {"path not found", System(ERROR_PATH_NOT_FOUND), "Path not found",
         "The system cannot find the path specified", "No such file or directory"},
        {"access denied", System(ERROR_ACCESS_DENIED), "Access denied", "Access is denied",
         "Permission denied"},
        {"file held open", System(ERROR_SHARING_VIOLATION), "Sharing violation",
         "The process cannot access the file because it is being used by another process",
         "Permission denied"},
        {"disk full", System(ERROR_DISK_FULL), "Disk full", "There is not enough space on the disk",
         "No space left on device"},
        {"name taken", System(ERROR_FILE_EXISTS), "File exists", "The file exists", ""},
        {"write-protected medium", System(ERROR_WRITE_PROTECT), "Write protected",
         "The media is write protected", "Read-only file system"},
        // The C runtime's error numbers stand for the system's errors.
        {"C runtime: no such file", std::make_error_code(std::errc::no_such_file_or_directory),
         "File not found", "The system cannot find the file specified", "No such file or directory"},
        {"C runtime: permission denied", std::make_error_code(std::errc::permission_denied), "Access denied",
         "Access is denied", "Permission denied"},
        {"C runtime: no space", std::make_error_code(std::errc::no_space_on_device), "Disk full",
         "There is not enough space on the disk", "No space left on device"},
    };
    for (const SystemWords& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string text = CauseText(row.cause);
        EXPECT_TRUE(SaidAsTheSystemSays(text, row)) << text;
        EXPECT_NE(text, row.cLibrary);
        EXPECT_EQ(WithCause("the file cannot be read", row.cause), "the file cannot be read: " + text);
    }
}

// The failures that reading a download copy meets, produced here: a file
// that is not there, and one another program holds open without sharing.
TEST(FailureCause, ReadingIsRefusedInTheSystemsWords) {
    TempFolder folder;
    std::string bytes;
    const std::error_code missing = ReadFreshFile(folder.Path() / "gone.igc", bytes, 1 << 20);
    // Both sides are error codes, so category and number must both match, which is stricter than
    // comparing with an errc.
    EXPECT_EQ(missing, System(ERROR_FILE_NOT_FOUND)) << missing.message();
    EXPECT_TRUE(SaidAsTheSystemSays(
        CauseText(missing), {"", {}, "File not found", "The system cannot find the file specified", ""}))
        << CauseText(missing);

    const fs::path held = folder.Path() / "held.igc";
    WriteFile(held, "AXXX\r\n");
    // A share mode of 0 refuses every other open of the file until this handle is closed.
    // OPEN_EXISTING creates nothing, so the file is written first.
    const HANDLE handle = CreateFileW(held.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    const std::error_code shared = ReadFreshFile(held, bytes, 1 << 20);
    CloseHandle(handle);
    EXPECT_EQ(shared, System(ERROR_SHARING_VIOLATION)) << shared.message();
    EXPECT_TRUE(SaidAsTheSystemSays(
        CauseText(shared), {"",
                            {},
                            "Sharing violation",
                            "The process cannot access the file because it is being used by another process",
                            ""}))
        << CauseText(shared);
    // The same read succeeds once the handle is closed, which shows that the handle caused the
    // refusal.
    EXPECT_FALSE(ReadFreshFile(held, bytes, 1 << 20));
    EXPECT_EQ(bytes, "AXXX\r\n");
}
#endif

}  // namespace
}  // namespace quorvel::test
