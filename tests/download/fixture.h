#pragma once
// A driver wired to fakes, and a scripted logger that answers the commands
// that really went out, so a whole download can run as on a line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "download/driver.h"
#include "fakes.h"
#include "link/commands.h"
#include "lists/lists.h"
#include "support/packets.h"

namespace quorvel::test {

// Answers identification at once; sends a transfer only once the line is
// at the fast speed after its request, as the real logger's fast mode does.
struct ScriptedLogger {
    std::string identity = IdSentence(" X1 ", "1234", " 2.1 ", "B");
    std::string wayTransfer;
    std::string trackTransfer;
    std::string outbox;  // bytes on their way to the tool
    enum class Pending { none, wayPoints, track } pending = Pending::none;
    // Transfer requests not heard first (a noisy line).
    int missRequests = 0;

    void Attach(FakePort& port) {
        port.onWrite = [this](std::string_view command) { Heard(command); };
        port.onBaud = [this](int baud) {
            if (baud != fastBaud) return;
            if (pending == Pending::wayPoints) outbox += wayTransfer;
            if (pending == Pending::track) outbox += trackTransfer;
            pending = Pending::none;
        };
    }
    void Heard(std::string_view command) {
        if (command == mlrCommands[cmdReqId])
            outbox += identity;
        else if ((command == mlrCommands[cmdReqWayPoints] || command == mlrCommands[cmdReqTrack]) &&
                 missRequests > 0)
            --missRequests;
        else if (command == mlrCommands[cmdReqWayPoints])
            pending = Pending::wayPoints;
        else if (command == mlrCommands[cmdReqTrack])
            pending = Pending::track;
        else if (command == mlrCommands[cmdCancel])
            pending = Pending::none;
    }
};

// The download every whole-run test uses: two pilot events, then a track of
// two segments (a START point 60 s after the third point opens the second).
struct StandardFlight {
    static constexpr std::uint32_t t0 = secs20070615;
    static std::string WayTransfer() {
        return StartMarker(1, 'W') +
               RecordsPacket(2, 'W',
                             WayRecord("ABC", t0 - 10, deg45, degMinus45, 1000) +
                                 WayRecord("LAND01", t0 + 63, deg45, degMinus45, 1234),
                             2) +
               EndMarker(3, 'W');
    }
    // lift (in decimetres) makes another flight of the same times and
    // segments: the logger flown again, its fixes not those of a copy
    // already in the folder.
    static std::string TrackTransfer(std::uint32_t lift = 0) {
        return StartMarker(1, 'T') +
               RecordsPacket(2, 'T',
                             TrackRecord(1, t0, deg45, degMinus45, 1000 + lift, true) +
                                 TrackRecord(2, t0 + 1, deg45, degMinus45, 1001 + lift, false) +
                                 TrackRecord(3, t0 + 2, deg45, degMinus45, 1002 + lift, false),
                             3) +
               RecordsPacket(3, 'T',
                             TrackRecord(4, t0 + 62, deg45, degMinus45, 1003 + lift, true) +
                                 TrackRecord(5, t0 + 64, deg45, degMinus45, 1004 + lift, false),
                             2) +
               EndMarker(4, 'T');
    }
    static constexpr std::size_t wayPoints = 2;
    static constexpr std::size_t trackPoints = 5;
};

// A folder of its own for each test, removed afterwards, so download
// copies never land in the build tree.
class CopyFolder {
public:
    CopyFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("quorvel-download-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~CopyFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    CopyFolder(const CopyFolder&) = delete;
    CopyFolder& operator=(const CopyFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

class DriverFixture : public ::testing::Test {
protected:
    CopyFolder folder;
    FakePort port;
    FakeTimers timers;
    FakeClock clock;
    FakeView view;
    LoggerList loggers;
    DownloadDriver driver{port, timers, clock, view};
    ScriptedLogger logger;
    // Where the bytes fed hand the disk work (in place when none).
    DiskWork* disk = nullptr;

    DriverFixture() {
        loggers.rows = {{"1234", "7", "Pilot One"}, {"9999", "", ""}};
        view.loggers = &loggers;
        driver.SetShowLocalTime(false);
        driver.SetDataFolder(folder.path().string());
        clock.now = 1797424496;  // 2026-12-16 12:34:56 UTC
        logger.wayTransfer = StandardFlight::WayTransfer();
        logger.trackTransfer = StandardFlight::TrackTransfer();
        logger.Attach(port);
    }

    void Feed(std::string_view bytes) {
        const auto span = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (disk != nullptr)
            driver.ComPortRxChar(span, *disk);
        else
            driver.ComPortRxChar(span);
    }
    void FireTimeout() {
        ASSERT_TRUE(timers.timeout.has_value());
        timers.timeout.reset();
        driver.TimeoutTimerTimer();
    }
    void FireModeSwitch() {
        ASSERT_TRUE(timers.modeSwitch.has_value());
        timers.modeSwitch.reset();
        driver.ModeTimerTimer();
    }

    // Runs the line: the logger's bytes first (in blocks of uneven sizes, so
    // sentences and packets straddle blocks), then a due fast-mode switch,
    // then the time-out. Stops when done() holds, or false after
    // maxTimeouts silent seconds.
    bool RunUntil(const std::function<bool()>& done, int maxTimeouts = 8) {
        static constexpr std::size_t blockSizes[] = {1, 7, 64, 3, 200, 19};
        std::size_t block = 0;
        int timeouts = 0;
        for (;;) {
            if (done()) return true;
            if (!logger.outbox.empty()) {
                const std::size_t n =
                    std::min(blockSizes[block++ % std::size(blockSizes)], logger.outbox.size());
                const std::string chunk = logger.outbox.substr(0, n);
                logger.outbox.erase(0, n);
                Feed(chunk);
            } else if (timers.modeSwitch) {
                timers.modeSwitch.reset();
                driver.ModeTimerTimer();
            } else if (timers.timeout && timeouts++ < maxTimeouts) {
                timers.timeout.reset();
                driver.TimeoutTimerTimer();
            } else {
                return false;
            }
        }
    }
    // Until the driver announces a completed download: a download shown
    // complete from before does not count.
    bool RunToCompletedDownload() {
        const std::size_t before = view.completions.size();
        return RunUntil([this, before] {
            return view.completions.size() > before && driver.State() == DlState::stDONE &&
                   !driver.Log().segments.empty();
        });
    }
    // From a fresh driver: time sentence, identification, new logger.
    void RunToIdent() {
        logger.outbox = ZdaSentence();
        ASSERT_TRUE(RunUntil([this] { return driver.State() == DlState::stIDENT; }));
    }
    // On to the track phase with no pilot events and no bytes of the track
    // yet: the test feeds them.
    void RunToTrack() {
        RunToIdent();
        FireTimeout();
        Feed(EndMarker(1, 'W'));
        FireTimeout();
        ASSERT_EQ(driver.State(), DlState::stTRK);
        ASSERT_NE(driver.PacketReceiver(), nullptr);
    }
    // Brings the driver, idle or done, to the target state through what a
    // logger sends and the time-out: a time sentence asks for the identity,
    // the logger's identification starts its download, a time-out requests
    // the pilot events, their end marker and a time-out request the track,
    // `points` track points of the standard flight (one per packet) follow
    // its start marker, and the end marker completes it. The logger must be
    // new to the driver, or its last download must not have ended (a line
    // error, a lost port): a known logger is only shown as done again.
    void DriveTo(DlState target, int points = 0) {
        using enum DlState;
        if (target == stIDLE) {
            ASSERT_EQ(driver.State(), stIDLE);
            return;
        }
        ASSERT_TRUE(driver.State() == stIDLE || driver.State() == stREQID || driver.State() == stDONE);
        Feed(ZdaSentence());
        ASSERT_EQ(driver.State(), stREQID);
        logger.outbox.clear();
        if (target == stREQID) return;
        Feed(logger.identity);
        ASSERT_EQ(driver.State(), stIDENT);
        if (target == stIDENT) return;
        ASSERT_NO_FATAL_FAILURE(FireTimeout());
        ASSERT_EQ(driver.State(), stWPT);
        if (target == stWPT) return;
        Feed(EndMarker(1, 'W'));
        ASSERT_EQ(driver.State(), stREQTRK);
        if (target == stREQTRK) return;
        ASSERT_NO_FATAL_FAILURE(FireTimeout());
        ASSERT_EQ(driver.State(), stTRK);
        trackSequence = 1;
        Feed(StartMarker(trackSequence++, 'T'));
        for (int i = 0; i < points; ++i) {
            const auto seconds = StandardFlight::t0 + static_cast<std::uint32_t>(i);
            Feed(RecordsPacket(trackSequence++, 'T',
                               TrackRecord(static_cast<std::uint16_t>(i + 1), seconds, deg45, degMinus45,
                                           1000 + static_cast<std::uint32_t>(i), i == 0),
                               1));
        }
        ASSERT_EQ(driver.Log().trackPoints.size(), static_cast<std::size_t>(points));
        if (target == stTRK) return;
        Feed(EndMarker(trackSequence++, 'T'));
        ASSERT_EQ(driver.State(), stDONE);
    }
    // The sequence number of the next track packet after DriveTo.
    std::uint8_t trackSequence = 1;

    // What the standard flight leaves once its download is complete.
    void ExpectStandardFlightStored(const std::vector<std::string>& copies = {
                                        "MLR-1234-20261216-123456.igc"}) {
        EXPECT_EQ(driver.Log().wayPoints.size(), StandardFlight::wayPoints);
        EXPECT_EQ(driver.Log().trackPoints.size(), StandardFlight::trackPoints);
        EXPECT_EQ(driver.Log().segments.size(), 2u);
        EXPECT_EQ(driver.StatusLine(), " Download complete. You may save track...");
        EXPECT_EQ(view.info, driver.StatusLine());
        EXPECT_EQ(view.caption, "Force download");
        EXPECT_EQ(view.rowCount, 2);
        EXPECT_EQ(view.Row(driver.Log(), 0),
                  (std::vector<std::string>{"1", "2007/06/15  12:00:00", "2007/06/15  12:00:02", "",
                                            " 0:00:02", "3", "1"}));
        EXPECT_EQ(view.Row(driver.Log(), 1),
                  (std::vector<std::string>{"2", "2007/06/15  12:01:02", "2007/06/15  12:01:04", " 0:01:00",
                                            " 0:00:02", "2", "1"}));
        EXPECT_EQ(folder.Files(), copies);
    }
    // The logger flies again: its next download brings another track, and
    // its copy gets a transfer time (so a name) of its own.
    void FlyAgain(std::uint32_t lift = 10) {
        logger.trackTransfer = StandardFlight::TrackTransfer(lift);
        clock.now += 60;
    }
    std::size_t Count(std::string_view line) const {
        return static_cast<std::size_t>(std::count(view.lines.begin(), view.lines.end(), line));
    }
};

}  // namespace quorvel::test
