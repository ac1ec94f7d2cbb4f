// One downloader serving several simulated loggers on several
// pseudo-terminals at once: every port's downloads and saves are what a run on
// that port alone gives, every line of output says which port it belongs to,
// and a port that fails is reported while the others go on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fcntl.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>

#include "e2e_fixture.h"
#include "quorvel/version.h"
#include "selection/timetext.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace quorvel::test;

namespace {

constexpr int exitUsage = 1;
constexpr int exitPort = 2;
constexpr int exitTimeout = 3;
constexpr int exitIncomplete = 5;

// A line with several loggers in turn, as quorvel-sim --loggers shows them:
// the n-th has the next serial number and the flight of the next seed.
struct Line {
    std::string serial;  // the first logger's, digits
    int loggers = 1;
    std::size_t points = 300;
    std::uint64_t seed = 1;
    std::vector<std::string> extra = {};  // fault options

    std::string Serial(int n) const { return std::to_string(std::stoull(serial) + static_cast<unsigned>(n)); }
    quorvel::sim::Flight Flight(int n) const {
        return quorvel::sim::GenerateFlight(
            {.points = points, .events = 3, .seed = seed + static_cast<unsigned>(n)});
    }
};

// The lines of text that start with prefix, with the prefix taken off.
std::vector<std::string> LinesOf(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    return lines;
}

// Every line of text starts with one of the labels.
void ExpectEveryLineLabelled(const std::string& what, const std::string& text,
                             const std::vector<std::string>& labels) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const bool labelled = std::any_of(labels.begin(), labels.end(),
                                          [&](const std::string& l) { return line.rfind(l, 0) == 0; });
        EXPECT_TRUE(labelled) << what << " line without its port: " << line;
    }
}

class MultiPortE2E : public DownloadE2E {
protected:
    void TearDown() override {
        sims_.clear();
        DownloadE2E::TearDown();
    }

    fs::path PortPath(std::size_t i) const { return dir_ / ("port" + std::to_string(i + 1)); }

    // One simulator per line, on port1, port2, ...
    void StartSims(const std::vector<Line>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            std::vector<std::string> argv = {QUORVEL_SIM,
                                             "--link",
                                             PortPath(i).string(),
                                             "--tick-ms",
                                             "200",
                                             "--serial",
                                             l.serial,
                                             "--loggers",
                                             std::to_string(l.loggers),
                                             "--swap-ms",
                                             "300",
                                             "--points",
                                             std::to_string(l.points),
                                             "--events",
                                             "3",
                                             "--seed",
                                             std::to_string(l.seed)};
            argv.insert(argv.end(), l.extra.begin(), l.extra.end());
            const std::string tag = "sim" + std::to_string(i + 1);
            sims_.push_back(std::make_unique<Child>(argv, dir_ / (tag + ".out"), dir_ / (tag + ".err")));
            ASSERT_TRUE(WaitForPath(PortPath(i), 5s)) << ReadFile(dir_ / (tag + ".err"));
        }
    }

    // A loggers.tsv entry for every logger of the lines: id 100 + its place.
    void ListLoggers(const std::vector<Line>& lines) {
        std::ofstream list(dir_ / "data" / "loggers.tsv", std::ios::binary);
        int id = 100;
        for (const Line& l : lines)
            for (int n = 0; n < l.loggers; ++n) {
                ++id;
                list << l.Serial(n) << '\t' << id << "\tPilot " << id << "\r\n";
            }
        // Task 01's window, in local time as the list holds it, runs from the
        // first flight's start to the last one's end: every download saves
        // all its segments.
        quorvel::CalTime from = std::numeric_limits<quorvel::CalTime>::max(), to = 0;
        for (const Line& l : lines) {
            for (int n = 0; n < l.loggers; ++n) {
                const auto flight = l.Flight(n);
                from = std::min(from, flight.track.front().time);
                to = std::max(to, flight.track.back().time);
            }
        }
        ASSERT_EQ(quorvel::FormatDate(from, true), quorvel::FormatDate(to, true))
            << "a window within one day";
        std::ofstream tasks(dir_ / "data" / "tasks.tsv", std::ios::binary);
        tasks << "01\t" << quorvel::FormatDate(from, true) << '\t' << quorvel::FormatClock(from, true) << '\t'
              << quorvel::FormatClock(to, true) << "\r\n";
    }

    std::vector<std::string> PortArgs(std::size_t count) const {
        std::vector<std::string> args;
        for (std::size_t i = 0; i < count; ++i) {
            args.push_back("--port");
            args.push_back(PortPath(i).string());
        }
        return args;
    }

    std::string Label(std::size_t i) const { return PortPath(i).string() + ": "; }

    // Runs the downloader on the given arguments (no --port, --data of its
    // own); with until, stops it with SIGTERM once until() holds.
    DownloadRun Run(const std::vector<std::string>& extra, std::function<bool()> until = {},
                    std::chrono::seconds limit = 90s) {
        std::vector<std::string> argv = {QUORVEL_DOWNLOAD, "--data", (dir_ / "data").string(), "--log",
                                         (dir_ / "serial.log").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        DownloadRun run;
        {
            Child dl(argv, dir_ / "dl.out", dir_ / "dl.err");
            if (until) {
                const auto end = std::chrono::steady_clock::now() + limit;
                while (!until() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
                dl.Signal(SIGTERM);
            }
            run.exitCode = dl.Wait(limit);
        }
        run.out = ReadFile(dir_ / "dl.out");
        run.err = ReadFile(dir_ / "dl.err");
        run.data = dir_ / "data";
        return run;
    }

    std::size_t CountFiles(const std::regex& name) const {
        std::size_t n = 0;
        for (const auto& entry : fs::directory_iterator(dir_ / "data"))
            n += std::regex_match(entry.path().filename().string(), name);
        return n;
    }

    // The n-th logger of line was downloaded and its task saved, both files
    // byte for byte what its flight gives; id is its loggers.tsv id.
    void ExpectDownloadedAndSaved(const Line& line, int n, int id) {
        const std::string serial = line.Serial(n);
        SCOPED_TRACE("logger " + serial);
        const auto flight = line.Flight(n);
        quorvel::CalTime now = 0;
        const fs::path copy = DownloadCopy(dir_ / "data", serial, &now);
        ASSERT_FALSE(copy.empty());
        const std::string actualCopy = ReadFile(copy);
        EXPECT_EQ(actualCopy, ExpectedCopy(flight, serial, actualCopy, now));

        // The window takes every segment: the save is the whole flight.
        const std::string name = std::to_string(id) + "T01V1_Pilot_" + std::to_string(id) + ".igc";
        const std::string saved = ReadFile(dir_ / "data" / name);
        ASSERT_FALSE(saved.empty()) << name;
        quorvel::TMlrLogData log;
        log.wayPoints = flight.events;
        for (const auto& p : flight.track) log.AddTrackPoint(p);
        log.CloseTrack();
        EXPECT_EQ(saved,
                  ExpectedSave(log, saved, serial, std::to_string(id), "01", "Pilot " + std::to_string(id),
                               flight.track.front().time, flight.track.back().time));
    }

    std::vector<std::unique_ptr<Child>> sims_;
};

TEST_F(MultiPortE2E, EveryLoggerOnEveryPortIsSavedAndEveryLineSaysItsPort) {
    const std::vector<Line> lines = {{.serial = "4711", .loggers = 2, .points = 600, .seed = 3},
                                     {.serial = "5801", .loggers = 3, .points = 300, .seed = 11}};
    ListLoggers(lines);
    StartSims(lines);
    const std::regex save("\\d+T01V1_Pilot_\\d+\\.igc");
    // Progress lines too: without --quiet each phase gets one on stderr.
    std::vector<std::string> args = PortArgs(lines.size());
    args.insert(args.end(), {"--save-task", "01", "--timeout-s", "60"});
    const DownloadRun run = Run(args, [&] { return CountFiles(save) == 5; });
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;

    int id = 100;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(Label(i));
        const std::vector<std::string> out = LinesOf(run.out, Label(i));
        std::vector<std::string> serials, saves;
        for (const std::string& l : out) {
            if (l.rfind("Logger serial number: ", 0) == 0) serials.push_back(l.substr(22));
            if (l.ends_with(" saved")) saves.push_back(l);
        }
        std::vector<std::string> wantSerials, wantSaves;
        for (int n = 0; n < lines[i].loggers; ++n) {
            ++id;
            wantSerials.push_back(lines[i].Serial(n));
            wantSaves.push_back(" " + std::to_string(id) + "T01V1_Pilot_" + std::to_string(id) +
                                ".igc saved");
            ExpectDownloadedAndSaved(lines[i], n, id);
        }
        // Each port reports its own loggers, in the order they came.
        EXPECT_EQ(serials, wantSerials) << run.out;
        EXPECT_EQ(saves, wantSaves) << run.out;
        // Its dialogue holds its own track points, and only those.
        const std::vector<std::string> dialogue = LinesOf(ReadFile(dir_ / "serial.log"), Label(i));
        const auto points = std::count_if(dialogue.begin(), dialogue.end(),
                                          [](const std::string& l) { return l.rfind("TrkPt: ", 0) == 0; });
        EXPECT_EQ(static_cast<std::size_t>(points),
                  lines[i].points * static_cast<std::size_t>(lines[i].loggers));
        EXPECT_FALSE(LinesOf(run.err, Label(i)).empty()) << "no progress for the port";
    }
    const std::vector<std::string> labels = {Label(0), Label(1)};
    ExpectEveryLineLabelled("stdout", run.out, labels);
    ExpectEveryLineLabelled("stderr", run.err, labels);
    ExpectEveryLineLabelled("log", ReadFile(dir_ / "serial.log"), labels);
}

TEST_F(MultiPortE2E, OnceEndsEachPortAfterItsOwnFirstDownload) {
    // The short flight's port is done long before the other; the process
    // waits for both, and neither port takes its second logger.
    const std::vector<Line> lines = {{.serial = "300", .loggers = 2, .points = 200, .seed = 5},
                                     {.serial = "400", .loggers = 2, .points = 1500, .seed = 7}};
    ListLoggers(lines);
    StartSims(lines);
    // The ports as one comma-separated list.
    const DownloadRun run = Run({"--port", PortPath(0).string() + "," + PortPath(1).string(), "--once",
                                 "--save-task", "01", "--timeout-s", "60", "--quiet"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    ExpectDownloadedAndSaved(lines[0], 0, 101);
    ExpectDownloadedAndSaved(lines[1], 0, 103);
    EXPECT_EQ(CountFiles(std::regex("MLR-.*\\.igc")), 2u);
    EXPECT_EQ(CountFiles(std::regex("\\d+T01V\\d+_.*\\.igc")), 2u);
}

TEST_F(MultiPortE2E, PortThatVanishesAndComesBackIsServedAgain) {
    // Port 1's logger is unplugged a third into its track, at full speed, and
    // plugged back in a second later; port 2's line, paced as a real one, is
    // still on its way meanwhile.
    const std::vector<Line> lines = {
        {.serial = "61", .points = 600, .seed = 2, .extra = {"--unplug-after", "200", "--replug-ms", "1000"}},
        {.serial = "62", .points = 300, .seed = 4, .extra = {"--realtime"}}};
    ListLoggers(lines);
    StartSims(lines);
    std::vector<std::string> args = PortArgs(lines.size());
    args.insert(args.end(), {"--once", "--save-task", "01", "--timeout-s", "60", "--quiet"});
    const DownloadRun run = Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;

    const std::vector<std::string> err = LinesOf(run.err, Label(0));
    ASSERT_EQ(err.size(), 4u) << run.err;
    const std::string port = PortPath(0).string();
    EXPECT_EQ(err[0].rfind(" Port " + port + " lost: ", 0), 0u) << run.err;
    EXPECT_TRUE(err[0].ends_with(". Waiting up to 60 s for it to come back")) << run.err;
    EXPECT_EQ(
        err[1].rfind("Download incomplete for logger 61: the port went away after 3 pilot events and ", 0),
        0u)
        << run.err;
    EXPECT_TRUE(
        std::regex_match(err[2], std::regex("Received track kept in MLR-61-\\d{8}-\\d{6}-partial\\.igc")))
        << run.err;
    EXPECT_EQ(err[3], " Port " + port + " back: serving it again");

    // What arrived before the unplug is kept only as partial; the logger
    // found on the port afterwards is downloaded and saved in full.
    EXPECT_EQ(CountFiles(std::regex("MLR-61-\\d{8}-\\d{6}-partial\\.igc")), 1u);
    ExpectDownloadedAndSaved(lines[0], 0, 101);
    ExpectDownloadedAndSaved(lines[1], 0, 102);
    EXPECT_TRUE(LinesOf(run.err, Label(1)).empty()) << run.err;
    const std::string log = ReadFile(dir_ / "serial.log");
    EXPECT_NE(log.find(Label(0) + "Port lost\n"), std::string::npos);
}

// A logger that cannot be saved does not end its port: the next one is
// served, and one listed by another station meanwhile is found, since each
// new logger is looked up in the list as it is on disk then. The exit code
// still tells that a save failed.
TEST_F(MultiPortE2E, AnUnsavedLoggerLeavesItsPortServingAndTheListIsReadAgain) {
    // Long gaps between the loggers of port 1 (the later --swap-ms holds),
    // so that the list can change between two of them.
    const std::vector<Line> lines = {
        {.serial = "800", .loggers = 3, .points = 300, .seed = 3, .extra = {"--swap-ms", "3000"}},
        {.serial = "900", .loggers = 1, .points = 300, .seed = 9}};
    ListLoggers(lines);
    // 801 and 802 are not listed at the start.
    const fs::path list = dir_ / "data" / "loggers.tsv";
    WriteFile(list, "800\t101\tPilot 101\r\n900\t104\tPilot 104\r\n");
    StartSims(lines);

    std::vector<std::string> args = PortArgs(lines.size());
    args.insert(args.end(), {"--save-task", "01", "--timeout-s", "90", "--quiet"});
    bool listed = false;
    const DownloadRun run = Run(args, [&] {
        if (!listed && ReadFile(dir_ / "dl.err").find("Nothing saved for logger 801") != std::string::npos) {
            // Another station adds 802, as its editor saves: a new file
            // renamed over the list.
            WriteFile(dir_ / "data" / "new-list", ReadFile(list) + "802\t103\tPilot 103\r\n");
            fs::rename(dir_ / "data" / "new-list", list);
            listed = true;
        }
        return fs::exists(dir_ / "data" / "103T01V1_Pilot_103.igc");
    });
    EXPECT_EQ(run.exitCode, 4) << run.err << run.out;
    ASSERT_TRUE(listed) << run.err;
    ExpectDownloadedAndSaved(lines[0], 0, 101);
    ExpectDownloadedAndSaved(lines[0], 2, 103);
    ExpectDownloadedAndSaved(lines[1], 0, 104);
    // 801 was downloaded, not saved, and the port went on.
    quorvel::CalTime now = 0;
    EXPECT_FALSE(DownloadCopy(dir_ / "data", "801", &now).empty());
    const std::string stays = Label(0) + "Port " + PortPath(0).string() +
                              " stays in service for the next logger; the run will end with exit code 4\n";
    EXPECT_NE(run.err.find(Label(0) + "Nothing saved for logger 801: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(stays), std::string::npos) << run.err;
    const std::string log = ReadFile(dir_ / "serial.log");
    EXPECT_NE(log.find(Label(0) + "Nothing saved for logger 801: "), std::string::npos);
    EXPECT_NE(log.find(stays), std::string::npos);
    EXPECT_TRUE(LinesOf(run.err, Label(1)).empty()) << run.err;
}

// What each port does, and the process's exit code. A port that fails late
// still wins over one later on the command line that failed at once. Each
// case is a test of its own: they wait on the downloader's time limits, side
// by side.
enum class Does { complete, missing, stall, silent, vanish };
struct ExitCase {
    const char* name;
    std::vector<Does> ports;
    int exitCode;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class MultiPortExitCodes : public MultiPortE2E, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(MultiPortExitCodes, AreTheFirstFailingPortsInCommandLineOrder) {
    const ExitCase& c = GetParam();
    int serial = 700;
    sims_.clear();
    for (std::size_t i = 0; i < 3; ++i) fs::remove(PortPath(i));
    std::vector<int> masters;
    std::vector<std::string> completes;
    for (std::size_t i = 0; i < c.ports.size(); ++i) {
        const std::string s = std::to_string(++serial);
        std::vector<std::string> argv = {
            QUORVEL_SIM, "--link", PortPath(i).string(), "--tick-ms", "200",   "--serial", s,
            "--points",  "300",    "--events",           "1",         "--per", "20"};
        switch (c.ports[i]) {
        case Does::complete:
            completes.push_back(s);
            break;
        case Does::stall:
            argv.insert(argv.end(), {"--stall-after", "100"});
            break;
        case Does::vanish:
            argv.insert(argv.end(), {"--unplug-after", "100"});
            break;
        case Does::missing:
            continue;
        case Does::silent: {
            const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
            ASSERT_GE(master, 0);
            ASSERT_EQ(::grantpt(master), 0);
            ASSERT_EQ(::unlockpt(master), 0);
            fs::create_symlink(::ptsname(master), PortPath(i));
            masters.push_back(master);
            continue;
        }
        }
        sims_.push_back(std::make_unique<Child>(argv, dir_ / "sim.out", dir_ / "sim.err"));
        ASSERT_TRUE(WaitForPath(PortPath(i), 5s));
    }
    std::vector<std::string> args = PortArgs(c.ports.size());
    // The stall time leaves a good port room for a slow moment of a
    // loaded machine; a stalled logger sends nothing more at all.
    args.insert(args.end(), {"--once", "--timeout-s", "8", "--stall-s", "5", "--quiet"});
    const DownloadRun run = Run(args);
    for (const int m : masters) ::close(m);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err << run.out;
    // The good ports were served to the end all the same.
    for (const std::string& s : completes) {
        quorvel::CalTime now = 0;
        EXPECT_FALSE(DownloadCopy(run.data, s, &now).empty()) << s << "\n" << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ports, MultiPortExitCodes,
    ::testing::Values(
        ExitCase{"missing_port_beside_a_good_one", {Does::missing, Does::complete}, exitPort},
        ExitCase{"stalled_logger_after_a_good_one", {Does::complete, Does::stall}, exitIncomplete},
        ExitCase{"late_stall_before_an_early_missing_port", {Does::stall, Does::missing}, exitIncomplete},
        ExitCase{"early_missing_port_before_a_late_stall", {Does::missing, Does::stall}, exitPort},
        ExitCase{"silent_line_beside_a_good_one", {Does::complete, Does::silent}, exitTimeout},
        ExitCase{"port_gone_for_good_before_a_good_one", {Does::vanish, Does::complete}, exitPort}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiPortE2E, CommandLine) {
    // No simulator: a command line that got past its checks would go on to
    // wait for the missing ports (for ever, without a time limit).
    const std::string a = (dir_ / "a").string(), b = (dir_ / "b").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string out;  // on stdout, or on stderr when the code is not 0
    } cases[] = {
        {{"--help"}, 0, "usage: quorvel-download --port NAME [--port NAME ...]"},
        {{"--version"}, 0, "quorvel-download " + std::string(quorvel::programVersion) + "\n"},
        {{"--port", a + ",," + b}, exitUsage, "empty port name"},
        {{"--port", a + "," + a}, exitUsage, "given twice"},
        {{"--port", a, "--port", a}, exitUsage, "given twice"},
        {{"--port"}, exitUsage, "usage:"},
        {{"--port", a, "--bogus"}, exitUsage, "usage:"},
        {{"--port", a, "stray"}, exitUsage, "usage:"},
        {{"--port", a, "--timeout-s", "0"}, exitUsage, "usage:"},
        {{"--port", a, "--stall-s", "x"}, exitUsage, "usage:"},
        {{"--data", a}, exitUsage, "usage:"},
        // Missing ports are awaited, here for a second.
        {{"--port", a, "--port", b, "--once", "--timeout-s", "1"},
         exitPort,
         "Can't open selected port: " + a},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& arg : c.args) trace += arg + " ";
        SCOPED_TRACE(trace);
        std::vector<std::string> argv = {QUORVEL_DOWNLOAD};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        int code = -1;
        {
            Child dl(argv, dir_ / "dl.out", dir_ / "dl.err");
            code = dl.Wait(10s);
        }
        const std::string out = ReadFile(dir_ / "dl.out"), err = ReadFile(dir_ / "dl.err");
        EXPECT_EQ(code, c.exitCode) << err;
        EXPECT_NE((c.exitCode == 0 ? out : err).find(c.out), std::string::npos) << out << err;
        if (c.exitCode != 0) {
            EXPECT_TRUE(out.empty()) << out;
        }
    }
}

}  // namespace
