#pragma once

#include <functional>

namespace vantry {

/// The moments of a frame at which light routines are stepped.
enum class FramePass {
    Update = 0,       ///< once a frame, after the components' updates
    FixedUpdate = 1,  ///< after each physics step
    EndOfFrame = 2,   ///< after drawing
};

/// One step of a light routine; returns whether the routine goes on.
using FrameStep = std::function<bool()>;

/// Steps a routine once in every coming `pass`, in the order of hand-over, until it finishes or throws (which is
/// logged). One handed over during its own pass starts in the next. An unknown pass is an `InvalidArgumentError`.
void RunEachFrame(FramePass pass, FrameStep step);

/// Takes the first step now and one in each later frame, as an engine routine without an owner.
void StartNow(FrameStep step);

}  // namespace vantry
