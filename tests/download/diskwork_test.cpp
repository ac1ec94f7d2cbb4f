// The copy of a completed download written where a front end's disk work
// runs: the driver holds the completing event and what arrives meanwhile,
// and carries them on once the copy is there, exactly as it does in place.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "download/diskwork.h"
#include "fixture.h"

namespace quorvel::test {
namespace {

// A line of its own, so that one test can run two and compare them.
struct Line : DriverFixture {
    void TestBody() override {}
    using DriverFixture::Count;
    using DriverFixture::disk;
    using DriverFixture::driver;
    using DriverFixture::ExpectStandardFlightStored;
    using DriverFixture::Feed;
    using DriverFixture::folder;
    using DriverFixture::logger;
    using DriverFixture::port;
    using DriverFixture::RunToCompletedDownload;
    using DriverFixture::RunUntil;
    using DriverFixture::timers;
    using DriverFixture::view;
};

// Runs a download until its copy waits for the disk.
void RunToPendingCopy(Line& line) {
    line.logger.outbox = ZdaSentence();
    (void)line.RunUntil([&] { return line.driver.CopyPending(); });
    ASSERT_TRUE(line.driver.CopyPending());
}

TEST(DiskWorkDriver, ACopyWrittenElsewhereEndsTheDownloadAsInPlace) {
    Line inPlace;
    inPlace.logger.outbox = ZdaSentence();
    ASSERT_TRUE(inPlace.RunToCompletedDownload());
    // The logger's next time sentence, right after the end marker.
    inPlace.Feed(ZdaSentence());

    HeldDisk disk;
    Line held;
    held.disk = &disk;
    ASSERT_NO_FATAL_FAILURE(RunToPendingCopy(held));
    ASSERT_EQ(disk.jobs.size(), 1u);
    // Nothing of the end is said or done before the copy is there.
    EXPECT_TRUE(held.folder.Files().empty());
    EXPECT_TRUE(held.view.completions.empty());
    EXPECT_FALSE(held.timers.timeout.has_value());
    EXPECT_EQ(held.view.caption, "Cancel download");
    EXPECT_EQ(held.driver.State(), DlState::stDONE);
    const std::size_t lines = held.view.lines.size();
    const std::size_t writes = held.port.journal.size();
    held.Feed(ZdaSentence());
    EXPECT_EQ(held.view.lines.size(), lines) << "bytes that came meanwhile wait for the copy";
    EXPECT_EQ(held.port.journal.size(), writes);

    disk.RunNext();
    EXPECT_FALSE(held.driver.CopyPending());
    EXPECT_EQ(held.view.journal, inPlace.view.journal);
    EXPECT_EQ(held.port.journal, inPlace.port.journal);
    EXPECT_EQ(held.timers.journal, inPlace.timers.journal);
    EXPECT_EQ(held.view.completions.size(), 1u);
    held.ExpectStandardFlightStored();
}

// Whatever needs the driver's state as it is settles the copy first: it
// then acts on the completed download, as in place.
TEST(DiskWorkDriver, WhatNeedsTheOutcomeWaitsForTheCopy) {
    const std::vector<std::pair<std::string, std::function<void(DownloadDriver&)>>> calls = {
        {"force download", [](DownloadDriver& d) { d.DownloadButtonClick(); }},
        {"port lost", [](DownloadDriver& d) { (void)d.PortLost(); }},
        {"window closed", [](DownloadDriver& d) { (void)d.AbandonTransfer(); }},
        {"operator's save",
         [](DownloadDriver& d) {
             (void)d.SaveDone(IgcSaveResult{"x.igc", {}, false}, {});
         }},
        {"settled", [](DownloadDriver& d) { d.Settle(); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        HeldDisk disk;
        Line line;
        line.disk = &disk;
        ASSERT_NO_FATAL_FAILURE(RunToPendingCopy(line));
        call(line.driver);
        EXPECT_EQ(disk.settles, 1);
        EXPECT_TRUE(disk.jobs.empty());
        EXPECT_EQ(line.view.completions.size(), 1u);
        EXPECT_EQ(line.Count("Download copy saved as MLR-1234-20261216-123456.igc"), 1u);
        EXPECT_EQ(line.folder.Files(), std::vector<std::string>{"MLR-1234-20261216-123456.igc"});
    }
}

TEST(DiskWorkDriver, ADriverThatGoesWithItsCopyOnItsWayStillWritesIt) {
    HeldDisk disk;
    CopyFolder kept;
    auto line = std::make_unique<Line>();
    line->disk = &disk;
    line->driver.SetDataFolder(kept.path().string());
    ASSERT_NO_FATAL_FAILURE(RunToPendingCopy(*line));
    // The driver goes before its view, as the window's cable takes them.
    line.reset();
    EXPECT_TRUE(disk.jobs.empty());
    EXPECT_EQ(kept.Files(), std::vector<std::string>{"MLR-1234-20261216-123456.igc"});
}

// The events a thread of disk work posts, run when the test says, as an
// event loop would run them.
class PostedCalls {
public:
    void Post(std::function<void()> call) {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        posted_.notify_all();
    }
    // Waits until at least n calls were posted.
    void WaitFor(std::size_t n) {
        std::unique_lock lock(mutex_);
        posted_.wait_for(lock, std::chrono::seconds(10), [&] { return calls_.size() >= n; });
    }
    void RunAll() {
        std::vector<std::function<void()>> calls;
        {
            const std::lock_guard lock(mutex_);
            calls.swap(calls_);
        }
        for (const auto& call : calls) call();
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> calls_;
};

TEST(DiskThread, WorkRunsOnItsThreadAndDoneInOrderOnTheCallers) {
    PostedCalls posted;
    std::mutex mutex;
    std::vector<std::thread::id> workers;
    std::vector<int> done;
    const std::thread::id caller = std::this_thread::get_id();
    std::promise<void> release;
    const std::shared_future<void> held = release.get_future().share();
    {
        DiskThread disk([&](std::function<void()> call) { posted.Post(std::move(call)); });
        const auto work = [&] {
            const std::lock_guard lock(mutex);
            workers.push_back(std::this_thread::get_id());
        };
        for (int i = 0; i < 3; ++i) {
            disk.Run(work, [&, i] {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                done.push_back(i);
                // Handed over by a done: it comes after those before it,
                // held on its thread until the dones before it are seen.
                if (i == 1)
                    disk.Run(
                        [&] {
                            held.wait();
                            work();
                        },
                        [&] { done.push_back(9); });
            });
        }
        // The event loop runs the dones of the jobs finished.
        posted.WaitFor(3);
        posted.RunAll();
        EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
        // Settling waits for the one handed over meanwhile.
        release.set_value();
        disk.Settle();
        EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 9}));
        EXPECT_EQ(disk.Pending(), 0u);

        // One still on its way when the owner goes is finished and done.
        disk.Run(work, [&] { done.push_back(10); });
    }
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 9, 10}));
    ASSERT_EQ(workers.size(), 5u);
    for (const std::thread::id id : workers) EXPECT_NE(id, caller);
    // What the thread posted after its owner went does nothing.
    posted.RunAll();
    EXPECT_EQ(done.size(), 5u);
}

}  // namespace
}  // namespace quorvel::test
