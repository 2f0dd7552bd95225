/*
 * Carries jobs to worker threads and posted actions back to the frame's input phase. One mutex
 * guards both queues, `busy_` and `stopping_`, and is released while a job or action runs, so
 * either may queue more.
 */
#include "engine/async/worker_pool.h"

#include "engine/async/future.h"
#include "engine/core/errors.h"
#include "engine/core/service.h"

namespace vantry {
namespace {

constexpr std::size_t kWorkerCount = 2;

}  // namespace

void detail::Enqueue(Action job) {
    Service<WorkerPool>().Enqueue(std::move(job));
}

void PostToMainThread(Action action) {
    Service<WorkerPool>().Post(std::move(action));
}

WorkerPool::WorkerPool() : hook_(OnFrame(Phase::Input, [this] { RunPosted(); })) {}

WorkerPool::~WorkerPool() {
    Stop();
}

void WorkerPool::Enqueue(Action job) {
    const std::scoped_lock lock(mutex_);
    if (stopping_) return;
    jobs_.push_back(std::move(job));
    if (threads_.size() < kWorkerCount) threads_.emplace_back([this] { Work(); });
    // Wakes all, because workers and WaitUntilIdle share this condition.
    changed_.notify_all();
}

void WorkerPool::Post(Action action) {
    const std::scoped_lock lock(mutex_);
    posted_.push_back(std::move(action));
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a job already taken may still be running.
    changed_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void WorkerPool::Stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    changed_.notify_all();
    // Joined without the lock, which the workers need in order to leave.
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Action job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        lock.unlock();
        job();
        // Destroys what the job captured while unlocked and still counted as busy, so
        // WaitUntilIdle covers that too.
        job = nullptr;
        lock.lock();
        --busy_;
        changed_.notify_all();
    }
}

void WorkerPool::RunPosted() {
    std::vector<Action> actions;
    {
        const std::scoped_lock lock(mutex_);
        // Actions posted during the loop below wait for the next frame.
        actions.swap(posted_);
    }
    for (const Action& action : actions) Guarded("a posted action", action);
}

}  // namespace vantry
