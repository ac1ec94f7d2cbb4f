// The downloader's --export-task on the day's folder made for the test: the
// same files as the core's export, the summary on stdout, the exit code, and
// the refusals of a command line that cannot be carried out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "day_fixture.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/line_diff.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Starts the downloader as a child process and judges it as a script would: by its exit code, its
// two output streams and the files it leaves. SetUp makes a day with task 03 and, beside it, a
// competition folder with the .fsdb. Export puts --data before a test's own arguments, waits for
// the child and returns what it printed. The exported files are compared with golden ones, and a
// table of bad command lines is checked for exitUsage and the error text.
constexpr int exitUsage = 1;
// The code of an export that ran but left competitors unaccounted for. The test day has such
// competitors, so a good run here ends with 7 and not with 0.
constexpr int exitNotAccounted = 7;

class ExportE2E : public ::testing::Test {
protected:
    void SetUp() override {
        MakeDay(folder.Path() / "day");
        WriteFile(folder.Path() / "day" / "tasks.tsv", "03\t2026/06/15\t10:00:00\t18:00:00\r\n");
        fs::create_directories(folder.Path() / "comp");
        fs::copy_file(data / "competition.fsdb", folder.Path() / "comp" / "competition.fsdb");
    }
    struct Run {
        // Stays -1 until the child has been waited for, so it matches neither expected code.
        int exitCode = -1;
        std::string out, err;
    };
    Run Export(std::vector<std::string> extra) {
        std::vector<std::string> argv = {QUORVEL_DOWNLOAD, "--data", (folder.Path() / "day").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        Run run;
        {
            // The child's streams go to files in the temporary folder. The inner block ends the
            // Child object before they are read.
            Child child(argv, folder.Path() / "out.txt", folder.Path() / "err.txt");
            run.exitCode = child.Wait(30s);
        }
        run.out = ReadFile(folder.Path() / "out.txt");
        run.err = ReadFile(folder.Path() / "err.txt");
        const std::string root = folder.Path().string();
        // Marks every occurrence, searching from the start each time; the loop ends because
        // "<folder>" does not contain the path. err is left as it was printed.
        for (std::size_t at; (at = run.out.find(root)) != std::string::npos;)
            run.out.replace(at, root.size(), "<folder>");
        return run;
    }
    TempFolder folder;
};

TEST_F(ExportE2E, ForFsIntoTheFsdbsTaskFolder) {
    // No --to is given: the folder Tracklogs/Day 3/igc comes from the task in the .fsdb, and so
    // does David's id 12345 in the file name.
    const Run run = Export({"--export-task", "03", "--for", "fs", "--fsdb",
                            (folder.Path() / "comp" / "competition.fsdb").string()});
    EXPECT_EQ(run.exitCode, exitNotAccounted) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(SameBytes(ReadFile(data / "summary-fs.txt"), run.out));
    EXPECT_EQ(ReadFile(folder.Path() / "comp" / "Tracklogs" / "Day 3" / "igc" /
                       "David_Siljeg.20260615-101502.12345.7.igc"),
              ReadFile(data / "saves" / "david-v2.igc"));
}

// The language of the messages changes nothing of what is exported: the
// summary is the operator's to read, the files are the same.
TEST_F(ExportE2E, TakesTheLanguageOfTheMessages) {
    const Run run = Export({"--lang", "de", "--export-task", "03", "--for", "fs", "--fsdb",
                            (folder.Path() / "comp" / "competition.fsdb").string()});
    EXPECT_EQ(run.exitCode, exitNotAccounted) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("Task 03 f\xC3\xBCr FS: ")) << run.out;
    // The words around it are translated, but the file name in the line is the one of the English
    // summary.
    EXPECT_NE(run.out.find("\texportiert als David_Siljeg.20260615-101502.12345.7.igc\n"), std::string::npos)
        << run.out;
    EXPECT_EQ(ReadFile(folder.Path() / "comp" / "Tracklogs" / "Day 3" / "igc" /
                       "David_Siljeg.20260615-101502.12345.7.igc"),
              ReadFile(data / "saves" / "david-v2.igc"));
}

TEST_F(ExportE2E, ForAirScoreIntoOneZipInTheFolderGiven) {
    // A relative --to is the program's starting folder's, as is --fsdb.
    const std::string out = "export-e2e-" + std::to_string(::getpid());
    // Task 3 without its zero finds the list's 03, and the zip is still named task03.
    const Run run = Export({"--export-task", "3", "--for", "airscore", "--to", out, "--fsdb",
                            (folder.Path() / "comp" / "competition.fsdb").string()});
    EXPECT_EQ(run.exitCode, exitNotAccounted) << run.err;
    EXPECT_NE(
        run.out.find("\n007\tDavid \xC5\xA0iljeg\texported as David_Siljeg.20260615-101502.12345.7.igc\n"),
        std::string::npos)
        << run.out;
    EXPECT_EQ(ReadFile(fs::current_path() / out / "task03-airscore.zip"),
              ReadFile(data / "golden-airscore" / "task03-airscore.zip"));
    // This folder lies outside the temporary one, so the test removes it itself. The checks above
    // are EXPECTs, which let a failed run get here too.
    fs::remove_all(fs::current_path() / out);
}

TEST_F(ExportE2E, ACommandLineThatCannotBeCarriedOutIsRefused) {
    // error is a part of the expected message, not the whole. COMP holds the place of the .fsdb's
    // path, which is known only once the fixture has its folder, and is filled in below.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } rows[] = {
        {{"--export-task", "03"}, "--export-task needs --for fs or --for airscore"},
        {{"--export-task", "03", "--for", "excel"}, "--for takes fs or airscore, not 'excel'"},
        {{"--export-task", "03", "--for", "fs", "--port", "/dev/null"}, "--export-task takes only"},
        {{"--for", "fs", "--port", "/dev/null"}, "--for goes with --export-task"},
        {{"--export-task", "100", "--for", "fs"}, "task number \"100\" is not from 1 to 99"},
        {{"--export-task", "03", "--for", "fs", "--fsdb", "missing.fsdb"}, "Can't read"},
        {{"--export-task", "04", "--for", "fs", "--fsdb", "COMP"}, "leads out of the .fsdb's folder"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> args = row.args;
        for (std::string& a : args) {
            if (a == "COMP") a = (folder.Path() / "comp" / "competition.fsdb").string();
        }
        SCOPED_TRACE(args.front() + " " + args.back());
        const Run run = Export(args);
        EXPECT_EQ(run.exitCode, exitUsage);
        // The message may come on either stream, so both are searched as one text.
        EXPECT_NE((run.err + run.out).find(row.error), std::string::npos) << run.err << run.out;
    }
    // The .fsdb's folder for task 04 leads out of comp; the refusal must come before anything is
    // made there.
    EXPECT_FALSE(fs::exists(folder.Path() / "outside"));
}

}  // namespace
}  // namespace quorvel::test
