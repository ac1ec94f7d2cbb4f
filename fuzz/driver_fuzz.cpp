// The download driver fed arbitrary received bytes, with its timers firing,
// the download button pressed and the port failing at points the input
// chooses, so that time-outs and the fast-mode switch land in the middle of
// sentences and packets.
//
// Input: bytes go to ComPortRxChar as they are, except that 0xFE starts a
// two-byte escape:
//   FE 00  the byte 0xFE itself
//   FE 01  the time-out fires (when armed)
//   FE 02  the fast-mode switch fires (when armed)
//   FE 03  the download button is clicked
//   FE 04  port writes start or stop failing
//   FE 05  the port starts or stops refusing speed changes
//   FE nn  (any other) the clock moves on by nn seconds
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "download/driver.h"
#include "fuzz/check.h"

namespace {

namespace fs = std::filesystem;

class FuzzPort : public quorvel::Port {
public:
    int baud = quorvel::slowBaud;
    bool failWrites = false;
    bool refuseBaud = false;
    bool SetBaudRate(int rate) override {
        if (refuseBaud) return false;
        FUZZ_CHECK(rate == quorvel::slowBaud || rate == quorvel::fastBaud);
        baud = rate;
        return true;
    }
    bool Write(std::string_view bytes) override {
        // Every command is a whole sentence at the slow speed.
        FUZZ_CHECK(bytes.size() > 2 && bytes.front() == '$' && bytes.substr(bytes.size() - 2) == "\r\n");
        FUZZ_CHECK(baud == quorvel::slowBaud);
        return !failWrites;
    }
};

class FuzzTimers : public quorvel::Timers {
public:
    std::optional<std::chrono::milliseconds> timeout;
    std::optional<std::chrono::milliseconds> modeSwitch;
    void StartTimeout(std::chrono::milliseconds interval) override { timeout = interval; }
    void StopTimeout() override { timeout.reset(); }
    void StartModeSwitch(std::chrono::milliseconds interval) override { modeSwitch = interval; }
    void StopModeSwitch() override { modeSwitch.reset(); }
};

class FuzzClock : public quorvel::Clock {
public:
    quorvel::CalTime now = 1181908800;  // 2007-06-15 12:00:00 UTC
    quorvel::CalTime Now() override { return now; }
};

class FuzzView : public quorvel::DriverView {
public:
    int rowCount = 1;
    void AppendLine(std::string_view) override {}
    void ShowInfo(std::string_view) override {}
    void ShowDownloadButton(quorvel::ButtonOffer offer) override {
        FUZZ_CHECK(offer == quorvel::ButtonOffer::Force || offer == quorvel::ButtonOffer::Cancel);
    }
    // The table grows one segment at a time: a notice reaches at most the
    // row after those shown.
    void SegmentsChanged(int first, int last) override {
        FUZZ_CHECK(first >= 0 && first <= last && last <= rowCount);
        if (last + 1 > rowCount) rowCount = last + 1;
    }
    void SegmentsReset() override { rowCount = 1; }
    void ShowLoggerIdentity(std::string_view, std::string_view) override {}
    void ClearDownloadFields() override {}
    void RefreshSelection() override {}
    // Each completion is announced once, with the log the driver holds.
    void DownloadCompleted(const quorvel::Completion& completion) override {
        FUZZ_CHECK(completion.log.trackComplete);
        ++completions;
    }
    int completions = 0;
};

// The download copies land here; emptied after every input so that a long
// run does not fill the disk, and removed when the run ends. In memory where
// the system has such a folder: each copy is flushed to the disk before its
// rename, and on a real disk that flush, not the driver, would take most of
// the run's time.
fs::path CopyFolderBase() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    return fs::temp_directory_path();
}

class CopyFolder {
public:
    CopyFolder() : path_(CopyFolderBase() / ("quorvel-driver-fuzz-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~CopyFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& CopyFolderPath() {
    static const CopyFolder folder;
    return folder.Path();
}

void EmptyFolder(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPort port;
    FuzzTimers timers;
    FuzzClock clock;
    FuzzView view;
    quorvel::DownloadDriver driver(port, timers, clock, view);
    driver.SetDataFolder(CopyFolderPath().string());

    std::vector<std::uint8_t> chunk;
    auto flush = [&] {
        if (chunk.empty()) return;
        driver.ComPortRxChar(std::span<const std::uint8_t>(chunk));
        chunk.clear();
    };
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0xFE) {
            chunk.push_back(data[i]);
            continue;
        }
        if (++i == size) break;
        const std::uint8_t op = data[i];
        if (op == 0x00) {
            chunk.push_back(0xFE);
            continue;
        }
        flush();
        switch (op) {
        case 0x01:
            if (timers.timeout) {
                timers.timeout.reset();
                driver.TimeoutTimerTimer();
            }
            break;
        case 0x02:
            if (timers.modeSwitch) {
                timers.modeSwitch.reset();
                driver.ModeTimerTimer();
            }
            break;
        case 0x03:
            driver.DownloadButtonClick();
            break;
        case 0x04:
            port.failWrites = !port.failWrites;
            break;
        case 0x05:
            port.refuseBaud = !port.refuseBaud;
            break;
        default:
            clock.now += op;
            break;
        }
        // Silence must always end in a time-out: every action re-arms it.
        FUZZ_CHECK(timers.timeout.has_value() || driver.State() == quorvel::DlState::stIDLE);
    }
    flush();
    if (view.completions != 0) EmptyFolder(CopyFolderPath());
    return 0;
}
