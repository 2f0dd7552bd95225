#pragma once

#include <deque>
#include <memory>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace vantry {

/// One playing of an animation, with the one it is taking over from.
struct Skeleton::Playback {
    /// Null for the empty animation, which keys nothing.
    const Animation* animation = nullptr;
    Playhead playhead;
    std::shared_ptr<Playback> previous;
    float mixSeconds = 0;
    float age = 0;

    /// Moves the mix on, and with it the animations that are fading out.
    void AdvanceMix(float seconds);
    void Apply(Pose& pose) const;
};

struct Skeleton::Track {
    struct Queued {
        const Animation* animation;
        bool looping;
    };

    std::shared_ptr<Playback> current;
    std::deque<Queued> queue;
};

}  // namespace vantry
