// A failed write names its cause as the system does: real failures, each
// produced where this machine can produce it.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fileio/fileio.h"
#include "support/files.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

TEST(FailureCause, IsNamedAfterTheText) {
    EXPECT_EQ(WithCause(" a.igc couldn't be saved", std::make_error_code(std::errc::no_space_on_device)),
              " a.igc couldn't be saved: No space left on device");
    EXPECT_EQ(WithCause("Can't write tasks file", std::error_code{}), "Can't write tasks file");
}

// The current directory is the process's: put back after each test.
class EnteredFolder : public ::testing::Test {
protected:
    void TearDown() override { fs::current_path(before_); }
    TempFolder folder_;
    fs::path before_ = fs::current_path();
};

TEST_F(EnteredFolder, IsMadeWithTheFoldersAboveIt) {
    // Characters outside any 8-bit code page, as a competition's name has.
    const fs::path data = folder_.Path() / Utf8Path("Soutěž Łódź") / "day 1";
    ASSERT_FALSE(EnterFolder(data));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), data));
    EXPECT_FALSE(EnterFolder(data)) << "an existing folder is entered as it is";
}

TEST_F(EnteredFolder, IsRefusedInTheSystemsWords) {
    WriteFile(folder_.Path() / "file", "x");
    const std::error_code error = EnterFolder(folder_.Path() / "file" / "data");
    ASSERT_TRUE(error);
    EXPECT_EQ(error.message(), fileInPathCause);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), before_));
}

TEST(FailureCause, OpenForWriting) {
    TempFolder folder;
    const fs::path log = folder.Path() / Utf8Path("Łukasz Żółć.log");
    WriteFile(log, "an older run's log, longer than this one\r\n");
    std::FILE* stream = nullptr;
    ASSERT_FALSE(OpenForWriting(log, stream));
    std::fputs("line\r\n", stream);
    std::fclose(stream);
    EXPECT_EQ(ReadFile(log), "line\r\n");

    const std::error_code error = OpenForWriting(folder.Path() / "gone" / "a.log", stream);
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(error.message(), missingFolderCause);
}

#ifndef _WIN32  // a device that is always full is Linux's
TEST(FailureCause, WriteAllOnAFullDevice) {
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
    std::errc cause;
    const char* message;
};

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
             fs::permissions(d / "tasks.tsv", fs::perms::owner_read);
             return d / "tasks.tsv";
         },
         std::errc::permission_denied, "Permission denied"},
        {"read-only folder",
         [](const fs::path& d) {
             fs::create_directory(d / "locked");
             fs::permissions(d / "locked", fs::perms::owner_read | fs::perms::owner_exec);
             return d / "locked" / "tasks.tsv";
         },
         std::errc::permission_denied, "Permission denied"},
    });
}

#endif

}  // namespace
}  // namespace quorvel::test
