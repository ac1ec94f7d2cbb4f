#pragma once
// Where the work that waits on the data folder's disk runs: the download
// copy, the automatic save and the checks that read the folder for them. A
// front end whose thread must never wait on the disk (the window) hands it
// to a thread of its own; the downloader and the tests run it in place.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace quorvel {

class DiskWork {
public:
    virtual ~DiskWork() = default;
    // Runs work, then done on the caller's thread. Work touches only what
    // it was given; done carries its outcome on. Jobs run, and their done
    // is called, in the order handed over.
    virtual void Run(std::function<void()> work, std::function<void()> done) = 0;
    // Waits until every job handed over (also those handed over by a done
    // called meanwhile) has run and its done has been called.
    virtual void Settle() = 0;
    // Jobs handed over whose done has not been called yet.
    virtual std::size_t Pending() const = 0;
};

// Work and done at once, before Run returns.
class DiskWorkInPlace final : public DiskWork {
public:
    void Run(std::function<void()> work, std::function<void()> done) override;
    void Settle() override {}
    std::size_t Pending() const override { return 0; }
};
DiskWork& InPlace();

// Work on a thread of its own, one job after another. post is called on
// that thread once a job's work is done: it must have DoneReady called on
// the thread that hands the jobs over (the window posts it to its event
// loop).
class DiskThread final : public DiskWork {
public:
    explicit DiskThread(std::function<void(std::function<void()>)> post);
    // Every job handed over is finished first, and its done called.
    ~DiskThread() override;
    DiskThread(const DiskThread&) = delete;
    DiskThread& operator=(const DiskThread&) = delete;

    void Run(std::function<void()> work, std::function<void()> done) override;
    void Settle() override;
    std::size_t Pending() const override;
    // Calls the done of each job whose work is finished, in order.
    void DoneReady();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
        bool finished = false;
    };
    void Work();

    std::function<void(std::function<void()>)> post_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    // Handed over and not yet done, oldest first; the worker runs the
    // first one not finished.
    std::deque<std::shared_ptr<Job>> jobs_;
    bool stop_ = false;
    // The worker's liveness for the posted calls, which may outlive it.
    std::shared_ptr<DiskThread*> self_;
    std::thread worker_;
};

}  // namespace quorvel
