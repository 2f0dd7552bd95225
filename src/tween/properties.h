#pragma once

#include <iterator>

#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"

/// The properties that plays and tweens write. Each has `Get(target)` and `Set(target, value)`.
namespace vantry::Kestrune::Glidework::Properties {

/// One of a scene object's 3D vectors.
template <auto Getter, auto Setter>
struct Placement {
    static Vec3 Get(const SceneObject& target) { return (target.*Getter)(); }
    static void Set(SceneObject& target, Vec3 value) { (target.*Setter)(value); }

    /// Keeps z.
    static void Set(SceneObject& target, Vec2 value) { Set(target, Vec3(value, Get(target).z)); }

    /// Takes the first three numbers of a list.
    template <class List, class = typename List::const_pointer>
    static void Set(SceneObject& target, const List& list) {
        if (std::size(list) < 3) throw ArgumentOutOfRangeError("list");
        Set(target, Vec3(list[0], list[1], list[2]));
    }
};

using Position = Placement<&SceneObject::Position3D, &SceneObject::SetPosition3D>;
using LocalPosition = Placement<&SceneObject::LocalPosition3D, &SceneObject::SetLocalPosition3D>;
using Rotation = Placement<&SceneObject::Euler, &SceneObject::SetEuler>;
using LocalRotation = Placement<&SceneObject::LocalEuler, &SceneObject::SetLocalEuler>;
using LocalScale = Placement<&SceneObject::LocalScale3D, &SceneObject::SetLocalScale3D>;

/// One component of a placement; the others stay as they are at that moment.
template <class Whole, int Index>
struct Axis {
    static float Get(const SceneObject& target) { return Whole::Get(target)[Index]; }

    static void Set(SceneObject& target, float value) {
        Vec3 whole = Whole::Get(target);
        whole[Index] = value;
        Whole::Set(target, whole);
    }
};

/// The `alpha` of a canvas group, or the alpha of the `color` of a graphic or renderer.
struct Fade {
    static float Get(auto& target) { return AlphaOf(target); }
    static void Set(auto& target, float alpha) { AlphaOf(target) = alpha; }

private:
    static float& AlphaOf(auto& target) {
        if constexpr (requires { target.alpha; }) {
            return target.alpha;
        } else {
            return target.color.a;
        }
    }
};

/// The `color` of a graphic or renderer.
struct Tint {
    static Color Get(const auto& target) { return target.color; }
    static void Set(auto& target, Color color) { target.color = color; }
};

/// The `fillAmount` of an image.
struct FillAmount {
    static float Get(const auto& target) { return target.fillAmount; }
    static void Set(auto& target, float amount) { target.fillAmount = amount; }
};

}  // namespace vantry::Kestrune::Glidework::Properties
