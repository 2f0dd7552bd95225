#pragma once

#include "engine/scene/component.h"

namespace vantry {

class FingerSlicer;

/// Made afresh for every attempt. It holds the finger slicer, and effects that outlive their makers go under it.
class LevelRoot final : public Component {
public:
    Ref<FingerSlicer> slicer;
    int levelIndex = 0;

    void Describe(Fields& fields) override;

    void Setup(int level) { levelIndex = level; }

    // The stages of an attempt, at which the root itself has nothing to do.
    void SetupDynamics() {}
    void StartPlaying() {}
    void StopPlaying() {}
};

/// The templates that every attempt needs, from the catalogue "PrefabResources".
struct PrefabResources {
    Ref<LevelRoot> root;

    static const PrefabResources& Instance();

    void Describe(Fields& fields) { fields("root", root); }
    void Finish(const Node& document) const;
};

}  // namespace vantry
