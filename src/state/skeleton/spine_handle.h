#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_view.h"

namespace vantry {

/// The base of a scripted actor: drives one skeleton in the world.
class SpineHandle : public Component {
public:
    Ref<SkeletonView> skeleton;

    void Describe(Fields& fields) override { fields("skeleton", skeleton); }

    SkeletonView& Skeleton() const { return *skeleton; }

    /// Gives the skeleton other data and starts it afresh.
    void Initialized(std::string_view skeletonData) { skeleton->SetAsset(skeletonData); }

    void SetLoop(bool loop) { skeleton->loop = loop; }
    void SetTimeScale(float timeScale) { skeleton->timeScale = timeScale; }

    /// An animation that is playing already goes on, unless `forceInit` sends it back to its first frame.
    void PlayAnimationWithName(std::string_view name, bool isLoop, float timeScale = 1, bool forceInit = false);
    bool IsPlaying(std::string_view name) const { return skeleton->AnimationName() == name; }
    float DurationAnimation(std::string_view name) const { return skeleton->Duration(name); }

    /// Freezes the skeleton, and remembers its pace for `Resume`.
    void Pause();
    void Resume() { SetTimeScale(_defaultTimeScale); }

    /// Has the skeleton's named events sent to `HandleEvent`.
    void RegisterEvent();
    void UnRegisterEvent() { listening_.Dispose(); }

protected:
    virtual void HandleEvent(const std::string& /*eventName*/) {}

private:
    float _defaultTimeScale = 1;
    ScopedSubscription listening_;
};

}  // namespace vantry
