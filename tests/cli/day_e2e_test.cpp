// The day at the downloader: each file it writes goes into downloads.csv with
// its checks, as a scorer's script reads it, and --day lists who of the
// logger list is still missing for a task and says so in its exit code.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "ledger/ledger.h"
#include "selection/timetext.h"
#include "support/sim_stations.h"
#include "support/small_folder.h"

namespace {

using namespace quorvel::test;
using quorvel::CalTime;

constexpr int exitUsage = 1;
constexpr int exitNotAccounted = 7;
constexpr int exitNoCompetitors = 8;

// Used twice: to generate the flight in the test and as the simulator's arguments. Both must get
// the same three values, or the task window built from the generated flight would not fit the
// track that is downloaded.
const quorvel::sim::FlightOptions flightOptions{.points = 900, .events = 7, .seed = 3};

class DayE2E : public DownloadE2E {
protected:
    void WriteData(const char* name, const std::string& text) { WriteFile(dir_ / "data" / name, text); }

    // A tasks.tsv line for the window [from, to], in local time.
    static std::string TaskLine(const std::string& task, CalTime from, CalTime to) {
        // The date column is that of the window's start; the end contributes only its clock time.
        return task + "\t" + quorvel::FormatDate(from, true) + "\t" + quorvel::FormatClock(from, true) +
               "\t" + quorvel::FormatClock(to, true) + "\r\n";
    }

    DownloadRun Day(std::vector<std::string> extra, const fs::path& data = {}) {
        std::vector<std::string> argv = {QUORVEL_DOWNLOAD, "--day", "--data",
                                         (data.empty() ? dir_ / "data" : data).string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        DownloadRun run;
        {
            Child dl(argv, dir_ / "day.out", dir_ / "day.err");
            run.exitCode = dl.Wait(30s);
        }
        run.out = ReadFile(dir_ / "day.out");
        run.err = ReadFile(dir_ / "day.err");
        run.data = dir_ / "data";
        return run;
    }
};

// The copy and the save of one download, each a whole line of downloads.csv
// with the file's own hash and fix count, read by Python's csv module with
// exactly the ledger's columns.
TEST_F(DayE2E, TheCopyAndTheSaveAreRecordedAsAScorerReadsThem) {
    // Generated ahead of the download because the task's window has to be in tasks.tsv before the
    // save for task 03 is asked for. It runs from the first track point to the last, so it spans
    // the whole track.
    const quorvel::sim::Flight flight = quorvel::sim::GenerateFlight(flightOptions);
    const CalTime first = flight.track.front().time;
    const CalTime last = flight.track.back().time;
    WriteData("tasks.tsv", TaskLine("03", first, last));
    StartSim({"--serial", "4711", "--points", std::to_string(flightOptions.points), "--events",
              std::to_string(flightOptions.events), "--seed", std::to_string(flightOptions.seed)});
    // The competitor is given as 7 and must come out padded: 007 in the ledger line and in the
    // save's name.
    const DownloadRun run = Download(
        {"--once", "--timeout-s", "60", "--save-task", "03", "--competitor", "7", "--names", "Pilot One"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("\nTrack check (task 03): "), std::string::npos) << run.out;

    const fs::path script = dir_ / "read.py";
    // The script recomputes size, hashes and fix count from each file's bytes; a failed assert
    // ends Python with a non-zero code. What varies between runs is left out of its output: the
    // port's path becomes the word port, and file names are cut to nine characters, which is
    // exactly 007T03V1_ or MLR-4711-.
    WriteFile(
        script,
        "import csv, hashlib, os, sys\n"
        "folder = sys.argv[1]\n"
        "with open(os.path.join(folder, 'downloads.csv'), newline='', encoding='utf-8') as f:\n"
        "    reader = csv.DictReader(f)\n"
        "    print('|'.join(reader.fieldnames))\n"
        "    for row in reader:\n"
        "        data = open(os.path.join(folder, row['file']), 'rb').read()\n"
        "        fixes = [l for l in data.split(b'\\r\\n') if l.startswith(b'B')]\n"
        "        assert row['sha256'] == hashlib.sha256(data).hexdigest(), row['file']\n"
        "        assert row['bytes'] == str(len(data)), row['file']\n"
        "        assert row['fixes'] == str(len(fixes)), row['file']\n"
        "        joined = b''.join(l + b'\\r\\n' for l in fixes)\n"
        "        assert row['fixes_sha256'] == hashlib.sha256(joined).hexdigest(), row['file']\n"
        "        print('|'.join([row['program'], row['port'] == sys.argv[2] and 'port' or row['port'],\n"
        "                        row['logger_serial'], row['competitor_id'], row['pilot'], row['kind'],\n"
        "                        row['task'], row['version'], row['file'][:9], row['source'][:9]]))\n");
    Child python({"/usr/bin/python3", script.string(), run.data.string(), (dir_ / "port").string()},
                 dir_ / "py.out", dir_ / "py.err");
    ASSERT_EQ(python.Wait(30s), 0) << ReadFile(dir_ / "py.err");
    std::string header;
    // Joined with the same separator as the script's first line, so a missing, extra or reordered
    // column fails the comparison.
    for (const auto name : quorvel::ledgerColumnNames)
        header += (header.empty() ? "" : "|") + std::string(name);
    // The copy comes first, with competitor, pilot, task, version and source empty. The save
    // follows and names that copy as its source.
    EXPECT_EQ(ReadFile(dir_ / "py.out"),
              header +
                  "\n"
                  "quorvel-download|port|4711|||copy|||MLR-4711-|\n"
                  "quorvel-download|port|4711|007|Pilot One|save|03|1|007T03V1_|MLR-4711-\n");
}

// --day, before and after the operators' marks: missing competitors keep the
// exit code at 6; once each is saved or marked the day is accounted for.
TEST_F(DayE2E, DayListsTheMissingUntilEveryoneIsAccountedFor) {
    // The window runs from an hour ago to an hour from now, so task 03 is open during the test and
    // the step without --task can find it.
    const CalTime opens = std::time(nullptr) - 3600;
    // Four loggers but three competitors, since 1003 and 1004 both belong to 003: the counts go by
    // competitor, the rows by logger.
    WriteData("loggers.tsv", "1001\t001\tAnn\r\n1002\t002\tBob\r\n1003\t003\tCid\r\n1004\t003\tCid\r\n");
    WriteData("tasks.tsv", TaskLine("03", opens, opens + 7200));
    // A save that no ledger line records still counts.
    WriteData("001T03V1_Ann.igc", "AXXX\r\n");
    quorvel::Ledger ledger(dir_ / "data", "desk-2", quorvel::programWindow);
    // The steps build on each other and must stay in this order, as each mark remains in the
    // ledger for the runs after it.
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> args;
        int exitCode;
        std::string counts;
    } steps[] = {
        {"nothing marked",
         [] {},
         {"--task", "03"},
         exitNotAccounted,
         "1 of 3 accounted for in task 03: 1 saved; 2 missing"},
        {"Bob absent",
         [&] {
             ledger.Mark({"002", "Bob", "03", ""}, quorvel::MarkKind::Absent, "Ann", opens + 60);
         },
         {"--task", "03"},
         exitNotAccounted,
         "2 of 3 accounted for in task 03: 1 saved, 1 absent; 1 missing"},
        {"Cid did not fly, the task of the day",
         [&] {
             // The mark says task 3 where the list says 03; both must count as the same task.
             ledger.Mark({"003", "Cid", "3", ""}, quorvel::MarkKind::DidNotFly, "Ann", opens + 61);
         },
         {},
         0,
         "3 of 3 accounted for in task 03: 1 saved, 1 absent, 1 did not fly; none missing"},
        {"Bob's mark taken back",
         [&] {
             // Cancels the absence from the second step, so Bob is missing again while Cid's mark
             // still stands: three accounted for become two.
             ledger.Mark({"002", "Bob", "03", ""}, quorvel::MarkKind::TakenBack, "Ann", opens + 62);
         },
         {"--task", "03"},
         exitNotAccounted,
         "2 of 3 accounted for in task 03: 1 saved, 1 did not fly; 1 missing"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const DownloadRun run = Day(step.args);
        EXPECT_EQ(run.exitCode, step.exitCode) << run.err << run.out;
        // The counts are the first line of the output; the rows per logger come after it.
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), step.counts) << run.out;
        // A row per logger: Cid's two loggers both show.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 6) << run.out;
    }
}

TEST_F(DayE2E, DayRefusesWhatItCannotShow) {
    // This test writes no tasks.tsv, so the last case has no open window to take a task from,
    // unlike the step without arguments in the test above.
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {"a port", {"--port", "/dev/null"}, "--day takes only --task and --data"},
        {"a save", {"--save-task", "03"}, "--day takes only --task and --data"},
        {"a task out of range", {"--task", "100"}, "is not from 1 to 99"},
        {"no task and no window", {}, "--day needs --task NN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DownloadRun run = Day(c.args);
        EXPECT_EQ(run.exitCode, exitUsage) << run.out;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // A refusal goes to stderr alone, so a script reading stdout gets no partial list.
        EXPECT_EQ(run.out, "");
    }
}

// A day that cannot be read, or has nobody in it, is no all-clear: a stick
// not inserted, a mistyped folder, a list not yet written.
TEST_F(DayE2E, DayIsNoAllClearWithoutAFolderOrCompetitors) {
    WriteData("tasks.tsv", TaskLine("01", std::time(nullptr) - 3600, std::time(nullptr) + 3600));
    WriteData("a-file", "x");
    const struct {
        const char* what;
        fs::path data;
        int exitCode;
        std::string says;
    } cases[] = {
        {"a mistyped folder", dir_ / "a" / "mistyped" / "folder", exitUsage, "No such file or directory"},
        {"a file in the folder's place", dir_ / "data" / "a-file", exitUsage, "Not a directory"},
        {"no loggers.tsv", dir_ / "data", exitNoCompetitors, "loggers.tsv lists no competitor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DownloadRun run = Day({"--task", "01"}, c.data);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("accounted for"), std::string::npos) << run.out;
    }
    EXPECT_FALSE(fs::exists(dir_ / "a")) << "--day made the folder";
    // A list of loggers without a competitor id has nobody either.
    WriteData("loggers.tsv", "1001\t\tAnn\r\n");
    EXPECT_EQ(Day({"--task", "01"}).exitCode, exitNoCompetitors);
}

// A folder the user may not list shows no journal and no save: refused
// with its cause, not taken for an empty day.
TEST_F(DayE2E, AFolderThatCannotBeReadIsRefused) {
    if (::geteuid() != 0 || ::access("/usr/sbin/runuser", X_OK) != 0)
        GTEST_SKIP() << "needs root and runuser to read the folder as an unprivileged user";
    WriteData("loggers.tsv", "1001\t001\tAnn\r\n");
    // Entered, but not listed (0711).
    fs::permissions(dir_ / "data", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    int code = -1;
    {
        Child day({"/usr/sbin/runuser", "-u", "nobody", "--", QUORVEL_DOWNLOAD, "--day", "--task", "01",
                   "--data", (dir_ / "data").string()},
                  dir_ / "day.out", dir_ / "day.err");
        code = day.Wait(30s);
    }
    const std::string err = ReadFile(dir_ / "day.err");
    if (err.find("runuser") != std::string::npos || code == 126 || code == 127)
        GTEST_SKIP() << "the program is out of reach of user nobody: " << err;
    EXPECT_EQ(code, exitUsage) << err;
    EXPECT_EQ(err, "Can't use data folder " + (dir_ / "data").string() + ": Permission denied\n");
    EXPECT_EQ(ReadFile(dir_ / "day.out"), "");
}

// A folder that takes no file is refused before any logger is served, with
// the cause; the day, which writes nothing, is still read from it.
TEST_F(DayE2E, AReadOnlyDataFolderIsRefusedAtStart) {
    SmallFolder small;
    if (!small.Ok()) GTEST_SKIP() << small.Why();
    WriteFile(small.Path() / "loggers.tsv", "1001\t001\tAnn\r\n");
    ASSERT_TRUE(small.ReadOnly(true));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--port", (dir_ / "port").string()},
          std::vector<std::string>{"--from-copy", (dir_ / "MLR-1001-20260615-120000.igc").string(),
                                   "--save-task", "01"}}) {
        SCOPED_TRACE(args.front());
        std::vector<std::string> argv = {QUORVEL_DOWNLOAD, "--data", small.Path().string()};
        argv.insert(argv.end(), args.begin(), args.end());
        int code = -1;
        {
            Child dl(argv, dir_ / "ro.out", dir_ / "ro.err");
            code = dl.Wait(30s);
        }
        EXPECT_EQ(code, exitUsage);
        EXPECT_EQ(ReadFile(dir_ / "ro.err"),
                  "Can't use data folder " + small.Path().string() + ": Read-only file system\n");
    }
    const DownloadRun day = Day({"--task", "01"}, small.Path());
    EXPECT_EQ(day.exitCode, exitNotAccounted) << day.err;
}

// A day played end to end on one folder: four stations download at once,
// one logger is not in the list, a journal line is edited by hand, and the
// unlisted logger is saved later from its copy. Every copy and save row of
// downloads.csv names a file that is there with that hash, no file twice,
// and --day's counts are those the folder itself gives.
TEST_F(DayE2E, ADayPlayedEndToEndKeepsItsRecordTrue) {
    constexpr int stations = 4;
    CalTime first = 0, last = 0;
    for (int s = 0; s < stations; ++s) {
        quorvel::sim::FlightOptions own = flightOptions;
        own.seed += static_cast<std::uint64_t>(s);
        const quorvel::sim::Flight flight = quorvel::sim::GenerateFlight(own);
        first = s == 0 ? flight.track.front().time : std::min(first, flight.track.front().time);
        last = std::max(last, flight.track.back().time);
    }
    WriteData("tasks.tsv", TaskLine("01", first - 60, last + 60));
    WriteData("loggers.tsv", "4711\t001\tAda\r\n4712\t002\tBob\r\n4713\t003\tCid\r\n");  // 4714 is not
    std::vector<std::unique_ptr<Child>> sims;
    ASSERT_NO_FATAL_FAILURE(StartStationSimulators(sims, dir_, stations, flightOptions, true));
    {
        std::vector<std::unique_ptr<Child>> desks;
        for (int s = 0; s < stations; ++s) {
            const std::string tag = "desk" + std::to_string(s);
            desks.push_back(std::make_unique<Child>(
                std::vector<std::string>{QUORVEL_DOWNLOAD, "--port", StationPort(dir_, s).string(), "--data",
                                         (dir_ / "data").string(), "--once", "--quiet", "--timeout-s", "60",
                                         "--save-task", "01"},
                dir_ / (tag + ".out"), dir_ / (tag + ".err")));
        }
        for (int s = 0; s < stations; ++s) {
            SCOPED_TRACE(s);
            const std::string tag = "desk" + std::to_string(s);
            EXPECT_EQ(desks[static_cast<std::size_t>(s)]->Wait(90s), s == 3 ? 4 : 0)
                << ReadFile(dir_ / (tag + ".err"));
        }
    }
    sims.clear();
    // Someone edits a journal by hand.
    fs::path journal;
    for (const auto& entry : fs::directory_iterator(dir_ / "data"))
        if (entry.path().extension() == ".journal") journal = entry.path();
    ASSERT_FALSE(journal.empty());
    WriteFile(journal, ReadFile(journal) + "2026-06-15T10:15:02Z,desk-9,edited by hand\r\n");

    // What the folder itself says: the saves of the listed competitors.
    const auto savedInFolder = [&] {
        std::size_t saved = 0;
        for (const char* id : {"001", "002", "003"}) {
            bool any = false;
            for (const auto& entry : fs::directory_iterator(dir_ / "data"))
                any = any || entry.path().filename().string().starts_with(std::string(id) + "T01V");
            saved += any ? 1 : 0;
        }
        return saved;
    };
    const fs::path script = dir_ / "check.py";
    WriteFile(script,
              "import csv, hashlib, os, sys\n"
              "folder = sys.argv[1]\n"
              "seen = set()\n"
              "with open(os.path.join(folder, 'downloads.csv'), newline='', encoding='utf-8') as f:\n"
              "    for row in csv.DictReader(f):\n"
              "        if row['kind'] not in ('copy', 'partial', 'save'): continue\n"
              "        data = open(os.path.join(folder, row['file']), 'rb').read()\n"
              "        assert row['sha256'] == hashlib.sha256(data).hexdigest(), row['file']\n"
              "        assert row['file'] not in seen, row['file'] + ' twice'\n"
              "        seen.add(row['file'])\n"
              "print(len(seen))\n");
    const auto checkLedger = [&](const std::string& rows) {
        Child python({"/usr/bin/python3", script.string(), (dir_ / "data").string()}, dir_ / "py.out",
                     dir_ / "py.err");
        ASSERT_EQ(python.Wait(30s), 0) << ReadFile(dir_ / "py.err");
        EXPECT_EQ(ReadFile(dir_ / "py.out"), rows + "\n");
    };
    // Four copies, three saves.
    ASSERT_NO_FATAL_FAILURE(checkLedger("7"));

    DownloadRun day = Day({"--task", "01"});
    EXPECT_EQ(day.exitCode, exitNotAccounted) << day.err << day.out;
    const std::size_t saved = savedInFolder();
    EXPECT_EQ(saved, 3u);
    EXPECT_EQ(day.out.substr(0, day.out.find('\n')),
              std::to_string(saved) + " of 3 accounted for in task 01: " + std::to_string(saved) +
                  " saved; none missing; 1 logger not in loggers.tsv not saved");
    EXPECT_NE(day.out.find("\nLogger 4714 is not in loggers.tsv: downloaded "), std::string::npos) << day.out;
    EXPECT_NE(day.out.find(", not saved\n"), std::string::npos) << day.out;
    EXPECT_NE(day.out.find("\n1 line of " + journal.filename().string() +
                           " not taken (damaged or edited by hand)\n"),
              std::string::npos)
        << day.out;

    // The unlisted logger saved from its copy: the day is accounted for.
    CalTime when = 0;
    const fs::path copy = DownloadCopy(dir_ / "data", "4714", &when);
    ASSERT_FALSE(copy.empty());
    {
        Child fromCopy({QUORVEL_DOWNLOAD, "--from-copy", copy.string(), "--data", (dir_ / "data").string(),
                        "--save-task", "01", "--competitor", "4", "--names", "Dan"},
                       dir_ / "fc.out", dir_ / "fc.err");
        ASSERT_EQ(fromCopy.Wait(30s), 0) << ReadFile(dir_ / "fc.err");
    }
    ASSERT_NO_FATAL_FAILURE(checkLedger("8"));
    day = Day({"--task", "01"});
    EXPECT_EQ(day.exitCode, 0) << day.err << day.out;
    EXPECT_NE(day.out.find(", saved as 004T01V1_Dan.igc\n"), std::string::npos) << day.out;
    EXPECT_EQ(day.out.substr(0, day.out.find('\n')),
              std::to_string(savedInFolder()) + " of 3 accounted for in task 01: 3 saved; none missing");
}

}  // namespace
