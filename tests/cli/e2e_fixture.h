#pragma once
// The downloader against the simulated logger over a real pseudo-terminal:
// a folder per test, the simulator in the background, one downloader run at
// a time, and what a download's files must hold.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "flightlog/logdata.h"
#include "sim/flight.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/igc_write.h"

namespace quorvel::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct DownloadRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    fs::path data;
};

class DownloadE2E : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("quorvel-e2e-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        sim_.reset();
        if (!HasFailure()) fs::remove_all(dir_);
    }

    void StartSim(std::vector<std::string> extra) {
        std::vector<std::string> argv = {QUORVEL_SIM, "--link", (dir_ / "port").string(), "--tick-ms", "200"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        sim_ = std::make_unique<Child>(argv, dir_ / "sim.out", dir_ / "sim.err");
        ASSERT_TRUE(quorvel::test::WaitForPath(dir_ / "port", 5s)) << ReadFile(dir_ / "sim.err");
    }

    DownloadRun Download(std::vector<std::string> extra, std::chrono::seconds limit = 60s) {
        std::vector<std::string> argv = {
            QUORVEL_DOWNLOAD,         "--port", (dir_ / "port").string(),       "--data",
            (dir_ / "data").string(), "--log",  (dir_ / "serial.log").string(), "--quiet"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        DownloadRun run;
        {
            Child dl(argv, dir_ / "dl.out", dir_ / "dl.err");
            run.exitCode = dl.Wait(limit);
        }
        run.out = ReadFile(dir_ / "dl.out");
        run.err = ReadFile(dir_ / "dl.err");
        run.data = dir_ / "data";
        return run;
    }

    fs::path dir_;
    std::unique_ptr<Child> sim_;
};

// The single download copy in the data folder, and the transfer time its
// name carries.
inline fs::path DownloadCopy(const fs::path& data, const std::string& serial, quorvel::CalTime* when) {
    const std::regex name("MLR-" + serial + "-(\\d{4})(\\d\\d)(\\d\\d)-(\\d\\d)(\\d\\d)(\\d\\d)\\.igc");
    fs::path found;
    for (const auto& entry : fs::directory_iterator(data)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, m, name)) continue;
        EXPECT_TRUE(found.empty()) << "more than one download copy";
        found = entry.path();
        std::tm tm{};
        tm.tm_year = std::stoi(m[1]) - 1900;
        tm.tm_mon = std::stoi(m[2]) - 1;
        tm.tm_mday = std::stoi(m[3]);
        tm.tm_hour = std::stoi(m[4]);
        tm.tm_min = std::stoi(m[5]);
        tm.tm_sec = std::stoi(m[6]);
        *when = ::timegm(&tm);
    }
    return found;
}

inline std::string LineAfter(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    return {};
}

// What the download copy of this flight must hold, byte for byte.
inline std::string ExpectedCopy(const quorvel::sim::Flight& flight, const std::string& serial,
                                const std::string& actual, quorvel::CalTime now) {
    quorvel::TMlrLogData log;
    log.wayPoints = flight.events;
    for (const auto& p : flight.track) log.AddTrackPoint(p);
    log.CloseTrack();
    log.serialNumber = serial;
    // Type and firmware travel in the identification sentence, which other
    // tests check; here they are taken from the file's own records.
    const std::string a = LineAfter(actual, "AXXXXXX");
    log.loggerType = a.substr(0, a.rfind(','));
    log.firmwareVersion = LineAfter(actual, "HFRFWFIRMWAREVERSION:");
    std::ostringstream out;
    WriteIgcAt(out, log, {}, flight.track.front().time, flight.track.back().time, now);
    return out.str();
}

// What a save of [from, to] of the flight in log must hold: the flight, the
// identity the download copy shows, the competitor and task, and the
// transfer time the file itself records.
inline std::string ExpectedSave(quorvel::TMlrLogData log, const std::string& actual,
                                const std::string& serial, const std::string& id, const std::string& task,
                                const std::string& names, quorvel::CalTime from, quorvel::CalTime to) {
    log.serialNumber = serial;
    const std::string a = LineAfter(actual, "AXXXXXX");
    log.loggerType = a.substr(0, a.rfind(','));
    log.firmwareVersion = LineAfter(actual, "HFRFWFIRMWAREVERSION:");
    const std::string date = LineAfter(actual, "LVSKSTSDDATATRANSFERDATE:");
    const std::string time = LineAfter(actual, "LVSKSTSTDATATRANSFERTIME:");
    std::tm tm{};
    if (date.size() == 6 && time.size() == 6) {
        tm.tm_mday = std::stoi(date.substr(0, 2));
        tm.tm_mon = std::stoi(date.substr(2, 2)) - 1;
        tm.tm_year = 100 + std::stoi(date.substr(4, 2));
        tm.tm_hour = std::stoi(time.substr(0, 2));
        tm.tm_min = std::stoi(time.substr(2, 2));
        tm.tm_sec = std::stoi(time.substr(4, 2));
    }
    std::ostringstream out;
    WriteIgcAt(out, log, {id, task, names}, from, to, ::timegm(&tm));
    return out.str();
}

}  // namespace quorvel::test
