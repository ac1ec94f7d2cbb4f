// The list files on disk: golden round trips, failed loads and saves.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "lists/lists.h"
#include "support/files.h"
#include "support/line_diff.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const fs::path dataFolder = QUORVEL_LIST_DATA;

struct GoldenCase {
    const char* name;
    bool tasks;          // tasks.tsv (four columns) or loggers.tsv (three)
    const char* input;   // a file as the operator may have it
    const char* output;  // what loading and saving it must write
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenListFile : public ::testing::TestWithParam<GoldenCase> {};

// Loads the input under the list's own name, saves it to a fresh folder and
// compares the saved file with the golden one; saving what was saved must
// change nothing.
TEST_P(GoldenListFile, LoadThenSaveWritesTheGoldenBytes) {
    const GoldenCase& c = GetParam();
    const std::string expected = test::ReadFile(dataFolder / c.output);
    ASSERT_FALSE(expected.empty()) << "golden file missing: " << c.output;
    test::TempFolder in, out, again;
    ASSERT_FALSE(in.Path().empty());
    const char* fileName = c.tasks ? tasksFileName : loggersFileName;
    fs::copy_file(dataFolder / c.input, in.Path() / fileName);

    if (c.tasks) {
        TaskList list;
        ASSERT_FALSE(LoadTasks(list, in.Path()));
        ASSERT_FALSE(SaveTasks(list, out.Path()));
        TaskList reloaded;
        ASSERT_FALSE(LoadTasks(reloaded, out.Path()));
        EXPECT_EQ(reloaded.rows, list.rows);
        ASSERT_FALSE(SaveTasks(reloaded, again.Path()));
    } else {
        LoggerList list;
        ASSERT_FALSE(LoadLoggers(list, in.Path()));
        ASSERT_FALSE(SaveLoggers(list, out.Path()));
        LoggerList reloaded;
        ASSERT_FALSE(LoadLoggers(reloaded, out.Path()));
        EXPECT_EQ(reloaded.rows, list.rows);
        ASSERT_FALSE(SaveLoggers(reloaded, again.Path()));
    }
    EXPECT_TRUE(test::SameBytes(expected, test::ReadFile(out.Path() / fileName)));
    EXPECT_TRUE(test::SameBytes(expected, test::ReadFile(again.Path() / fileName)));
    // Nothing but the list itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GoldenListFile,
    ::testing::Values(GoldenCase{"loggers_canonical", false, "loggers_canonical.tsv",
                                 "loggers_canonical.tsv"},
                      GoldenCase{"tasks_canonical", true, "tasks_canonical.tsv", "tasks_canonical.tsv"},
                      GoldenCase{"loggers_mixed", false, "loggers_mixed.in.tsv", "loggers_mixed.out.tsv"},
                      GoldenCase{"tasks_mixed", true, "tasks_mixed.in.tsv", "tasks_mixed.out.tsv"},
                      GoldenCase{"loggers_empty", false, "empty.tsv", "loggers_empty.out.tsv"},
                      GoldenCase{"tasks_empty", true, "empty.tsv", "tasks_empty.out.tsv"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mixed file's lines, one row each: short, empty, bare LF, over-long,
// and a last line without its line end.
TEST(ListFile, MixedLoggerFileGivesOneRowPerLine) {
    LoggerList list;
    ASSERT_FALSE(list.Load(dataFolder / "loggers_mixed.in.tsv"));
    ASSERT_EQ(list.rows.size(), 8u);
    EXPECT_EQ(list.rows[1], (LoggerList::Row{"SN2", "042", ""}));
    EXPECT_EQ(list.rows[3], (LoggerList::Row{"", "", ""}));
    EXPECT_EQ(list.rows[6][1], "X9");
    EXPECT_GT(list.rows[6][2].size(), 77u);
    EXPECT_EQ(list.rows[7], (LoggerList::Row{"SN5", "002", "Last"}));
}

TEST(ListFile, UnreadableFileLeavesOneBlankRow) {
    test::TempFolder folder;
    fs::create_directory(folder.Path() / loggersFileName);  // a folder where the file should be
    const struct {
        fs::path where;
        std::errc cause;
    } cases[] = {{folder.Path() / "missing", std::errc::no_such_file_or_directory},
                 {folder.Path(), std::errc::is_a_directory}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where.string());
        LoggerList list;
        list.rows = {{"old", "1", "row"}, {"another", "2", "row"}};
        const std::error_code error = LoadLoggers(list, c.where);
        EXPECT_EQ(error, c.cause) << error.message();
        EXPECT_EQ(list.rows, std::vector<LoggerList::Row>{LoggerList::Row{}});
    }
}

TEST(ListFile, AFileLargerThanAnyListIsNotRead) {
    // One line of the largest size is read; one byte more and the file is
    // refused as unreadable, before it can take all memory.
    test::TempFolder folder;
    const fs::path file = folder.Path() / loggersFileName;
    ASSERT_EQ(maxListFileBytes, 16u * 1024 * 1024);
    for (const std::size_t size : {maxListFileBytes, maxListFileBytes + 1}) {
        SCOPED_TRACE(size);
        test::WriteFile(file, std::string(size, 'x'));
        LoggerList list;
        list.rows = {{"old", "", ""}, {"rows", "", ""}};
        const std::error_code error = list.Load(file);
        const bool loaded = !error;
        EXPECT_EQ(loaded, size == maxListFileBytes);
        if (!loaded) {
            EXPECT_EQ(error, std::errc::file_too_large) << error.message();
        }
        ASSERT_EQ(list.rows.size(), 1u);
        EXPECT_EQ(list.rows[0][0].size(), loaded ? size : 0u);
    }
}

TEST(ListFile, LoadReplacesEveryEarlierRow) {
    test::TempFolder folder;
    test::WriteFile(folder.Path() / tasksFileName, "09\t2026/01/01\t10:00:00\t11:00:00\r\n");
    TaskList list;
    list.rows = {{"01", "", "", ""}, {"02", "", "", ""}, {"03", "", "", ""}};
    ASSERT_FALSE(LoadTasks(list, folder.Path()));
    EXPECT_EQ(list.rows, (std::vector<TaskList::Row>{{"09", "2026/01/01", "10:00:00", "11:00:00"}}));
}

#ifndef _WIN32  // mode bits and symbolic links are POSIX's
TEST(ListFile, SaveReplacesTheOldFileAndKeepsItsPermissions) {
    test::TempFolder folder;
    const fs::path file = folder.Path() / loggersFileName;
    test::WriteFile(file, "old\t1\tlonger old contents than the new list has\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    LoggerList list;
    list.rows = {{"new", "2", "x"}};
    ASSERT_FALSE(SaveLoggers(list, folder.Path()));
    EXPECT_TRUE(test::SameBytes("new\t2\tx\r\n", test::ReadFile(file)));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ListFile, SaveThroughALinkUpdatesTheLinkedFile) {
    test::TempFolder folder;
    const fs::path real = folder.Path() / "shared.tsv";
    test::WriteFile(real, "old\r\n");
    fs::create_symlink(real, folder.Path() / loggersFileName);
    LoggerList list;
    list.rows = {{"new", "", ""}};
    ASSERT_FALSE(SaveLoggers(list, folder.Path()));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / loggersFileName));
    EXPECT_TRUE(test::SameBytes("new\t\t\r\n", test::ReadFile(real)));
}
#endif

class FailedSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        test::WriteFile(file(), oldBytes);
        list.rows = {{"NEW1", "001", std::string(4000, 'a')}, {"NEW2", "002", "b"}};
    }
    fs::path file() const { return folder.Path() / loggersFileName; }
    // The old list untouched and no temporary file left behind.
    void ExpectOldListIntact() const {
        EXPECT_TRUE(test::SameBytes(oldBytes, test::ReadFile(file())));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{loggersFileName});
    }

    test::TempFolder folder;
    const std::string oldBytes = "OLD1\t007\tKept Name\r\nOLD2\t\t\r\n";
    LoggerList list;
};

#ifndef _WIN32  // a file size limit is POSIX's
// Root ignores a read-only folder, so the full disk is made with a file
// size limit, which binds root too.
TEST_F(FailedSave, DiskFullMidSaveKeepsTheOldList) {
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit saved = limit;
    limit.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::error_code error = SaveLoggers(list, folder.Path());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);

    // A file size limit fails the write with a cause of its own.
    EXPECT_EQ(error, std::errc::file_too_large) << error.message();
    ExpectOldListIntact();
}
#endif

// Each save writes a temporary file of its own: whatever stands at another
// writer's temporary name (the fixed "<list>.tmp" of old, a folder, a file
// still being written) neither stops the save nor is touched by it.
TEST_F(FailedSave, AnotherWritersTemporaryNameDoesNotStopTheSave) {
    const fs::path blockers[] = {fs::path(file()) += ".tmp",
                                 folder.Path() / ".loggers.tsv.quorvel-1-0123abcd.tmp"};
    for (const fs::path& blocker : blockers) {
        fs::create_directory(blocker);
        test::WriteFile(blocker / "inside", "x");
    }
    ASSERT_FALSE(SaveLoggers(list, folder.Path()));
    EXPECT_TRUE(test::SameBytes(FormatListText(list.rows), test::ReadFile(file())));
    for (const fs::path& blocker : blockers) {
        EXPECT_TRUE(test::SameBytes("x", test::ReadFile(blocker / "inside")));
        fs::remove_all(blocker);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(FailedSave, TargetThatCannotBeReplaced) {
    const fs::path blocked = folder.Path() / "blocked";
    fs::create_directory(blocked);
    fs::create_directory(blocked / loggersFileName);
    test::WriteFile(blocked / loggersFileName / "inside", "x");
    EXPECT_TRUE(list.Save(blocked / loggersFileName));
    EXPECT_TRUE(fs::is_directory(blocked / loggersFileName));
    EXPECT_EQ(std::distance(fs::directory_iterator(blocked), fs::directory_iterator()), 1);
    fs::remove_all(blocked);
    ExpectOldListIntact();
}

TEST_F(FailedSave, FolderThatIsAFile) {
    const fs::path notAFolder = folder.Path() / loggersFileName;
    EXPECT_TRUE(SaveLoggers(list, notAFolder));
    EXPECT_TRUE(SaveTasks(TaskList{}, notAFolder));
    ExpectOldListIntact();
}

}  // namespace
}  // namespace quorvel
