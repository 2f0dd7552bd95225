/*
 * Steps plain functions once per frame phase without a coroutine for each. RunEachFrame picks the
 * Runner of the phase, whose Pass steps its routines in order and drops the finished ones.
 * StartNow instead wraps the step in a coroutine.
 */
#include "engine/streams/frame_runner.h"

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/errors.h"
#include "engine/core/frame.h"
#include "engine/core/service.h"

namespace vantry {
namespace {

/// The light routines of one phase.
template <Phase phase>
class Runner {
public:
    void Add(FrameStep step) { arriving_.push_back(std::move(step)); }

private:
    void Pass() {
        for (FrameStep& step : arriving_) running_.push_back(std::move(step));
        arriving_.clear();

        for (FrameStep& step : running_) {
            bool goesOn = false;
            Guarded("a per-frame stream", [&] { goesOn = step(); });
            // A step that threw left goesOn false, so it is dropped too. Erasing waits until the
            // walk is over.
            if (!goesOn) step = nullptr;
        }
        std::erase(running_, nullptr);
    }

    std::vector<FrameStep> running_;
    // Kept apart, so that a step can hand over another routine while the list is being walked.
    std::vector<FrameStep> arriving_;
    // Declared last, so the subscription ends before the lists it uses are destroyed.
    ScopedSubscription hook_ = OnFrame(phase, [this] { Pass(); });
};

// Takes the step by value, so the coroutine keeps its own copy after StartNow returns.
Routine StepEachFrame(FrameStep step) {
    while (step()) co_await NextFrame();
}

}  // namespace

void RunEachFrame(FramePass pass, FrameStep step) {
    switch (pass) {
        case FramePass::Update:
            return Service<Runner<Phase::Update>>().Add(std::move(step));
        case FramePass::FixedUpdate:
            return Service<Runner<Phase::AfterPhysicsStep>>().Add(std::move(step));
        case FramePass::EndOfFrame:
            return Service<Runner<Phase::EndOfFrame>>().Add(std::move(step));
    }
    throw InvalidArgumentError("Invalid frame pass: " + std::to_string(static_cast<int>(pass)));
}

void StartNow(FrameStep step) {
    Spawn(StepEachFrame(std::move(step)));
}

}  // namespace vantry
