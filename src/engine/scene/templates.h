#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/node.h"
#include "engine/scene/scene_object.h"

/// Templates are object trees that never wake, read from YAML (see docs/templates.md) and copied with `Instantiate`.
/// Whatever is wrong with one is an `AssetError` with its file and line.
namespace vantry::Templates {

/// The template with that name: a file under `assets/` such as "prefabs/arrow", or a key that a source answers to.
/// It is built at first use and kept until it is unloaded or the run ends.
SceneObject& Load(std::string_view name);

/// The same, a frame later.
Task<Ref<SceneObject>> LoadAsync(std::string name);

/// Destroys a loaded template, so that references to it turn false. Its copies live on.
void Unload(std::string_view name);

/// Fills the empty `root` of the template with that key.
using Source = std::function<void(SceneObject& root, std::string_view key)>;

/// Has `source` build the templates whose keys are `prefix` followed by a number, such as "Level7".
void AddSource(std::string prefix, Source source);

/// Writes `description` over `object`, which must not be active: keys, components, overrides and children.
void Apply(SceneObject& object, const Node& description);

/// Builds `description` as a new last child of `parent`, or at the top of the active scene, and then lets it wake.
SceneObject& Build(const Node& description, SceneObject* parent = nullptr);

}  // namespace vantry::Templates
