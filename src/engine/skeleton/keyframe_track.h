#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/skeleton/cue.h"
#include "engine/skeleton/curve.h"

namespace vantry {

/// Animates the objects on and below its own, and calls their handlers by name; see docs/skeletons.md.
class KeyframeTrack final : public Component {
public:
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;

    void Describe(Fields& fields) override;
    void Validate() override { Bind(); }
    void Awake() override { Bind(); }
    void OnEnable() override;
    void Update() override;

    /// Starts from the beginning. Calls at time 0 are made in the next update.
    void Play();
    /// Leaves the objects as they are.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

private:
    struct Channel {
        Ref<SceneObject> target;
        void (*set)(SceneObject& target, float value);
        Curve curve;
    };

    /// Reads the keys and calls, and finds what they name.
    void Bind();
    void Apply() const;

    Node keys_;
    Node calls_;
    std::vector<Channel> channels_;
    std::vector<Cue> cues_;
    Playhead playhead_;
    bool playing_ = false;
};

}  // namespace vantry
