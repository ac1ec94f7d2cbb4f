// The downloader's save options against the simulated logger: the saved file
// must be exactly the selected segments, under the competitor's and task's
// name, and every way of not saving must end with exit code 4.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "e2e_fixture.h"
#include "ledger/ledger.h"
#include "selection/timetext.h"
#include "support/refusal_cases.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace quorvel::test;
using quorvel::CalTime;

namespace {

constexpr int exitUsage = 1;
constexpr int exitSave = 4;

// The flight every test here downloads.
constexpr quorvel::sim::FlightOptions flightOptions{.points = 900, .events = 7, .seed = 3};

quorvel::TMlrLogData FlightLog(const quorvel::sim::Flight& flight) {
    quorvel::TMlrLogData log;
    log.wayPoints = flight.events;
    for (const auto& p : flight.track) log.AddTrackPoint(p);
    log.CloseTrack();
    return log;
}

// The downloader reads task windows in local time: the test and its children
// run in a zone with summer time, so a wrong offset cannot go unnoticed.
class SaveE2E : public DownloadE2E {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("TZ")) oldZone_ = old;
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        DownloadE2E::SetUp();
        flight_ = quorvel::sim::GenerateFlight(flightOptions);
        log_ = FlightLog(flight_);
        ASSERT_GE(log_.segments.size(), 3u) << "the flight must have several segments";
    }
    void TearDown() override {
        DownloadE2E::TearDown();
        if (oldZone_)
            ::setenv("TZ", oldZone_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    void StartFlight(const std::string& serial, std::uint64_t seed = flightOptions.seed) {
        StartSim({"--serial", serial, "--points", std::to_string(flightOptions.points), "--events",
                  std::to_string(flightOptions.events), "--seed", std::to_string(seed)});
    }
    // The logger flown again: the simulator started anew with another flight.
    void FlyAgain(const std::string& serial, std::uint64_t seed) {
        sim_.reset();
        // A simulator that was stopped may leave its link behind.
        fs::remove(dir_ / "port");
        StartFlight(serial, seed);
    }

    void WriteList(const char* name, const std::string& text) {
        std::ofstream out(dir_ / "data" / name, std::ios::binary);
        out << text;
    }

    // A tasks.tsv line for the window [from, to], written in local time.
    static std::string TaskLine(const std::string& task, CalTime from, CalTime to) {
        return task + "\t" + quorvel::FormatDate(from, true) + "\t" + quorvel::FormatClock(from, true) +
               "\t" + quorvel::FormatClock(to, true) + "\r\n";
    }

    std::string ExpectedSave(const std::string& actual, const std::string& serial, const std::string& id,
                             const std::string& task, const std::string& names, CalTime from,
                             CalTime to) const {
        return quorvel::test::ExpectedSave(log_, actual, serial, id, task, names, from, to);
    }

    // The IGC files in the data folder other than the download copy.
    std::vector<std::string> Saves() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_ / "data")) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 4 && name.ends_with(".igc") && !name.starts_with("MLR-")) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    quorvel::sim::Flight flight_;
    quorvel::TMlrLogData log_;
    std::optional<std::string> oldZone_;
};

TEST_F(SaveE2E, TaskWindowSavesTheWholeSegmentsItOverlaps) {
    // A window from inside segment 2 to inside segment 3 takes both whole.
    const auto& s = log_.segments;
    WriteList("tasks.tsv",
              TaskLine("01", s[0].start, s[0].start + 1) +
                  TaskLine("03", (s[1].start + s[1].finish) / 2, (s[2].start + s[2].finish) / 2));
    StartFlight("4711");
    const DownloadRun run = Download(
        {"--once", "--timeout-s", "60", "--save-task", "03", "--competitor", "7", "--names", "Pilot One"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;

    EXPECT_EQ(Saves(), std::vector<std::string>{"007T03V1_Pilot_One.igc"});
    EXPECT_TRUE(run.out.ends_with("\n 007T03V1_Pilot_One.igc saved\n")) << run.out;
    const std::string actual = ReadFile(run.data / "007T03V1_Pilot_One.igc");
    EXPECT_EQ(actual, ExpectedSave(actual, "4711", "007", "03", "Pilot One", s[1].start, s[2].finish));
}

TEST_F(SaveE2E, RowsOfAListedLoggerUseItsEntryAndASecondSaveIsVersionTwo) {
    const auto& s = log_.segments;
    WriteList("loggers.tsv", "1234\t5\tSomeone Else\r\n4712\t12\tAnna Berg\r\n");
    StartFlight("4712");
    // The listed entry wins over the command line's competitor, as in the panel.
    const std::vector<std::string> args = {"--once", "--timeout-s", "60",           "--save-rows", "2-3",
                                           "--task", "05",          "--competitor", "99"};
    const DownloadRun first = Download(args);
    ASSERT_EQ(first.exitCode, 0) << first.err << first.out;
    EXPECT_NE(first.out.find("\n 12T05V1_Anna_Berg.igc saved\n"), std::string::npos) << first.out;
    EXPECT_NE(first.err.find("loggers.tsv"), std::string::npos) << first.err;

    // The same flight again: the folder holds its save already.
    const DownloadRun again = Download(args);
    ASSERT_EQ(again.exitCode, 0) << again.err << again.out;
    EXPECT_NE(again.out.find("\n 12T05V1_Anna_Berg.igc holds this track already: nothing saved\n"),
              std::string::npos)
        << again.out;
    EXPECT_EQ(Saves(), (std::vector<std::string>{"12T05V1_Anna_Berg.igc"}));

    // Another flight of the same logger is a save of its own.
    constexpr std::uint64_t otherSeed = flightOptions.seed + 1;
    FlyAgain("4712", otherSeed);
    const DownloadRun second = Download(args);
    ASSERT_EQ(second.exitCode, 0) << second.err << second.out;
    EXPECT_NE(second.out.find("\n 12T05V2_Anna_Berg.igc saved\n"), std::string::npos) << second.out;

    EXPECT_EQ(Saves(), (std::vector<std::string>{"12T05V1_Anna_Berg.igc", "12T05V2_Anna_Berg.igc"}));
    const std::string actual1 = ReadFile(first.data / "12T05V1_Anna_Berg.igc");
    EXPECT_EQ(actual1, ExpectedSave(actual1, "4712", "12", "05", "Anna Berg", s[1].start, s[2].finish));
    quorvel::sim::FlightOptions other = flightOptions;
    other.seed = otherSeed;
    const quorvel::TMlrLogData log2 = FlightLog(quorvel::sim::GenerateFlight(other));
    ASSERT_GE(log2.segments.size(), 3u);
    const std::string actual2 = ReadFile(first.data / "12T05V2_Anna_Berg.igc");
    EXPECT_EQ(actual2, quorvel::test::ExpectedSave(log2, actual2, "4712", "12", "05", "Anna Berg",
                                                   log2.segments[1].start, log2.segments[2].finish));
}

TEST_F(SaveE2E, NothingToSaveAfterTheDownloadEndsWithFour) {
    const auto& s = log_.segments;
    const std::size_t n = s.size();
    // Wholly inside the blind gap between segments 1 and 2.
    ASSERT_GT(s[1].start - s[0].finish, 2);
    WriteList("tasks.tsv",
              TaskLine("02", s[0].finish + 1, s[1].start - 1) + TaskLine("03", s[0].start, s[0].finish));
    StartFlight("4713");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        // Worded as the window's status line words them.
        {"window in a blind gap",
         {"--save-task", "02", "--competitor", "7"},
         "Nothing saved for logger 4713: window selects no segment"},
        {"logger not listed and no competitor",
         {"--save-task", "03"},
         "Nothing saved for logger 4713: logger 4713 not listed"},
        {"rows past the table",
         {"--save-rows", "1-" + std::to_string(n + 1), "--task", "03", "--competitor", "7"},
         "segment table has"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--once", "--timeout-s", "60"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const DownloadRun run = Download(args);
        EXPECT_EQ(run.exitCode, exitSave) << run.err << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The download itself completed and was reported.
        EXPECT_NE(run.out.find("Logger serial number: 4713\n"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(" saved\n"), std::string::npos) << run.out;
    }
    EXPECT_TRUE(Saves().empty());
}

// A logger refused as not listed is saved once loggers.tsv lists it, while
// its download is still the port's last; the run then no longer ends as
// failed for it, and the save is one line of the day's ledger.
TEST_F(SaveE2E, ALoggerListedLaterIsSavedAndTheRunDoesNotFailForIt) {
    const auto& s = log_.segments;
    WriteList("tasks.tsv", TaskLine("03", s[0].start, s[0].finish));
    WriteList("loggers.tsv", "");
    StartFlight("4713");
    const auto until = [](const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + 30s;
        while (!done() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(20ms);
        return done();
    };
    Child dl({QUORVEL_DOWNLOAD, "--port", (dir_ / "port").string(), "--data", (dir_ / "data").string(),
              "--quiet", "--save-task", "03"},
             dir_ / "dl.out", dir_ / "dl.err");
    ASSERT_TRUE(until([&] {
        return ReadFile(dir_ / "dl.err").find("Nothing saved for logger 4713: logger 4713 not listed") !=
               std::string::npos;
    })) << ReadFile(dir_ / "dl.err");
    EXPECT_TRUE(Saves().empty());

    WriteList("loggers.tsv", "4713\t013\tMary Jackson\r\n");
    ASSERT_TRUE(until([&] { return Saves() == std::vector<std::string>{"013T03V1_Mary_Jackson.igc"}; }));
    ASSERT_TRUE(until([&] {
        return ReadFile(dir_ / "dl.out").find("013T03V1_Mary_Jackson.igc saved") != std::string::npos;
    })) << ReadFile(dir_ / "dl.out");
    dl.Signal(SIGINT);
    EXPECT_EQ(dl.Wait(10s), 0) << ReadFile(dir_ / "dl.err");
    std::size_t saves = 0;
    for (const quorvel::LedgerRecord& record : quorvel::ReadJournals(dir_ / "data").records)
        saves += record.kind == quorvel::LedgerKind::Save;
    EXPECT_EQ(saves, 1u);
}

TEST_F(SaveE2E, InvalidValuesAreRefusedBeforeAnyDownload) {
    // No simulator: a check that passed would go on to the missing port and
    // exit with 2 instead.
    WriteList("tasks.tsv",
              "03\t2026/07/15\t10:00:00\t11:00:00\r\n"
              "04\t2026/13/15\t10:00:00\t11:00:00\r\n"
              "06\t2026/07/15\t10:00:00\t  :  :  \r\n");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"--save-task", "00"}, exitSave, "task number \"00\""},
        {{"--save-task", "100"}, exitSave, "task number \"100\""},
        {{"--save-task", "07"}, exitSave, "not in tasks.tsv"},
        {{"--save-task", "3"}, exitSave, "not in tasks.tsv"},
        {{"--save-task", "04"}, exitSave, "no valid window"},
        {{"--save-task", "06"}, exitSave, "no valid window"},
        {{"--save-task", "03", "--competitor", "1000"}, exitSave, "competitor id \"1000\""},
        {{"--save-rows", "1-2", "--task", "--"}, exitSave, "task number \"--\""},
        {{"--save-rows", "1-2", "--task", "03", "--competitor", "abc"}, exitSave, "competitor id"},
        {{"--save-rows", "2-1", "--task", "03"}, exitUsage, "usage:"},
        {{"--save-rows", "0-1", "--task", "03"}, exitUsage, "usage:"},
        {{"--save-rows", "a-b", "--task", "03"}, exitUsage, "usage:"},
        {{"--save-rows", "1-2"}, exitUsage, "usage:"},
        {{"--task", "03"}, exitUsage, "usage:"},
        {{"--competitor", "7"}, exitUsage, "usage:"},
        {{"--save-task", "03", "--save-rows", "1-2"}, exitUsage, "usage:"},
        {{"--save-task", "03", "--task", "03"}, exitUsage, "usage:"},
        {{"--save-task"}, exitUsage, "usage:"},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& a : c.args) trace += a + " ";
        SCOPED_TRACE(trace);
        const DownloadRun run = Download(c.args, 10s);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// The downloader's end of the refusal cases the window's tests run through
// its Save and its automatic save: the rows whose task passes the checks at
// start, met after a completed download, in the window's words.
std::vector<RefusalCase> AfterDownloadCases() {
    std::vector<RefusalCase> cases;
    for (const RefusalCase& c : refusalCases) {
        if (c.task == Task::Overlapping || c.task == Task::InGap) cases.push_back(c);
    }
    return cases;
}

class SaveRefusalE2E : public SaveE2E, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SaveRefusalE2E, GivesTheWindowsReason) {
    const RefusalCase& c = GetParam();
    const auto& s = log_.segments;
    ASSERT_GT(s[1].start - s[0].finish, 2);
    WriteList("tasks.tsv",
              TaskLine("02", s[0].start, s[0].finish) + TaskLine("01", s[0].finish + 1, s[1].start - 1));
    WriteList("loggers.tsv", LoggerLine(c.entry, "4714", "Anna Berg"));
    StartFlight("4714");
    const DownloadRun run =
        Download({"--once", "--timeout-s", "60", "--save-task", c.task == Task::InGap ? "01" : "02"});
    if (c.refusal == quorvel::SaveRefusal::None) {
        EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
        EXPECT_EQ(Saves(), std::vector<std::string>{"007T02V1_Anna_Berg.igc"});
        return;
    }
    EXPECT_EQ(run.exitCode, exitSave) << run.err << run.out;
    const std::string said = "Nothing saved for logger 4714: " + RefusalWords(c, "4714") + "\n";
    EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
    EXPECT_TRUE(Saves().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveRefusalE2E, ::testing::ValuesIn(AfterDownloadCases()),
                         [](const auto& info) { return RefusalCaseName(info.param); });

}  // namespace
