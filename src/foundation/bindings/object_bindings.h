#pragma once

#include "engine/core/quaternion.h"
#include "engine/render/material.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/instantiate.h"
#include "engine/streams/reactive_collection.h"
#include "foundation/bindings/binder.h"
#include "foundation/util/objects.h"

/// Bindings of scene objects, components and materials. `Binder` has the two forms that each comes in.
namespace vantry::Fluxtide::Bindings {

namespace Accessors {

inline SceneObject& ObjectOf(SceneObject& object) {
    return object;
}
inline SceneObject& ObjectOf(Component& component) {
    return component.Object();
}

/// The placement of a scene object, or of a component's object.
template <class Input>
struct Transform {
    static Vec3 Position(Input& input) { return ObjectOf(input).Position3D(); }
    static void SetPosition(Input& input, Vec3 position) { ObjectOf(input).SetPosition3D(position); }
    static Quaternion Rotation(Input& input) { return FromEuler(ObjectOf(input).Euler()); }
    static void SetRotation(Input& input, Quaternion rotation) { ObjectOf(input).SetEuler(ToEuler(rotation)); }
    static Vec3 Scale(Input& input) { return ObjectOf(input).LocalScale3D(); }
    static void SetScale(Input& input, Vec3 scale) { ObjectOf(input).SetLocalScale3D(scale); }
};

template <class Input>
using PositionBinder = Binder<Input, Vec3, Transform<Input>::Position, Transform<Input>::SetPosition>;
template <class Input>
using RotationBinder = Binder<Input, Quaternion, Transform<Input>::Rotation, Transform<Input>::SetRotation>;
template <class Input>
using ScaleBinder = Binder<Input, Vec3, Transform<Input>::Scale, Transform<Input>::SetScale>;

// The mask carries the layer's number itself, not its bit.
inline LayerMask LayerAsMask(SceneObject& object) {
    return {static_cast<std::uint32_t>(object.Layer())};
}
inline void SetLayerFromMask(SceneObject& object, LayerMask mask) {
    object.SetLayer(static_cast<int>(mask.bits));
}

inline void SetPlaying(ParticleEffect& effect, bool playing) {
    playing ? effect.Play() : effect.Stop();
}

}  // namespace Accessors

/// Position and rotation are in the world; the scale is local.
namespace TransformExtensions {

inline constexpr Accessors::PositionBinder<SceneObject> BindPositionTo;
inline constexpr Accessors::RotationBinder<SceneObject> BindRotationTo;
inline constexpr Accessors::ScaleBinder<SceneObject> BindScaleTo;

/// Destroys the children during the call, the last first.
inline void DeleteAllChildren(SceneObject& transform) {
    UtilEx::Clear(transform);
}

}  // namespace TransformExtensions

/// The same three for the object of any widget.
namespace CanvasElementExtensions {
inline constexpr Accessors::PositionBinder<Component> BindPositionTo;
inline constexpr Accessors::RotationBinder<Component> BindRotationTo;
inline constexpr Accessors::ScaleBinder<Component> BindScaleTo;
}  // namespace CanvasElementExtensions

namespace RectTransformExtensions = CanvasElementExtensions;

namespace ComponentExtensions {
inline constexpr Binder<Component, bool, &Component::Enabled, &Component::SetEnabled> BindEnabledTo;
}

namespace ParticleSystemExtensions {
inline constexpr Binder<ParticleEffect, bool, &ParticleEffect::IsPlaying, Accessors::SetPlaying> BindPlayTo;
inline constexpr Binder<ParticleEffect, float, &ParticleEffect::PlaybackTime, &ParticleEffect::SetPlaybackTime>
    BindTimeTo;
}  // namespace ParticleSystemExtensions

/// A material belongs to no object, so these last until they are disposed.
namespace MaterialExtensions {
inline constexpr Binder<Material, Sprite, &Material::mainTexture> BindTextureTo;
inline constexpr AnyOf<Binder<Material, Color, &Material::color>, Binder<Material, Sprite, &Material::mainTexture>>
    BindColorTo;
inline constexpr Binder<Material, Blend, &Material::shader> BindShaderTo;
}  // namespace MaterialExtensions

namespace SceneObjectExtensions {

inline constexpr Binder<SceneObject, bool, &SceneObject::ActiveSelf, &SceneObject::SetActive> BindActiveTo;
inline constexpr AnyOf<Binder<SceneObject, int, &SceneObject::Layer, &SceneObject::SetLayer>,
                       Binder<SceneObject, LayerMask, Accessors::LayerAsMask, Accessors::SetLayerFromMask>>
    BindLayerTo;
inline constexpr Binder<SceneObject, std::string, &SceneObject::Name, &SceneObject::SetName> BindNameTo;
inline constexpr Binder<SceneObject, std::string, &SceneObject::Tag, &SceneObject::SetTag> BindTagTo;

/// Makes a child of `parent` from a template.
using Instantiator = std::function<SceneObject&(const SceneObject& prefab, SceneObject& parent)>;

template <class T>
using ChildHandler = std::type_identity_t<std::function<void(const T&, SceneObject& child)>>;

/// Replaces the children of `input` by one for each element of `list`, and keeps them in step and in order.
/// `onChildCreated` also refreshes the existing child of a replaced element. Either handler may be empty.
template <class T>
Subscription BindChildPrefabsTo(const Ref<SceneObject>& input, const ReadOnlyReactiveCollection<T>& list,
                                Ref<const SceneObject> prefab, Instantiator instantiator,
                                ChildHandler<T> onChildCreated, ChildHandler<T> onChildRemoving) {
    const auto add = [=](const ItemEvent<T>& added) {
        SceneObject& child = instantiator(*prefab, *input);
        child.SetSiblingIndex(added.index);
        if (onChildCreated) onChildCreated(added.value, child);
    };
    const auto replace = [=](const ReplaceEvent<T>& replaced) {
        SceneObject& child = input->Child(replaced.index);
        if (onChildCreated) onChildCreated(replaced.newValue, child);
    };
    const auto remove = [=](const ItemEvent<T>& removed) {
        SceneObject& child = input->Child(removed.index);
        if (onChildRemoving) onChildRemoving(removed.value, child);
        child.DestroyNow();  // at once, so that the next event's index fits
    };
    return TiedTo(input, [&] {
        TransformExtensions::DeleteAllChildren(*input);
        return list.Mirror(add, replace, remove);
    });
}

/// The same with plain copies of the template.
template <class T>
Subscription BindChildPrefabsTo(const Ref<SceneObject>& input, const ReadOnlyReactiveCollection<T>& list,
                                Ref<const SceneObject> prefab, ChildHandler<T> onChildCreated = {},
                                ChildHandler<T> onChildRemoving = {}) {
    const auto copy = [](const SceneObject& source, SceneObject& parent) -> SceneObject& {
        return Instantiate(source, {.parent = &parent});
    };
    return BindChildPrefabsTo(input, list, prefab, copy, onChildCreated, onChildRemoving);
}

}  // namespace SceneObjectExtensions
}  // namespace vantry::Fluxtide::Bindings
