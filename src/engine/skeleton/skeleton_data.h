#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/cue.h"
#include "engine/skeleton/curve.h"
#include "engine/skeleton/skin.h"

namespace vantry {

/// How far a bone is from its rest pose, in the conventions of the art: y points down and angles run clockwise.
struct BonePose {
    float x = 0, y = 0, rotate = 0;
    float scaleX = 1, scaleY = 1, squash = 1;
    float red = 1, green = 1, blue = 1, alpha = 1;
};

/// A skeleton at one moment.
struct Pose {
    std::vector<BonePose> bones;
    /// For each slot, an index into `SkeletonData::parts`.
    std::vector<int> parts;
};

/// A named motion with its events.
struct Animation {
    struct BoneCurve {
        int bone = 0;
        float BonePose::*property = nullptr;
        Curve curve;
    };
    struct SlotCurve {
        int slot = 0;
        Curve part;
    };

    std::string name;
    float duration = 0;
    /// Seconds over which it takes over from what played before.
    float mix = 0;
    std::vector<BoneCurve> bones;
    std::vector<SlotCurve> slots;
    std::vector<Cue> events;

    /// Overwrites what this animation keys and leaves the rest of the pose.
    void Apply(float time, Pose& pose) const;
};

/// The contents of a skeleton file, shared by every skeleton that shows it; see docs/skeletons.md.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;
        /// In the coordinates of the art.
        Vec2 pivot{0};
    };
    struct Slot {
        std::string name;
        int bone = 0;
    };

    /// The index in `parts` of "none", which shows nothing.
    static constexpr int kNoPart = 0;

    /// Throws an `AssetError` with the file and line of the first fault.
    static SkeletonData Read(const Node& document);

    /// The animation of that name, or null.
    const Animation* FindAnimation(std::string_view name) const;
    /// The skin of that name, or null.
    const Skin* FindSkin(std::string_view name) const;

    /// Units of the art in one world unit.
    float unit = 160;
    /// The root first, and every parent before its children.
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    /// The names of all that slots ever show.
    std::vector<std::string> parts;
    Pose rest;
    /// What lies under every skin.
    Skin art;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

}  // namespace vantry
