/*
 * Animates a progress bar by scale, fill amount or position; each mode supplies its own Start and
 * Move. Initialized sets the starting value and look, and subscribes the bars to the two phases of
 * a change. The foreground bar leads on Do and follows on Did, and the optional delayed bar does
 * the reverse. A leader adds the change to Current and moves at once; a follower waits for its
 * delay and moves to what Current is by then.
 */
#include "ui/progress/progress_modes.h"

#include "engine/streams/operators.h"
#include "engine/widgets/image.h"
#include "tween/bindings.h"
#include "tween/tweener.h"

namespace vantry::Kestrune::Panelkit {
namespace {

using namespace Glidework;
using Fluxtide::Tense;

constexpr float kSecondsPerMillisecond = 0.001f;

int AxisOf(const IProgress& progress) {
    const BarDirections direction = progress.Direction();
    return direction == BarDirections::LeftToRight || direction == BarDirections::RightToLeft ? 0 : 1;
}

bool StartsFull(const IProgress& progress) {
    return progress.Direction() == BarDirections::RightToLeft || progress.Direction() == BarDirections::UpToDown;
}

/// How far along its axis a sliding bar stands when it shows `fraction`.
float SlideOf(const IProgress& progress, float fraction) {
    // The foreground's length counts for the delayed bar too. With a length of 200, a fraction of
    // 0.25 stands at 50 - 200 = -150, and a full bar stands at 0.
    const float length = progress.ForegroundBar()->Size()[AxisOf(progress)];
    return fraction * length - length;
}

void Straighten(UiRect& bar) {
    bar.Object().SetLocalScale3D(Vec3(1));
    bar.SetPivot(Vec2(0.5f));
}

}  // namespace

IProgressMode::Subscriptions TweenedProgressMode::Initialized(IProgress& progress) {
    if (!progress.ForegroundBar()) return {};
    // The delayed bar's motion is dereferenced further down without a test, so a bar without one
    // must stop here.
    if (progress.DelayedBar() && !progress.MotionDelayedBar()) {
        throw InvalidOperationError("a delayedBar needs hasDelayBar");
    }
    progress.SetCurrent(StartsFull(progress) ? progress.Max() : progress.Min());

    // Gives the subscriptions by which a bar leads the changes of one phase and follows those of the other.
    const auto connect = [&](Ref<UiRect> bar, const IMotionProgressBar& motion, Tense leads, Tense follows) {
        Start(progress, *bar, StartsFull(progress) ? 1 : 0);
        // A bar's leading and following handlers hold copies of this function, and the shared
        // pointer lets either cancel the other's last move. The mode, progress and motion are held
        // by pointer or reference, so they must outlive the subscriptions.
        const auto move = [this, &progress, &motion, bar, last = std::make_shared<Subscription>()](float delta) {
            // A long move that outlasted a later short one would leave the bar on an old value.
            last->Dispose();
            // The foreground is tested even when the delayed bar moves, because SlideOf measures
            // it.
            if (!bar || !progress.ForegroundBar()) return;
            const float fraction = progress.Max() != 0 ? progress.Current() / progress.Max() : 0;
            *last = Move(progress, *bar, fraction, motion.Tween(delta)).AddTo(*bar);
        };
        const auto lead = [&progress, move](float delta) {
            progress.SetCurrent(progress.Current() + delta);
            move(delta);
        };
        // Motion gives milliseconds and Debounce takes seconds, so 250 becomes 0.25. Changes that
        // follow each other faster than that make one move, shaped by the last of them.
        const float delay = motion.Delay() * kSecondsPerMillisecond;
        const Subscription following = Streams::Debounce(When(progress.Progress(), follows), delay).Subscribe(move);
        return std::pair(When(progress.Progress(), leads).Subscribe(lead), following);
    };

    const auto [foregroundDo, foregroundDid] =
        connect(progress.ForegroundBar(), *progress.MotionForegroundBar(), Tense::Do, Tense::Did);
    if (!progress.DelayedBar()) return {foregroundDid, foregroundDo};
    const auto [delayedDid, delayedDo] =
        connect(progress.DelayedBar(), *progress.MotionDelayedBar(), Tense::Did, Tense::Do);
    return {foregroundDid, foregroundDo, delayedDid, delayedDo};
}

void ProgressScale::Start(const IProgress& progress, UiRect& bar, float fraction) const {
    Vec3 scale(1);
    Vec2 pivot(0.5f);
    scale[AxisOf(progress)] = fraction;
    // A pivot of 0 along the axis pins that edge, so the bar grows from it and not from its
    // middle.
    pivot[AxisOf(progress)] = 0;
    bar.Object().SetLocalScale3D(scale);
    bar.SetPivot(pivot);
}

Subscription ProgressScale::Move(const IProgress& progress, UiRect& bar, float fraction, Motion shape) const {
    SceneObject& object = bar.Object();
    // The tween starts from the present scale, so a move that replaces another goes on without a
    // jump.
    const auto play = Tweener::Play(object.LocalScale()[AxisOf(progress)], fraction, std::move(shape));
    return AxisOf(progress) == 0 ? SubscribeToLocalScaleX(play, object) : SubscribeToLocalScaleY(play, object);
}

void ProgressFillAmount::Start(const IProgress& progress, UiRect& bar, float fraction) const {
    Straighten(bar);
    bar.Object().Require<Image>().fillAmount = &bar == progress.DelayedBar() ? Clamp01(progress.Current()) : fraction;
}

Subscription ProgressFillAmount::Move(const IProgress&, UiRect& bar, float fraction, Motion shape) const {
    Image& image = bar.Object().Require<Image>();
    return SubscribeToFillAmount(Tweener::Play(image.fillAmount, fraction, std::move(shape)), image);
}

void ProgressPosition::Start(const IProgress& progress, UiRect& bar, float fraction) const {
    Straighten(bar);
    Vec3 position(0);
    position[AxisOf(progress)] = SlideOf(progress, fraction);
    bar.Object().SetLocalPosition3D(position);
}

Subscription ProgressPosition::Move(const IProgress& progress, UiRect& bar, float fraction, Motion shape) const {
    SceneObject& object = bar.Object();
    const float start = object.LocalPosition()[AxisOf(progress)];
    // The target comes from SlideOf, as in Start, so a move to a fraction of 1 ends at 0 whatever
    // the bar's length.
    const auto play = Tweener::Play(start, SlideOf(progress, fraction), std::move(shape));
    return AxisOf(progress) == 0 ? SubscribeToLocalPositionX(play, object) : SubscribeToLocalPositionY(play, object);
}

}  // namespace vantry::Kestrune::Panelkit
