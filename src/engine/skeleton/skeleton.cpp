/*
 * Holds the playing state of a figure: its asset, its skin, and tracks that each have a current
 * playback and a queue. Calls that start something end in `Begin`, which swaps in a new playback
 * and links the old one behind it for the mix. `Advance` moves the clocks, raises notices and
 * starts what is queued. Listeners run in the middle of this and may change the tracks, so their
 * state is looked up afresh after each notice.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/skeleton/skeleton_track.h"

namespace vantry {

// Defined here because `Track`, which the vector of tracks must create and destroy, is only
// declared in the header.
Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

void Skeleton::DescribeSkeleton(Fields& fields) {
    fields("skeleton", asset_);
    fields("skin", skinName_);
    fields("animation", animation_);
    fields("loop", loop);
    fields("timeScale", timeScale);
    fields("scaleX", scaleX_);
}

void Skeleton::CheckNames() const {
    if (!IsValid()) return;
    // The results are dropped; the lookups are made for the exception they throw on an unknown
    // name.
    if (!skinName_.empty()) SkinNamed(skinName_);
    if (!animation_.empty()) AnimationNamed(animation_);
}

void Skeleton::Wake() {
    if (!IsValid()) return;
    // A clone may carry the name of a skin that was put together at run time.
    if (!skin_ && Data().FindSkin(skinName_)) SetSkin(skinName_);
    // A track 0 that already has a playback keeps it, even an empty one.
    if (!TrackAt(0).current && !animation_.empty()) SetAnimation(0, animation_, loop);
}

const SkeletonData& Skeleton::Data() const {
    if (!IsValid()) throw InvalidOperationError("the skeleton has no asset");
    return asset_.Load();
}

void Skeleton::SetAsset(std::string_view name) {
    if (const SkeletonAsset asset(name); asset != asset_) {
        // Loading comes before any member changes, so a faulty file leaves the old asset in place.
        // The search also needs `skinName_` before it is cleared below.
        const Skin* skin = asset ? asset.Load().FindSkin(skinName_) : nullptr;
        asset_ = asset;
        skinName_.clear();
        skin_.reset();
        sprites_.clear();
        if (skin) SetSkin(*skin);
    }
    Initialize();
}

void Skeleton::Initialize() {
    tracks_.clear();
    // `animation_` outlives the cleared tracks and says what to restart. If the data lacks it, the
    // name is cleared too.
    if (const Animation* animation = IsValid() ? Data().FindAnimation(animation_) : nullptr) {
        Begin(0, animation, loop, 0);
    } else {
        animation_.clear();
    }
}

const Skin& Skeleton::SkinNamed(std::string_view name) const {
    if (const Skin* skin = Data().FindSkin(name)) return *skin;
    throw InvalidArgumentError(fmt::format("skeleton '{}' has no skin '{}'", asset_.Name(), name));
}

void Skeleton::SetSkin(Skin skin) {
    skinName_ = skin.name;
    skin_ = std::move(skin);
    // The cached sprites were looked up for the skin before and would go on showing it.
    sprites_.clear();
}

const Animation& Skeleton::AnimationNamed(std::string_view name) const {
    if (const Animation* animation = Data().FindAnimation(name)) return *animation;
    throw InvalidArgumentError(fmt::format("skeleton '{}' has no animation '{}'", asset_.Name(), name));
}

float Skeleton::Duration(std::string_view animation) const {
    const Animation* found = IsValid() ? Data().FindAnimation(animation) : nullptr;
    return found ? found->duration : 0;
}

Skeleton::Track& Skeleton::TrackAt(int track) {
    if (track < 0) throw ArgumentOutOfRangeError("track");
    // Growing may move the tracks, so a reference from here holds only until the next growth or
    // clearing.
    if (track >= std::ssize(tracks_)) tracks_.resize(track + 1);
    return tracks_[track];
}

void Skeleton::SetAnimation(int track, std::string_view name, bool looping) {
    // The lookup may throw, so it comes before the queue is touched.
    const Animation& animation = AnimationNamed(name);
    TrackAt(track).queue.clear();
    Begin(track, &animation, looping, animation.mix);
}

void Skeleton::AddAnimation(int track, std::string_view name, bool looping) {
    const Animation& animation = AnimationNamed(name);
    Track& state = TrackAt(track);
    const Playback* ahead = state.current.get();
    // A finished animation that does not loop never reports its end again, so anything queued
    // behind it would wait for ever; the new one starts now. A looping one still reports each lap,
    // so queueing works there.
    if (state.queue.empty() && (!ahead || (ahead->playhead.HasEnded() && !ahead->playhead.Loops()))) {
        Begin(track, &animation, looping, animation.mix);
    } else {
        state.queue.push_back({&animation, looping});
    }
}

void Skeleton::SetEmptyAnimation(int track, float mixSeconds) {
    TrackAt(track).queue.clear();
    Begin(track, nullptr, false, mixSeconds);
}

void Skeleton::SetAnimationName(std::string_view name) {
    const Playback* current = TrackAt(0).current.get();
    if (name.empty()) {
        SetEmptyAnimation(0, 0);
    } else if (!current || name != animation_ || current->playhead.Loops() != loop) {
        SetAnimation(0, name, loop);
    }
}

void Skeleton::Begin(int track, const Animation* animation, bool looping, float mixSeconds) {
    auto& current = TrackAt(track).current;
    // An animation that never got to play has nothing to hand over, and skipping it keeps the chain of mixes short.
    auto previous = current && current->age == 0 ? current->previous : current;
    current = std::make_shared<Playback>();
    current->animation = animation;
    if (animation) current->playhead = Playhead(animation->events, animation->duration, looping);
    if (mixSeconds > 0) current->previous = std::move(previous);
    current->mixSeconds = mixSeconds;

    if (track == 0) animation_ = animation ? animation->name : "";
    // Emptying track 0 leaves `loop` alone, so it still holds for the next name that is set.
    if (!animation) return;
    if (track == 0) loop = looping;
    // Comes last, so a listener sees the finished state and may itself start something else.
    onStart(animation->name);
}

void Skeleton::Advance(float seconds) {
    const float step = seconds * timeScale;
    // A negative `timeScale` freezes the tracks like 0; nothing plays backwards.
    if (step <= 0) return;
    // The size is read on every turn because listeners may add tracks or clear them.
    for (int track = 0; track < std::ssize(tracks_); ++track) AdvanceTrack(track, step);
}

void Skeleton::AdvanceTrack(int track, float seconds) {
    // Held by value: a listener may replace it, or empty the tracks altogether.
    const std::shared_ptr<Playback> playback = tracks_[track].current;
    if (!playback) return;
    // Must precede the loop, which uses `seconds` up.
    playback->AdvanceMix(seconds);

    // `TrackAt` brings back a track that a listener has cleared away, where plain indexing would
    // run past the end.
    const auto isCurrent = [&] { return TrackAt(track).current == playback; };
    while (isCurrent()) {
        const Playhead::Stop stop = playback->playhead.Advance(seconds);
        if (stop == Playhead::Stop::Arrived) return;
        if (stop == Playhead::Stop::Cue) {
            onEvent(playback->playhead.LastCue().name);
            continue;
        }
        if (playback->animation) onComplete(playback->animation->name);
        // A listener to `onComplete` may have started something itself; then the queue is left as
        // that call made it.
        if (isCurrent() && !tracks_[track].queue.empty()) {
            const Track::Queued next = tracks_[track].queue.front();
            tracks_[track].queue.pop_front();
            // The new playback ends the loop, so what is left of this step is not passed on, and
            // the next animation begins at its first frame.
            Begin(track, next.animation, next.looping, next.animation->mix);
        }
    }
}

void Skeleton::Playback::AdvanceMix(float seconds) {
    age += seconds;
    // Dropping the link releases everything mixed in behind it. With a mix of 0.25 and steps of
    // 0.125, that happens on the second step.
    if (age >= mixSeconds) previous.reset();
    if (!previous) return;
    previous->AdvanceMix(seconds);
    // Passes over every stop without a notice, only to keep the outgoing animation moving while it
    // fades.
    while (previous->playhead.Advance(seconds) != Playhead::Stop::Arrived) {
    }
}

}  // namespace vantry
