/*
 * Passes routines to the Scheduler service, with a null owner where no entity's end should stop
 * them.
 */
#include "engine/async/task.h"

#include "engine/async/scheduler.h"
#include "engine/core/service.h"

namespace vantry {

Subscription Spawn(Entity& owner, Routine routine) {
    return Service<Scheduler>().Start(std::move(routine), &owner);
}

Subscription Spawn(Routine routine) {
    return Service<Scheduler>().Start(std::move(routine), nullptr);
}

Subscription After(Entity& owner, float seconds, Action action) {
    return Spawn(owner, WaitThen(Seconds(seconds), std::move(action)));
}

Routine WaitThen(Wait wait, Action action) {
    // Both parameters live in the coroutine's frame, so `action` outlasts the call.
    co_await wait;
    if (action) action();
}

}  // namespace vantry
