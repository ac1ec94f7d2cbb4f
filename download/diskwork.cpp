/*
 * Runs disk jobs either at once or on a worker thread, with each job's done kept to the thread
 * that hands the jobs over. In DiskThread a job stays in jobs_ from Run until DoneReady takes it
 * off, and mutex_ guards the queue, the finished flags and stop_. The worker marks a job finished
 * and posts a call to DoneReady; Settle calls DoneReady itself and does not depend on that post.
 */
#include "download/diskwork.h"

#include <utility>

namespace quorvel {

void DiskWorkInPlace::Run(std::function<void()> work, std::function<void()> done) {
    work();
    done();
}

DiskWork& InPlace() {
    static DiskWorkInPlace inPlace;
    return inPlace;
}

DiskThread::DiskThread(std::function<void(std::function<void()>)> post)
    : post_(std::move(post)), self_(std::make_shared<DiskThread*>(this)), worker_([this] { Work(); }) {}

// Belongs on the thread that hands over the jobs, since Settle calls their done here. Only then is
// stop_ set, and the worker leaves once no unfinished job remains.
DiskThread::~DiskThread() {
    Settle();
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DiskThread::Run(std::function<void()> work, std::function<void()> done) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::make_shared<Job>(Job{std::move(work), std::move(done)}));
    }
    wake_.notify_all();
}

std::size_t DiskThread::Pending() const {
    const std::lock_guard lock(mutex_);
    return jobs_.size();
}

void DiskThread::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        std::shared_ptr<Job> next;
        wake_.wait(lock, [&] {
            for (const auto& job : jobs_) {
                if (!job->finished) {
                    next = job;
                    return true;
                }
            }
            return stop_;
        });
        if (!next) return;
        // Released while the work runs, so Run and Pending do not wait on the disk.
        lock.unlock();
        next->work();
        lock.lock();
        next->finished = true;
        finished_.notify_all();
        lock.unlock();
        post_([self = std::weak_ptr<DiskThread*>(self_)] {
            if (const auto alive = self.lock()) (*alive)->DoneReady();
        });
        lock.lock();
    }
}

void DiskThread::DoneReady() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            const std::lock_guard lock(mutex_);
            // A finished job behind an unfinished one waits, which keeps the order. A posted call
            // that comes after Settle finds nothing and returns.
            if (jobs_.empty() || !jobs_.front()->finished) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Taken off first: a done that settles (or hands over more) does
        // not meet itself.
        job->done();
    }
}

void DiskThread::Settle() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (jobs_.empty()) return;
            finished_.wait(lock, [&] { return jobs_.empty() || jobs_.front()->finished; });
        }
        DoneReady();
    }
}

}  // namespace quorvel
