// The downloader in the operator's language (--lang): what it says on the
// console is in German, and nothing it writes into the data folder changes,
// nor its exit codes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "ledger/ledger.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/line_diff.h"
#include "support/zone_guard.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace quorvel::test;

constexpr int exitUsage = 1;
constexpr int exitPort = 2;
constexpr int exitSave = 4;
constexpr int exitNotAccounted = 7;

constexpr const char* copyName = "MLR-012345-20260315-080709.igc";
const fs::path dataDir = QUORVEL_TEST_DATA;
// Task 03 overlaps the sample flight, 05 has no window.
constexpr const char* tasks =
    "03\t2026/03/15\t00:00:00\t00:00:25\r\n"
    "05\t\t\t\r\n";

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class Language : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("quorvel-language-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string whole = ReadFile(dataDir / "igc" / "full.igc");
        WriteFile(dir_ / copyName, whole);
        // Cut in the middle of line 31, a B record.
        std::size_t at = 0;
        for (int line = 1; line < 31; ++line) at = whole.find('\n', at) + 1;
        fs::create_directories(dir_ / "cut");
        WriteFile(dir_ / "cut" / copyName, whole.substr(0, at + 12));
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // A data folder of its own with the lists.
    fs::path Folder(const std::string& name, const std::string& loggers = "012345\t012\tPilot One\r\n") {
        const fs::path data = dir_ / name;
        fs::create_directories(data);
        WriteFile(data / "tasks.tsv", tasks);
        WriteFile(data / "loggers.tsv", loggers);
        return data;
    }

    Outcome Download(std::vector<std::string> args) {
        args.insert(args.begin(), QUORVEL_DOWNLOAD);
        Outcome run;
        {
            Child dl(args, dir_ / "out", dir_ / "err");
            run.exitCode = dl.Wait(30s);
        }
        run.out = ReadFile(dir_ / "out");
        run.err = ReadFile(dir_ / "err");
        return run;
    }

    ZoneGuard zone_{"UTC"};  // the programs run take the test's zone
    fs::path dir_;
};

// Each file of a folder, its name and its bytes, with the times at which
// the ledger wrote its lines left out, and a journal line's check sum over
// them: those are the only bytes two runs may differ in.
std::map<std::string, std::string> Files(const fs::path& folder) {
    static const std::regex written(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?Z)");
    static const std::regex sum(",[0-9a-f]{8}\r\n");
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), folder).generic_string();
        std::string bytes = std::regex_replace(ReadFile(entry.path()), written, "<time>");
        if (name.ends_with(".journal")) bytes = std::regex_replace(bytes, sum, ",<sum>\r\n");
        files[name] = bytes;
    }
    return files;
}

// A save from a download copy in German writes the same files as in
// English: the save, the day's journal and downloads.csv. The console says
// the same in the operator's words.
TEST_F(Language, TheFilesWrittenAreTheSameInGerman) {
    std::map<std::string, Outcome> runs;
    for (const char* lang : {"en", "de"}) {
        const fs::path data = Folder(lang);
        runs[lang] = Download({"--lang", lang, "--from-copy", (dir_ / copyName).string(), "--data",
                               data.string(), "--save-task", "03"});
        ASSERT_EQ(runs[lang].exitCode, 0) << runs[lang].err;
    }
    const auto english = Files(dir_ / "en");
    const auto german = Files(dir_ / "de");
    ASSERT_EQ(english.size(), german.size());
    for (const auto& [name, bytes] : english) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(german.contains(name));
        if (german.at(name) != bytes) ADD_FAILURE() << UnifiedLineDiff(bytes, german.at(name));
    }
    EXPECT_TRUE(english.contains("012T03V1_Pilot_One.igc"));
    EXPECT_TRUE(english.contains("downloads.csv"));

    EXPECT_TRUE(runs["en"].out.ends_with("\n 012T03V1_Pilot_One.igc saved\n")) << runs["en"].out;
    EXPECT_TRUE(runs["de"].out.ends_with("\n 012T03V1_Pilot_One.igc gespeichert\n")) << runs["de"].out;
    EXPECT_NE(runs["de"].out.find("\n MLR-012345-20260315-080709.igc wieder ge\xC3\xB6"
                                  "ffnet\n"),
              std::string::npos)
        << runs["de"].out;
    EXPECT_NE(runs["de"].out.find("\nSgm\tStart\tEnde\t"), std::string::npos) << runs["de"].out;
}

// What the downloader refuses, it refuses in German with the same exit code.
TEST_F(Language, RefusalsAreInGermanWithTheirExitCodes) {
    const fs::path data = Folder("data");
    const struct {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    } cases[] = {
        {"a damaged copy",
         {"--from-copy", (dir_ / "cut" / copyName).string(), "--save-task", "03"},
         exitSave,
         "MLR-012345-20260315-080709.igc l\xC3\xA4sst sich nicht als Download \xC3\xB6"
         "ffnen: Zeile 31: die "
         "Zeile ist abgeschnitten oder endet nicht mit CR LF\n"},
        {"a task without a window",
         {"--from-copy", (dir_ / copyName).string(), "--save-task", "05"},
         exitSave,
         "Nichts kann gespeichert werden: Task \"05\" hat in der Taskliste kein g\xC3\xBCltiges Taskfenster "
         "(Datum jjjj/mm/tt, Start und Ende hh:mm:ss)\n"},
        {"a competitor id out of range",
         {"--from-copy", (dir_ / copyName).string(), "--save-task", "03", "--competitor", "1000"},
         exitSave,
         "Nichts kann gespeichert werden: Wettbewerbsnummer \"1000\" liegt nicht zwischen 1 und 999\n"},
        {"rows past the table",
         {"--from-copy", (dir_ / copyName).string(), "--save-rows", "3-9", "--task", "05"},
         exitSave,
         "Nichts gespeichert f\xC3\xBCr Logger 012345: Zeilen 3-9: die Abschnittstabelle hat 4 Zeilen\n"},
        {"an FS file that is not there",
         {"--export-task", "03", "--for", "fs", "--fsdb", (dir_ / "none.fsdb").string()},
         exitUsage,
         "quorvel-download: " + (dir_ / "none.fsdb").string() + " kann nicht gelesen werden: "},
        {"a port that is not there",
         {"--port", (dir_ / "no-port").string(), "--timeout-s", "1"},
         exitPort,
         " Warte auf Port " + (dir_ / "no-port").string() + " (vorhandene serielle Ports: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--lang", "de", "--data", data.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = Download(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    // Nothing was saved by any of them.
    for (const auto& entry : fs::directory_iterator(data)) EXPECT_NE(entry.path().extension(), ".igc");
}

// --day in German: the counts, the titles and the states are the
// operator's words; the exit code says the same as in English.
TEST_F(Language, TheDayTableIsInGerman) {
    const fs::path data = Folder("day", "1001\t001\tAnn\r\n1002\t002\tBob\r\n");
    WriteFile(data / "001T03V1_Ann.igc", "AXXX\r\n");
    const Outcome english = Download({"--day", "--task", "03", "--data", data.string()});
    EXPECT_EQ(english.exitCode, exitNotAccounted) << english.err;
    EXPECT_EQ(english.out,
              "1 of 2 accounted for in task 03: 1 saved; 1 missing\n"
              "Id\tPilot\tLogger\tState\tDownloaded (UTC)\tSaved\tFindings\tMark\n"
              "001\tAnn\t1001\tsaved\t\t001T03V1_Ann.igc\tnot recorded\t\n"
              "002\tBob\t1002\tmissing\t\t\t\t\n");
    const Outcome german = Download({"--lang", "de", "--day", "--task", "03", "--data", data.string()});
    EXPECT_EQ(german.exitCode, exitNotAccounted) << german.err;
    EXPECT_EQ(german.out,
              "Task 03: 1 von 2 erfasst, 1 gespeichert; 1 fehlend\n"
              "Nr.\tPilot\tLogger\tStand\tAusgelesen (UTC)\tGespeichert\tBefunde\tMarkierung\n"
              "001\tAnn\t1001\tgespeichert\t\t001T03V1_Ann.igc\tnicht erfasst\t\n"
              "002\tBob\t1002\tfehlt\t\t\t\t\n");
}

}  // namespace
