#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/scenes.h"

namespace vantry::Kestrune::Loading {

/// Told of each scene once it has loaded.
using SceneLoadedCallback = std::function<void(const std::string& scene, LoadMode mode)>;

/// The engine's scene loading, by name or by build index.
namespace LoaderUtility {

inline std::shared_ptr<SceneOperation> LoadAsync(std::string scene, LoadMode mode = LoadMode::Single) {
    return Scenes::Load(std::move(scene), mode);
}
inline std::shared_ptr<SceneOperation> LoadAsync(int scene, LoadMode mode = LoadMode::Single) {
    return LoadAsync(Scenes::NameAt(scene), mode);
}

inline std::shared_ptr<SceneOperation> UnloadAsync(std::string scene) {
    return Scenes::Unload(std::move(scene));
}
inline std::shared_ptr<SceneOperation> UnloadAsync(int scene) {
    return UnloadAsync(Scenes::NameAt(scene));
}

/// Calls `onSceneLoaded` after every load, until the registration is given to `UnRegisterOnLoaded`.
inline Subscription RegisterOnLoaded(SceneLoadedCallback onSceneLoaded) {
    return Scenes::Loaded().Add(std::move(onSceneLoaded));
}
inline void UnRegisterOnLoaded(const Subscription& registration) {
    registration.Dispose();
}

}  // namespace LoaderUtility
}  // namespace vantry::Kestrune::Loading
