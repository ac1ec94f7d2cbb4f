// A list file that cannot be written: the save says so, the list on disk
// stays exactly as it was, no temporary file is left behind, and a save
// once the obstacle is gone writes the new list.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <system_error>

#include "fileio/fileio.h"
#include "lists/lists.h"
#include "support/child_process.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using quorvel::test::ReadFile;

constexpr const char* oldLoggers = "4711\t42\tAnn Example\r\n0815\t7\tBob Example\r\n";
constexpr const char* oldTasks = "1\t2007/06/15\t10:00:00\t16:30:00\r\n";

quorvel::LoggerList NewLoggers() {
    quorvel::LoggerList list;
    list.rows = {{"4711", "42", "Ann Example"}, {"0815", "7", "Bob Example"}, {"1234", "9", "Cy New"}};
    return list;
}

quorvel::TaskList NewTasks() {
    quorvel::TaskList list;
    list.rows = {{"1", "2007/06/15", "10:00:00", "16:30:00"}, {"2", "2007/06/16", "11:00:00", "17:00:00"}};
    return list;
}

// Runs save in a child process whose files may not grow past `limit`
// bytes, as on a full disk; the child's exit code is the save's cause, an
// errno number (0 for none).
std::error_code SaveWithFileSizeLimit(rlim_t limit, const std::function<std::error_code()>& save) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &r);
        ::_exit(save().value());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the save ended by a signal";
    if (!WIFEXITED(status)) return std::make_error_code(std::errc::interrupted);
    return {WEXITSTATUS(status), std::generic_category()};
}

// The names of temporary files in dir, blank-separated.
std::string Temporaries(const fs::path& dir) {
    std::string names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (quorvel::IsTemporaryFileName(name) || name.ends_with(".tmp")) names += name + " ";
    }
    return names;
}

struct Obstacle {
    const char* name;
    // Puts the obstacle in the folder; returns how to take it away.
    std::function<void(const fs::path&)> place;
    std::function<void(const fs::path&)> remove;
    // Saving with the obstacle in place, and why it fails.
    std::function<std::error_code(const fs::path&)> save;
    std::errc cause;
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.name; }

class ListFaults : public ::testing::TestWithParam<Obstacle> {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = fs::temp_directory_path() / ("quorvel-listfaults-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "loggers.tsv", std::ios::binary) << oldLoggers;
        std::ofstream(dir_ / "tasks.tsv", std::ios::binary) << oldTasks;
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_P(ListFaults, FailedSaveLeavesTheOldListAndTheNextSaveWorks) {
    const Obstacle& obstacle = GetParam();
    obstacle.place(dir_);
    const std::error_code error = obstacle.save(dir_);
    EXPECT_EQ(error, obstacle.cause) << error.message();
    if (fs::is_regular_file(dir_ / "loggers.tsv")) {
        EXPECT_EQ(ReadFile(dir_ / "loggers.tsv"), oldLoggers);
    }
    EXPECT_EQ(ReadFile(dir_ / "tasks.tsv"), oldTasks);
    EXPECT_EQ(Temporaries(dir_), "");

    obstacle.remove(dir_);
    ASSERT_FALSE(quorvel::SaveLoggers(NewLoggers(), dir_));
    ASSERT_FALSE(quorvel::SaveTasks(NewTasks(), dir_));
    quorvel::LoggerList loggers;
    ASSERT_FALSE(quorvel::LoadLoggers(loggers, dir_));
    EXPECT_EQ(loggers.rows, NewLoggers().rows);
    quorvel::TaskList tasks;
    ASSERT_FALSE(quorvel::LoadTasks(tasks, dir_));
    EXPECT_EQ(tasks.rows, NewTasks().rows);
    EXPECT_EQ(Temporaries(dir_), "");
}

// Saves both lists: a failure, the loggers' cause, only when neither was
// written.
std::error_code SaveBoth(const fs::path& dir) {
    const std::error_code loggers = quorvel::SaveLoggers(NewLoggers(), dir);
    const std::error_code tasks = quorvel::SaveTasks(NewTasks(), dir);
    return loggers && tasks ? loggers : std::error_code{};
}

void Nothing(const fs::path&) {}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ListFaults,
    ::testing::Values(
        // The disk is full: not a byte more, or room for part of a list.
        Obstacle{"disk_full", Nothing, Nothing,
                 [](const fs::path& d) { return SaveWithFileSizeLimit(0, [&] { return SaveBoth(d); }); },
                 std::errc::file_too_large},
        Obstacle{"disk_full_midway", Nothing, Nothing,
                 [](const fs::path& d) { return SaveWithFileSizeLimit(20, [&] { return SaveBoth(d); }); },
                 std::errc::file_too_large},
        // The list's own name is a folder: the new list cannot take it.
        Obstacle{"list_name_is_a_folder",
                 [](const fs::path& d) {
                     fs::remove(d / "loggers.tsv");
                     fs::create_directories(d / "loggers.tsv" / "x");
                 },
                 [](const fs::path& d) { fs::remove_all(d / "loggers.tsv"); },
                 [](const fs::path& d) { return quorvel::SaveLoggers(NewLoggers(), d); },
                 std::errc::is_a_directory},
        // The data folder itself is gone.
        Obstacle{"folder_gone", Nothing, Nothing,
                 [](const fs::path& d) { return quorvel::SaveLoggers(NewLoggers(), d / "gone"); },
                 std::errc::no_such_file_or_directory}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
