/*
 * Computes what a skeleton looks like now and draws or measures it. CurrentPose starts from the
 * rest pose and lets each track's Playback write over it, mixing with the animation being
 * replaced. PlaceParts then walks the bones from the root outwards, combining transforms and
 * colors, and pairs each slot with the sprite PartSprite finds in the worn skin. DrawPose and
 * PoseBounds both use that list, so bounds match what is drawn.
 */
#include <cmath>

#include <fmt/core.h>

#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton_track.h"

namespace vantry {
namespace {

constexpr float kFullTurn = 360;

// Rotation is handled apart from the other properties: std::remainder brings the difference into
// -180 to 180. From 350 to 0 the difference is -10, so halfway the angle is -5 rather than 175.
BonePose Mixed(const BonePose& from, const BonePose& to, float weight) {
    BonePose mixed;
    for (const auto property : {&BonePose::x, &BonePose::y, &BonePose::scaleX, &BonePose::scaleY, &BonePose::squash,
                                &BonePose::red, &BonePose::green, &BonePose::blue, &BonePose::alpha}) {
        mixed.*property = Lerp(from.*property, to.*property, weight);
    }
    // The short way round, so that a finished somersault does not unwind.
    mixed.rotate = to.rotate + std::remainder(from.rotate - to.rotate, kFullTurn) * (1 - weight);
    return mixed;
}

/// From the art's coordinates to the engine's, where y points up.
Vec2 Upright(Vec2 point) {
    return {point.x, -point.y};
}

/// What a bone does to all that hangs from it.
Affine Motion(const BonePose& pose, Vec2 pivot) {
    // Squash trades width for height and keeps the area: at 2, a part is half as wide and twice as
    // tall.
    const Vec2 scale(pose.scaleX / pose.squash, pose.scaleY * pose.squash);
    // Moves the pivot to the origin, scales and turns there, then moves it back with the pose's
    // offset. A bone at rest therefore changes nothing, and art stays where it was drawn. The
    // angle is negated because flipping y reverses the sense of turning.
    return Affine::From(Upright(pivot + Vec2(pose.x, pose.y)), -pose.rotate, scale) * Affine::From(-Upright(pivot));
}

}  // namespace

struct Skeleton::PlacedPart {
    Sprite sprite;
    Affine transform;
    Color color;
};

void Skeleton::Playback::Apply(Pose& pose) const {
    if (!previous) {
        if (animation) animation->Apply(playhead.Time(), pose);
        return;
    }
    // Both sides start from the same incoming pose, so a bone that only the old animation keys
    // fades back to it. With no new animation, the whole mix fades to that pose.
    Pose from = pose;
    previous->Apply(from);
    if (animation) animation->Apply(playhead.Time(), pose);
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        // Only bones are mixed; parts cannot be blended, so those of the old animation are dropped
        // at once. An age of 0.05 in a mix of 0.1 seconds gives a weight of 0.5.
        pose.bones[i] = Mixed(from.bones[i], pose.bones[i], age / mixSeconds);
    }
}

Pose Skeleton::CurrentPose() const {
    Pose pose = Data().rest;
    // Later tracks write over earlier ones, but only where they have keys.
    for (const Track& track : tracks_) {
        if (track.current) track.current->Apply(pose);
    }
    return pose;
}

// Looks each part up once and keeps the result, even an empty sprite, so missing art is not
// searched for again. "none" is filled in beforehand and never looked up.
const Sprite& Skeleton::PartSprite(int part) const {
    if (sprites_.empty()) {
        sprites_.resize(Data().parts.size());
        sprites_[SkeletonData::kNoPart] = Sprite();
    }
    if (!sprites_[part]) {
        const SkeletonData& data = Data();
        // A copy, because the data is shared by other skeletons. Without a chosen skin, the first
        // one in the file is worn.
        Skin worn = data.art;
        if (skin_ || !data.skins.empty()) worn.Add(skin_ ? *skin_ : data.skins.front());
        sprites_[part] = worn.Find(data.parts[part]);
    }
    return *sprites_[part];
}

Sprite Skeleton::SlotSprite(std::string_view slot) const {
    const auto& slots = Data().slots;
    const auto found = std::ranges::find(slots, slot, &SkeletonData::Slot::name);
    if (found == slots.end()) {
        throw InvalidArgumentError(fmt::format("skeleton '{}' has no slot '{}'", asset_.Name(), slot));
    }
    return PartSprite(CurrentPose().parts[found - slots.begin()]);
}

std::vector<Skeleton::PlacedPart> Skeleton::PlaceParts(float scale) const {
    if (!IsValid()) return {};
    const SkeletonData& data = Data();
    const Pose pose = CurrentPose();

    struct PlacedBone {
        Affine transform;
        Color color;
    };
    // Puts the root's pivot at the origin of the object; scaleX_ affects only the width.
    const PlacedBone origin{
        Affine::From(Vec2(0), 0, {scale * scaleX_, scale}) * Affine::From(-Upright(data.bones[0].pivot)), {}};
    std::vector<PlacedBone> bones(data.bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const PlacedBone& parent = i == 0 ? origin : bones[data.bones[i].parent];
        const BonePose& own = pose.bones[i];
        // Colors multiply down the chain: a parent and child with alpha 0.5 each give 0.25.
        bones[i] = {parent.transform * Motion(own, data.bones[i].pivot),
                    parent.color * Color{own.red, own.green, own.blue, own.alpha}};
    }

    std::vector<PlacedPart> parts;
    parts.reserve(data.slots.size());
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        const PlacedBone& bone = bones[data.slots[i].bone];
        const Sprite& sprite = PartSprite(pose.parts[i]);
        if (sprite && bone.color.a > 0) parts.push_back({sprite, bone.transform, bone.color});
    }
    return parts;
}

void Skeleton::DrawPose(DrawList& list, float scale, Color tint) const {
    const Affine base = list.Transform();
    for (const auto& [sprite, transform, color] : PlaceParts(scale)) {
        list.SetTransform(base * transform);
        list.DrawSprite(sprite, sprite.DocumentBounds(), color * tint);
    }
    // Without this, whatever is drawn next would inherit the last part's transform.
    list.SetTransform(base);
}

Rect Skeleton::PoseBounds(float scale) const {
    Rect bounds;
    for (const PlacedPart& part : PlaceParts(scale)) {
        bounds = bounds.Joined(part.transform.Bounds(part.sprite.DocumentBounds()));
    }
    return bounds;
}

}  // namespace vantry
