#pragma once
// Fakes of the driver's world: they record what the driver asks for, in
// order, and let a test fire the timers and fail writes.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "download/diskwork.h"
#include "download/interfaces.h"
#include "flightlog/logdata.h"
#include "lists/lists.h"
#include "selection/segmenttable.h"

namespace quorvel::test {

// One journal entry per port call: "baud 4800", "write <bytes>", or
// "write-failed <bytes>".
class FakePort : public Port {
public:
    std::vector<std::string> journal;
    int baud = slowBaud;
    int writes = 0;       // attempts, failed ones included
    int failWriteAt = 0;  // 1-based attempt that fails; 0: none
    bool refuseBaud = false;
    // The logger on the other end sees what really went out.
    std::function<void(std::string_view)> onWrite;
    std::function<void(int)> onBaud;

    bool SetBaudRate(int rate) override {
        if (refuseBaud) {
            journal.push_back("baud-failed " + std::to_string(rate));
            return false;
        }
        baud = rate;
        journal.push_back("baud " + std::to_string(rate));
        if (onBaud) onBaud(rate);
        return true;
    }
    bool Write(std::string_view bytes) override {
        ++writes;
        if (writes == failWriteAt) {
            journal.push_back("write-failed " + std::string(bytes));
            return false;
        }
        journal.push_back("write " + std::string(bytes));
        if (onWrite) onWrite(bytes);
        return true;
    }
    std::vector<std::string> Writes() const {
        std::vector<std::string> out;
        for (const auto& entry : journal)
            if (entry.starts_with("write ")) out.push_back(entry.substr(6));
        return out;
    }
};

// Both timers are one-shot, as the window's are. Firing disarms first, as a
// single-shot timer does, then calls the handler.
class FakeTimers : public Timers {
public:
    std::vector<std::string> journal;  // "timeout 1000", "timeout stop", "mode 100", "mode stop"
    std::optional<std::chrono::milliseconds> timeout;
    std::optional<std::chrono::milliseconds> modeSwitch;

    void StartTimeout(std::chrono::milliseconds interval) override {
        timeout = interval;
        journal.push_back("timeout " + std::to_string(interval.count()));
    }
    void StopTimeout() override {
        timeout.reset();
        journal.push_back("timeout stop");
    }
    void StartModeSwitch(std::chrono::milliseconds interval) override {
        modeSwitch = interval;
        journal.push_back("mode " + std::to_string(interval.count()));
    }
    void StopModeSwitch() override {
        modeSwitch.reset();
        journal.push_back("mode stop");
    }
};

// Disk work that waits for the test: Run only queues the job, RunNext runs
// the oldest one's work and then its done, Settle runs every one.
class HeldDisk final : public DiskWork {
public:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };
    std::deque<Job> jobs;
    int settles = 0;

    void Run(std::function<void()> work, std::function<void()> done) override {
        jobs.push_back({std::move(work), std::move(done)});
    }
    void Settle() override {
        ++settles;
        while (!jobs.empty()) RunNext();
    }
    std::size_t Pending() const override { return jobs.size(); }
    void RunNext() {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        job.work();
        job.done();
    }
};

class FakeClock : public Clock {
public:
    CalTime now = 0;
    CalTime Now() override { return now; }
};

// Records every call in one ordered journal, and keeps the state a window
// would show.
class FakeView : public DriverView {
public:
    std::vector<std::string> journal;
    std::vector<std::string> lines;  // the serial dialogue alone
    std::string info;
    std::string caption{"Force download"};
    // Rows of the segment table: one empty row at start.
    int rowCount = 1;
    int refreshes = 0;

    void AppendLine(std::string_view line) override {
        lines.emplace_back(line);
        journal.push_back("line " + std::string(line));
    }
    void ShowInfo(std::string_view text) override {
        info = text;
        journal.push_back("info " + info);
    }
    void ShowDownloadButton(ButtonOffer offer) override {
        caption = DownloadButtonCaption(offer);
        journal.push_back("caption " + caption);
    }
    void SegmentsChanged(int first, int last) override {
        rowCount = std::max(rowCount, last + 1);
        journal.push_back("segments " + std::to_string(first) + "-" + std::to_string(last));
    }
    void SegmentsReset() override {
        rowCount = 1;
        journal.push_back("segments reset");
    }
    // A row's texts as the table shows them from the log (UTC).
    std::vector<std::string> Row(const TMlrLogData& log, int row) const {
        std::vector<std::string> cells(segmentColumnCount);
        if (const TLogSegment* segment = SegmentOfRow(log, row, rowCount)) {
            for (int column = 0; column < segmentColumnCount; ++column)
                cells[static_cast<std::size_t>(column)] = SegmentCellText(*segment, row, column, false);
        }
        return cells;
    }
    // The front end's lookup of a new logger's competitor, journalled
    // with the identity.
    const LoggerList* loggers = nullptr;
    void ShowLoggerIdentity(std::string_view serial, std::string_view type) override {
        const std::optional<std::string> id = loggers ? loggers->FindCompetitorId(serial) : std::nullopt;
        const std::optional<std::string> names =
            loggers ? loggers->FindCompetitorNames(serial) : std::nullopt;
        journal.push_back("identity " + std::string(serial) + "|" + std::string(type) + "|" +
                          id.value_or("<none>") + "|" + names.value_or("<none>"));
    }
    // Completed downloads announced, with the copy each named.
    std::vector<std::string> completions;
    // For each: the track differs from every copy the folder held.
    std::vector<bool> newTracks;
    void DownloadCompleted(const Completion& completion) override {
        completions.emplace_back(completion.copyFile);
        newTracks.push_back(completion.newTrack);
        journal.push_back("completed " + std::string(completion.copyFile) + " " +
                          std::to_string(completion.log.trackPoints.size()));
    }
    void ClearDownloadFields() override { journal.push_back("clear fields"); }
    void RefreshSelection() override {
        ++refreshes;
        journal.push_back("refresh");
    }

    // Lines appended since the given count.
    std::vector<std::string> LinesSince(std::size_t from) const {
        return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
    }
};

}  // namespace quorvel::test
