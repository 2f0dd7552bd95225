#pragma once

#include <coroutine>
#include <functional>

#include "engine/async/cancellation.h"
#include "engine/core/frame.h"

namespace vantry {

/// Something that a task can `co_await`. It is a plain value, made by the functions below; the default is one frame.
struct Wait {
    Phase phase = Phase::Update;
    float seconds = 0;
    bool unscaled = false;
    std::function<bool()> condition{};
    CancellationToken token{};

    /// The same wait, ending early with `CancelledError` if `cancellation` is cancelled.
    Wait OrCancel(CancellationToken cancellation) const;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> task) const;
    void await_resume() const { token.ThrowIfCancelled(); }
};

/// Until the update phase of a later frame.
Wait NextFrame();
/// For that much scaled game time, and at least until the next frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Until `condition` holds. It is tested at once, then once a frame.
Wait Until(std::function<bool()> condition);
/// Until the next physics step is over.
Wait NextPhysicsStep();
/// Until the frame has been drawn.
Wait EndOfFrame();

}  // namespace vantry
