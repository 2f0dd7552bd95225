#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/subscription.h"

namespace vantry {

/// The threads behind `RunOnWorker`, started at first use, and the queue behind `PostToMainThread`.
class WorkerPool {
public:
    WorkerPool();
    ~WorkerPool();

    void Enqueue(Action job);
    void Post(Action action);

    /// Blocks until every job has finished. A stepped clock calls it between frames, so that its runs repeat.
    void WaitUntilIdle();

    /// Lets the running jobs finish and drops the others.
    void Stop();

private:
    void Work();
    void RunPosted();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Action> jobs_;
    std::vector<Action> posted_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
    ScopedSubscription hook_;
};

}  // namespace vantry
