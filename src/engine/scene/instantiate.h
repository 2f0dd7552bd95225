#pragma once

#include <concepts>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace vantry {

/// Where a copy goes, set before it wakes. What is left out is as in the source, taken as local to the new parent.
struct Placement {
    /// Null is the top of the active scene.
    SceneObject* parent = nullptr;
    /// In the world.
    std::optional<Vec2> position{};
    std::optional<float> rotation{};
    std::optional<bool> active{};
};

/// Copies a template or a live tree, with the fields that its components describe. References within the tree point
/// into the copy; those that lead out of it are kept. If the copy is active it wakes during the call.
SceneObject& Instantiate(const SceneObject& source, const Placement& placement = {});

/// Copies the named template, such as "prefabs/arrow".
SceneObject& Instantiate(std::string_view templateName, const Placement& placement = {});

namespace detail {
Component& InstantiateComponent(const Component& source, const Placement& placement);
}

/// Copies the object that `source` is on, and gives the counterpart of `source`.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, const Placement& placement = {}) {
    return static_cast<T&>(detail::InstantiateComponent(source, placement));
}

}  // namespace vantry
