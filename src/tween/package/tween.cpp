/*
 * Builds timelines and drives them from a frame routine that seeks to the elapsed time until the
 * timeline is over. The routine owns its timeline, while the registry used for stopping holds weak
 * references. Adding a tween to a sequence sets adopted, which ends that tween's own routine and
 * leaves the seeking to the sequence. Setters change the shared timeline and return a copy of the
 * handle, so chained calls act on one animation.
 */
#include "tween/package/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/streams/frame_runner.h"
#include "tween/package/timeline.h"

namespace vantry {
namespace {

/// Every timeline that may still be playing, for stopping by target or tag.
struct Playing {
    std::vector<std::weak_ptr<Timeline>> timelines;
};

/// A duration that is negative or not a number counts as none.
float Sane(float seconds) {
    return seconds > 0 ? seconds : 0;
}

std::shared_ptr<Timeline> Play(Entity& target, float seconds) {
    auto timeline = std::make_shared<Timeline>();
    timeline->duration = Sane(seconds);
    timeline->target = target.Id();
    timeline->life.AddTo(target);

    auto& playing = Service<Playing>().timelines;
    // Expired entries are swept only when the next push would reallocate, which bounds the list at
    // little cost per tween.
    if (playing.size() == playing.capacity()) std::erase_if(playing, [](const auto& old) { return old.expired(); });
    playing.push_back(timeline);

    // Both start times are captured because Unscaled() may be called after this.
    RunEachFrame(FramePass::Update, [timeline, start = Time::Now(), unscaledStart = Time::UnscaledNow()] {
        if (timeline->adopted) return false;
        const double elapsed = timeline->unscaled ? Time::UnscaledNow() - unscaledStart : Time::Now() - start;
        if (Guarded("a tween", [&] { timeline->Seek(elapsed); }) && !timeline->life.IsDisposed()) return true;
        // life may already have ended with the target; this still passes the stop on to the parts.
        timeline->Stop();
        return false;
    });
    return timeline;
}

void Insert(Timeline& sequence, const std::shared_ptr<Timeline>& part, float start) {
    if (!part) return;
    if (part->rounds == Tween::kForever)
        throw InvalidArgumentError("A sequence cannot hold a tween that loops for ever.");
    part->adopted = true;
    sequence.parts.push_back({part, start});
    // The part's length is read once, with its delay and rounds, so changing them later does not
    // move the end of the sequence. A 2 s tween joined by a 3 s one gives 3 s.
    sequence.duration = std::max(sequence.duration, start + part->Length());
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
    if (timeline_) timeline_->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (timeline_) timeline_->delay = Sane(seconds);
    return *this;
}

Tween Tween::Looped(int rounds, LoopStyle style) const {
    if (!timeline_) return *this;
    timeline_->rounds = rounds < 0 ? kForever : std::max(rounds, 1);
    timeline_->loopStyle = style;
    return *this;
}

Tween Tween::Unscaled() const {
    if (timeline_) timeline_->unscaled = true;
    return *this;
}

Tween Tween::Tagged(Entity& tag) const {
    if (!timeline_) return *this;
    timeline_->tag = tag.Id();
    timeline_->life.AddTo(tag);
    return *this;
}

Tween Tween::Then(Action action) const {
    if (timeline_) timeline_->onCompleted = std::move(action);
    return *this;
}

void Tween::Stop() const {
    if (timeline_) timeline_->Stop();
}

bool Tween::IsPlaying() const {
    return timeline_ && !timeline_->life.IsDisposed();
}

Sequence::Sequence(Entity& owner) : Tween(Play(owner, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
    timeline_->lastAppendedAt = timeline_->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    Insert(*timeline_, tween.timeline_, timeline_->lastAppendedAt);
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    // The wait counts as appended last: after 2 s, Wait(1) lets a Join start at 2 and an Append at
    // 3.
    timeline_->lastAppendedAt = timeline_->duration;
    timeline_->duration += Sane(seconds);
    return *this;
}

Sequence Sequence::Call(Action action) const {
    // A timeline of no length arrives as soon as it is sought to 0, which fires the action. It has
    // no routine of its own, so only the sequence drives it.
    return Append(Tween(std::make_shared<Timeline>()).Then(std::move(action)));
}

Tween Tweens::Animate(Entity& target, float seconds, std::function<Show()> begin) {
    const auto timeline = Play(target, seconds);
    timeline->begin = std::move(begin);
    return Tween(timeline);
}

Tween Tweens::Punch(Entity& target, float seconds, int vibrato, float elasticity, Show show) {
    constexpr float kFewestSwings = 2;  // out, and back past the start
    const auto timeline = Play(target, seconds);
    const float swings = std::max(kFewestSwings, std::round(static_cast<float>(vibrato) * timeline->duration));
    timeline->begin = [show] { return show; };
    timeline->shape = [swings, elasticity](float progress) {
        // The reach shrinks by 1 / swings per swing. With 4 swings and elasticity 0.5, progress
        // 0.375 falls in the second: 0.75 * -1 * 0.5 = -0.375. At progress 1 the reach is 0, so
        // the end is exact despite rounding in the sine.
        const float reach = 1 - std::floor(progress * swings) / swings;
        const float wave = std::sin(progress * swings * kPi);
        return reach * wave * (wave < 0 ? Clamp01(elasticity) : 1);
    };
    return Tween(timeline);
}

int Tweens::Stop(const Entity& targetOrTag) {
    int stopped = 0;
    for (const auto& entry : Service<Playing>().timelines) {
        const auto timeline = entry.lock();
        if (!timeline || timeline->life.IsDisposed()) continue;
        if (timeline->target != targetOrTag.Id() && timeline->tag != targetOrTag.Id()) continue;
        // Stopping a sequence also disposes its parts, so parts listed after it are not counted.
        timeline->Stop();
        ++stopped;
    }
    return stopped;
}

}  // namespace vantry
