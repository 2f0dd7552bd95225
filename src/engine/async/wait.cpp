/*
 * Builds the values that tasks await and parks a waiting task with the Scheduler, unless its wait
 * is over already.
 */
#include "engine/async/wait.h"

#include "engine/async/scheduler.h"
#include "engine/core/service.h"

namespace vantry {

Wait Wait::OrCancel(CancellationToken cancellation) const {
    Wait cancellable = *this;
    cancellable.token = std::move(cancellation);
    return cancellable;
}

bool Wait::await_ready() const {
    // Seconds play no part here, so even Seconds(0) suspends. A cancelled token skips the
    // suspension, and await_resume throws at once.
    return token.IsCancelled() || (condition && condition());
}

void Wait::await_suspend(std::coroutine_handle<> task) const {
    Service<Scheduler>().Suspend(task, *this);
}

Wait NextFrame() {
    return {};
}
Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
Wait UnscaledSeconds(float seconds) {
    return {.seconds = seconds, .unscaled = true};
}
Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}
Wait NextPhysicsStep() {
    return {.phase = Phase::AfterPhysicsStep};
}
Wait EndOfFrame() {
    return {.phase = Phase::EndOfFrame};
}

}  // namespace vantry
