#pragma once

#include "engine/scene/component.h"

namespace vantry {

class LevelRoot;

/// The base of the things in a level that can be told when play starts and stops.
class LevelObject : public Component {
public:
    Ref<LevelRoot> Root;

    /// Takes `root` as this object's own, then calls `OnSpawned`.
    void OnSpawnedInRoot(Ref<LevelRoot> root) {
        Root = root;
        OnSpawned();
    }

    virtual void OnSpawned() {}
    virtual void StartPlaying() {}
    virtual void StopPlaying() {}

protected:
    LevelObject() = default;
};

}  // namespace vantry
