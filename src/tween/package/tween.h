#pragma once

#include <functional>
#include <memory>

#include "engine/core/entity.h"
#include "tween/easing.h"

namespace vantry {

class Timeline;

/// The curve of a `Tween`.
using Ease = Kestrune::Glidework::Easing::Type;

/// How a looping tween begins each further round.
enum class LoopStyle { Restart, Yoyo };

/// A handle to an animation that plays by itself, made by the functions in tweens.h. Dropping it stops nothing.
/// The animation stops, without its callback, when its target is destroyed. Set it up in the frame that made it:
///
///     Tweens::Scale(panel, Vec2(1), 0.3f).Eased(Ease::OutBack).Delayed(0.1f).Then([this] { Opened(); });
class Tween {
public:
    static constexpr int kForever = -1;

    /// A handle to nothing, on which every operation does nothing.
    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

    /// The default is `OutQuad`. Punches and sequences have their own shape and ignore it.
    Tween Eased(Ease ease) const;

    /// Waits before the first round. The start value is read when the wait is over.
    Tween Delayed(float seconds) const;

    /// Plays `rounds` times in all, or `kForever`.
    Tween Looped(int rounds, LoopStyle style = LoopStyle::Restart) const;

    /// Plays whatever the time scale.
    Tween Unscaled() const;

    /// Lets `Tweens::Stop(tag)` find it, and stops it when `tag` is destroyed.
    /// Tag a tween with whatever its callbacks use, if that can die before the target.
    Tween Tagged(Entity& tag) const;

    /// Calls `action`, which may be empty, after the last value has been written.
    Tween Then(Action action) const;

    /// Leaves the target as it is and calls nothing.
    void Stop() const;

    bool IsPlaying() const;

private:
    friend class Sequence;

    std::shared_ptr<Timeline> timeline_;
};

/// Tweens played as one. A tween that is added stops playing by itself, so finish setting it up first.
///
///     Sequence(*this).Append(Tweens::Move(coin, near, 0.2f)).Join(Tweens::Scale(coin, big, 0.2f)).Wait(1).Then(done);
class Sequence : public Tween {
public:
    /// An empty sequence whose target is `owner`.
    explicit Sequence(Entity& owner);

    /// Plays `tween` after everything added so far. One that loops for ever is an `InvalidArgumentError`.
    Sequence Append(const Tween& tween) const;

    /// Plays `tween` together with the one appended last.
    Sequence Join(const Tween& tween) const;

    Sequence Wait(float seconds) const;
    Sequence Call(Action action) const;
};

namespace Tweens {

/// Shows a tween at a normalized position: 0 is the start value and 1 the end.
using Show = std::function<void(float position)>;

/// The general tween. `begin` is called once, when it starts to play, to read the start value.
Tween Animate(Entity& target, float seconds, std::function<Show()> begin);

/// A tween that swings between 1 and `-elasticity`, `vibrato` times a second and ever less far, and ends at 0.
Tween Punch(Entity& target, float seconds, int vibrato, float elasticity, Show show);

/// Stops every tween with this target or tag, and returns how many were playing.
int Stop(const Entity& targetOrTag);

}  // namespace Tweens
}  // namespace vantry
