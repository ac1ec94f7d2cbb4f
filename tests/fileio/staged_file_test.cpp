// Files written under a temporary name of the writer's own and placed whole.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "fileio/fileio.h"
#include "support/files.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

TEST(StagedFile, WritersOfOneNameEachHaveTheirOwnTemporaryFile) {
    TempFolder folder;
    const fs::path final = folder.Path() / "tasks.tsv";
    StagedFile first, second;
    ASSERT_FALSE(first.Create(final));
    ASSERT_FALSE(second.Create(final));
    EXPECT_NE(first.TemporaryPath(), second.TemporaryPath());
    for (const StagedFile* file : {&first, &second}) {
        const std::string name = file->TemporaryPath().filename().string();
        EXPECT_EQ(file->TemporaryPath().parent_path(), folder.Path());
        EXPECT_EQ(name.rfind(".tasks.tsv.quorvel-" + std::to_string(::getpid()) + "-", 0), 0u) << name;
        EXPECT_TRUE(IsTemporaryFileName(name)) << name;
    }
    ASSERT_FALSE(first.Write("first\r\n"));
    ASSERT_FALSE(second.Write("second\r\n"));
    // Nothing under the final name before it is placed.
    EXPECT_FALSE(fs::exists(final));
    ASSERT_FALSE(first.Finish());
    ASSERT_FALSE(second.Finish());
    ASSERT_FALSE(first.Place(final, Placement::Replace));
    ASSERT_FALSE(second.Place(final, Placement::Replace));
    EXPECT_EQ(ReadFile(final), "second\r\n");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"tasks.tsv"});
}

TEST(StagedFile, ExclusivePlacementNeverReplacesAndCanTryAnotherName) {
    TempFolder folder;
    const fs::path taken = folder.Path() / "a.igc";
    const fs::path free = folder.Path() / "b.igc";
    WriteFile(taken, "earlier");
    StagedFile file;
    ASSERT_FALSE(file.Create(taken));
    ASSERT_FALSE(file.Write("new"));
    ASSERT_FALSE(file.Finish());
    EXPECT_EQ(file.Place(taken, Placement::Exclusive), std::errc::file_exists);
    EXPECT_EQ(ReadFile(taken), "earlier");
    ASSERT_FALSE(file.Place(free, Placement::Exclusive));
    EXPECT_EQ(ReadFile(free), "new");
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"a.igc", "b.igc"}));
}

TEST(StagedFile, AFileNeverPlacedLeavesNothing) {
    TempFolder folder;
    {
        StagedFile unfinished;
        ASSERT_FALSE(unfinished.Create(folder.Path() / "x"));
        ASSERT_FALSE(unfinished.Write("part"));
        StagedFile refused;
        ASSERT_FALSE(refused.Create(folder.Path() / "x"));
        ASSERT_FALSE(refused.Finish());
        fs::create_directories(folder.Path() / "x" / "inside");
        EXPECT_TRUE(refused.Place(folder.Path() / "x", Placement::Replace));
        // Not finished: not placed.
        EXPECT_TRUE(unfinished.Place(folder.Path() / "y", Placement::Replace));
    }
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"x"});
}

// Names are UTF-8 text in the core and reach the file system as text: the
// same characters on every system, whatever its own encoding of names.
TEST(StagedFile, NamesAreText) {
    TempFolder folder;
    const std::string name = "012T03V1_Jos\xC3\xA9_M\xC3\xBCller.igc";
    StagedFile file;
    ASSERT_FALSE(file.Create(folder.Path() / Utf8Path(name)));
    EXPECT_TRUE(IsTemporaryFileName(PathText(file.TemporaryPath().filename())));
    ASSERT_FALSE(file.Write("saved"));
    ASSERT_FALSE(file.Finish());
    ASSERT_FALSE(file.Place(folder.Path() / Utf8Path(name), Placement::Exclusive));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        names.push_back(PathText(entry.path().filename()));
    EXPECT_EQ(names, std::vector<std::string>{name});
    EXPECT_EQ(ReadFile(folder.Path() / Utf8Path(name)), "saved");
#ifdef _WIN32
    EXPECT_EQ(Utf8Path(name).native(), L"012T03V1_Jos\u00E9_M\u00FCller.igc");
    // Text that is not UTF-8 is 8-bit Windows text.
    EXPECT_EQ(Utf8Path("Jos\xE9 \x80").native(), L"Jos\u00E9 \u20AC");
#else
    EXPECT_EQ(Utf8Path("Jos\xE9").native(), "Jos\xE9");
#endif
}

TEST(StagedFile, TemporaryNames) {
    struct Row {
        const char* name;
        bool ours;
    };
    const Row rows[] = {
        {".tasks.tsv.quorvel-123-0123abcd.tmp", true},
        {".012T03V1_Pilot_One.igc.quorvel-1-ffffffff.tmp", true},
        {".a.quorvel-9-00000000.quorvel-4-0a0b0c0d.tmp", true},
        {"tasks.tsv.tmp", false},                       // not hidden
        {"tasks.tsv.quorvel-123-0123abcd.tmp", false},  // not hidden
        {".quorvel-123-0123abcd.tmp", false},           // no name before the marker
        {".tasks.tsv.quorvel-123-0123abcd.tmp~", false},
        {".tasks.tsv.quorvel-123-0123ABCD.tmp", false},   // our digits are lower case
        {".tasks.tsv.quorvel-123-0123abc.tmp", false},    // seven digits
        {".tasks.tsv.quorvel-123-0123abcde.tmp", false},  // nine digits
        {".tasks.tsv.quorvel--0123abcd.tmp", false},      // no pid
        {".tasks.tsv.quorvel-12x-0123abcd.tmp", false},
        {".tasks.tsv.quorvel-123.tmp", false},
        {".tasks.tsv.tmp", false},
        {"", false},
    };
    for (const Row& row : rows) EXPECT_EQ(IsTemporaryFileName(row.name), row.ours) << row.name;
}

TEST(StagedFile, OnlyOldTemporaryFilesOfOursAreCleanedUp) {
    TempFolder folder;
    const fs::path& d = folder.Path();
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    const auto recent = fs::file_time_type::clock::now() - std::chrono::minutes(30);
    struct Row {
        std::string name;
        bool folder;
        fs::file_time_type written;
        bool removed;
    };
    const std::vector<Row> rows = {
        {".tasks.tsv.quorvel-123-0123abcd.tmp", false, old, true},
        {".MLR-012345-20260315-080709.igc.quorvel-77-89abcdef.tmp", false, old, true},
        {".loggers.tsv.quorvel-123-0123abcd.tmp", false, recent, false},  // a live writer's
        {"tasks.tsv.tmp", false, old, false},                             // not our pattern
        {"012T03V1_Pilot_One.igc", false, old, false},
        {".other.quorvel-1-0123abcd.tmp", true, old, false},  // a folder is not ours
    };
    for (const Row& row : rows) {
        if (row.folder) {
            fs::create_directory(d / row.name);
        } else {
            WriteFile(d / row.name, "x");
        }
#ifdef _WIN32
        // Windows sets no time on a folder through this call; a folder is
        // left alone whatever its age all the same.
        if (row.folder) continue;
#endif
        fs::last_write_time(d / row.name, row.written);
    }
#ifndef _WIN32  // a symbolic link needs a privilege on Windows
    // A link bearing our pattern goes nowhere near what it points at.
    fs::create_symlink(d / "tasks.tsv.tmp", d / ".link.quorvel-5-0123abcd.tmp");
    ::timespec times[2] = {{0, 0}, {0, 0}};
    ::utimensat(AT_FDCWD, (d / ".link.quorvel-5-0123abcd.tmp").c_str(), times, AT_SYMLINK_NOFOLLOW);
#endif

    EXPECT_EQ(RemoveStaleTemporaries(d), 2);
    for (const Row& row : rows) EXPECT_EQ(fs::exists(d / row.name), !row.removed) << row.name;
#ifndef _WIN32
    EXPECT_TRUE(fs::is_symlink(d / ".link.quorvel-5-0123abcd.tmp"));
#endif
    EXPECT_EQ(ReadFile(d / "tasks.tsv.tmp"), "x");
    // A shorter age takes the recent one too; a missing folder is no error.
    EXPECT_EQ(RemoveStaleTemporaries(d, std::chrono::minutes(10)), 1);
    EXPECT_EQ(RemoveStaleTemporaries(d / "missing"), 0);
}

}  // namespace
}  // namespace quorvel::test
