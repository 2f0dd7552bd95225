#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vantry {

enum class LoadMode {
    /// The scene replaces those that are loaded.
    Single,
    /// The scene joins them.
    Additive,
};

/// A scene being loaded or unloaded.
struct SceneOperation {
    /// While this is false the built scene waits, inactive, with `progress` at `kHeld`.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    /// The scene could not be built. The error was logged, and the loaded scenes are as they were.
    bool failed = false;

    static constexpr float kHeld = 0.9f;
};

/// Scenes are the templates `assets/scenes/NAME.yaml`. They come and go only at the end of a frame.
namespace Scenes {

/// Starts a load, which is over at the end of this frame unless its activation is held. If another scene is asked
/// for in its place before then, the later request holds.
std::shared_ptr<SceneOperation> Load(std::string name, LoadMode mode = LoadMode::Single);

/// Removes a loaded scene other than the active one.
std::shared_ptr<SceneOperation> Unload(std::string name);

/// The name of the scene at that place in `assets/settings/scenes.yaml`.
std::string NameAt(int buildIndex);

/// The scene that was last loaded singly. New objects go into it.
const std::string& ActiveName();

/// Told of each scene once its objects have woken, before they start.
Event<const std::string&, LoadMode>& Loaded();

/// Moves the object, with everything above and below it, out of its scene, so that loads leave it alone.
void KeepAcrossLoads(SceneObject& object);

/// The objects at the top of the active scene.
std::vector<SceneObject*> TopObjects();

/// The unseen objects that hold the loaded scenes, the one for kept objects first.
std::vector<SceneObject*> Roots();

/// The first object with that name that is active in the hierarchy, or null. In "panel/title", the earlier names are
/// those of objects above it. It walks every scene.
SceneObject* FindActive(std::string_view path);
std::vector<SceneObject*> FindAllActive(std::string_view path);

/// The first `T` in the loaded scenes, or null. It walks every scene.
template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* root : Roots()) {
        if (T* found = root->GetComponentInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const SceneObject* root : Roots()) {
        for (T* found : root->GetComponentsInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

/// For the frame loop: carries out the loads and unloads that are due.
void ApplyChanges();

}  // namespace Scenes
}  // namespace vantry
