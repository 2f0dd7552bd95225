/*
 * Drives properties of scene objects from curves and calls handlers at set moments. `Bind`
 * resolves the written keys into channels of target, setter and curve, and must run before `Play`,
 * whose playhead looks into `cues_` without owning them. `Update` then goes from stop to stop,
 * applying the channels at each one before a handler runs.
 */
#include "engine/skeleton/keyframe_track.h"

#include <fmt/core.h>

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_view.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace vantry {
namespace {

// The first component found takes the alpha: with both a `CanvasGroup` and a `Graphic`, only the
// group changes. The sprite renderer is the last resort.
void SetAlpha(SceneObject& target, float alpha) {
    if (auto* group = target.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* graphic = target.GetComponent<Graphic>()) {
        graphic->SetAlpha(alpha);
    } else if (auto* view = target.GetComponent<SkeletonView>()) {
        view->color.a = alpha;
    } else {
        target.Require<SpriteRenderer>().color.a = alpha;
    }
}

struct Property {
    std::string_view name;
    void (*set)(SceneObject& target, float value);
};

// The setters for a single axis read the other one back from the object, so separate channels can
// drive both. Channels are applied in order, so "scaleX" after "scale" replaces its horizontal
// part.
constexpr Property kProperties[] = {
    {"x",
     [](SceneObject& target, float x) {
         target.SetLocalPosition({x, target.LocalPosition().y});
     }},
    {"y",
     [](SceneObject& target, float y) {
         target.SetLocalPosition({target.LocalPosition().x, y});
     }},
    {"rotate", [](SceneObject& target, float degrees) { target.SetLocalRotation(degrees); }},
    {"scale", [](SceneObject& target, float scale) { target.SetLocalScale(Vec2(scale)); }},
    {"scaleX",
     [](SceneObject& target, float x) {
         target.SetLocalScale({x, target.LocalScale().y});
     }},
    {"scaleY",
     [](SceneObject& target, float y) {
         target.SetLocalScale({target.LocalScale().x, y});
     }},
    {"alpha", SetAlpha},
    {"active", [](SceneObject& target, float on) { target.SetActive(on > 0); }},
};

// Reads the node itself as a boolean, hence the unused text. The "active" setter takes anything
// above 0 as on.
float ReadSwitch(const Node& node, std::string_view /*text*/) {
    return node.Bool() ? 1 : 0;
}

SceneObject* FindTarget(SceneObject& from, std::string_view path) {
    return path == "." ? &from : from.Find(path);
}

/// The handler that "path.Handler" or "Handler" names, or an empty function.
std::function<void(int)> FindCall(SceneObject& from, std::string_view call) {
    // Splits at the last dot: "Door.Open" looks for the handler "Open" on the object "Door". A
    // missing object gives an empty function just as a missing handler does, so one test covers
    // both.
    const auto dot = call.rfind('.');
    if (dot == call.npos) return FindHandler(from, call);
    const SceneObject* target = FindTarget(from, call.substr(0, dot));
    return target ? FindHandler(*target, call.substr(dot + 1)) : nullptr;
}

}  // namespace

void KeyframeTrack::Describe(Fields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("keys", keys_);
    fields("calls", calls_);
    fields.Handler("Play", [this] { Play(); });
}

// Runs from both `Validate` and `Awake`, so it drops earlier channels before it builds them again.
void KeyframeTrack::Bind() {
    channels_.clear();
    for (const auto& [path, properties] : keys_.Entries()) {
        SceneObject* target = FindTarget(Object(), path);
        if (!target) properties.Fail(fmt::format("there is no object '{}'", path));
        for (const auto& [name, keys] : properties.Entries()) {
            const auto* property = std::ranges::find(kProperties, name, &Property::name);
            if (property == std::end(kProperties)) keys.Fail(fmt::format("an object has no property '{}'", name));
            // Switches use `Step`, so an object that is on at 0 and off at 2 stays on right up to
            // 2.
            channels_.push_back({target, property->set,
                                 name == "active" ? Curve::Read(keys, duration, ReadSwitch, KeyEase::Step)
                                                  : Curve::Read(keys, duration)});
        }
    }

    // The old playhead still points into the cues replaced below. Playback stops here, and `Play`
    // makes a new playhead before it is advanced again.
    playing_ = false;
    cues_ = ReadCues(calls_, duration);
    for (const Cue& cue : cues_) {
        // Only checks that the handler exists; `Update` looks it up again at the moment of the
        // call.
        if (!FindCall(Object(), cue.name)) calls_.Fail(fmt::format("there is no handler '{}'", cue.name));
    }
}

void KeyframeTrack::OnEnable() {
    if (playOnEnable) Play();
}

void KeyframeTrack::Play() {
    playhead_ = Playhead(cues_, duration, loop);
    playing_ = true;
    // Puts the objects into their first state at once instead of leaving them until the next
    // update.
    Apply();
}

void KeyframeTrack::Update() {
    float seconds = Time::Delta();
    // Tested before each stop, because a handler or an "active" channel may stop or disable the
    // track midway through a frame.
    while (playing_ && IsActiveAndEnabled()) {
        const Playhead::Stop stop = playhead_.Advance(seconds);
        if (stop == Playhead::Stop::End && !playhead_.Loops()) playing_ = false;
        // A handler finds the objects as they are at its moment, however long the frame.
        Apply();
        if (stop == Playhead::Stop::Arrived) return;
        if (stop != Playhead::Stop::Cue) continue;

        const std::string& name = playhead_.LastCue().name;
        if (const auto call = FindCall(Object(), name)) Guarded(name, [&] { call(0); });
        // The rest of the frame is not spent on a fresh start, which a call at time 0 could repeat without end.
        if (playhead_.IsAtStart()) return;
    }
}

void KeyframeTrack::Apply() const {
    for (const auto& [target, set, curve] : channels_) {
        // A target destroyed since `Bind` makes its reference false, and its channel is passed
        // over.
        if (target) set(*target, curve.At(playhead_.Time()));
    }
}

}  // namespace vantry
