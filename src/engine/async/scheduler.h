#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/task.h"

namespace vantry {

/// Owns the started routines and resumes each when its wait is over, in the order in which they were started.
/// Game code reaches it through `Spawn` and `Component::StartRoutine`.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// Runs `routine` to its first wait, unless `lifetime` is disposed already; disposing it later ends the routine.
    Subscription Start(Routine routine, Entity* owner, Subscription lifetime = Subscription(Action()));

    /// Parks the running routine, which is to go on at `task` when `wait` is over.
    void Suspend(std::coroutine_handle<> task, const Wait& wait);

    /// Ends every routine where it waits.
    void StopAll();

private:
    struct Fiber;

    void Step(Phase phase);
    void Resume(Fiber& fiber);
    static bool IsDue(Fiber& fiber);

    std::vector<std::unique_ptr<Fiber>> fibers_;
    Fiber* running_ = nullptr;
    std::vector<ScopedSubscription> hooks_;
};

}  // namespace vantry
