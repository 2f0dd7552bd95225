#pragma once

#include <vector>

#include "tween/package/tween.h"

namespace vantry {

/// What a `Tween` handle points to: an animation that can be shown at any moment of its length.
/// It animates a value, holds other timelines as a sequence, or does neither and only takes time.
class Timeline {
public:
    struct Part {
        std::shared_ptr<Timeline> timeline;
        float start;
    };

    /// Seconds of one round.
    float duration = 0;
    float delay = 0;
    int rounds = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    Ease ease = Ease::OutQuad;
    /// Replaces the ease.
    std::function<float(float)> shape;
    std::function<Tweens::Show()> begin;
    Action onCompleted;

    std::vector<Part> parts;
    float lastAppendedAt = 0;

    EntityId target;
    EntityId tag;
    bool unscaled = false;
    /// Set once a sequence has taken over the playing.
    bool adopted = false;
    /// Disposed when the timeline is stopped or over.
    Subscription life{Action()};

    /// Seconds from start to end, with the delay and all rounds; infinite when it loops for ever.
    float Length() const;

    /// Shows the animation as it is `time` seconds after its start, and calls `onCompleted` on reaching the end.
    void Seek(double time);

    void Stop();

private:
    void ShowRound(float time);
    void ShowParts(float time);

    /// A moment before anything in a round, even a part that takes no time.
    static constexpr float kBeforeStart = -1;

    Tweens::Show show_;
    float shownTime_ = kBeforeStart;
    std::int64_t round_ = 0;
    bool begun_ = false;
    bool atEnd_ = false;
};

}  // namespace vantry
