#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantry {

/// One gem. The hero collects it, and lava burns it.
class Gems final : public Component {
public:
    /// The velocity it starts with, as when it leaps from a chest.
    Vec2 launch{0};

    void Describe(Fields& fields) override { fields("launch", launch); }

    /// Flies to `parent` in `duration` seconds, and vanishes there.
    void CollectByPlayer(SceneObject& parent, float duration);
    /// Ends the flight where it is.
    void Dispose() { flight_.Dispose(); }

private:
    void Start() override;

    Subscription flight_;
};

/// A hoard of gems, which tells the level how many of them may burn.
class GemHandles final : public Component {
public:
    std::vector<Ref<Gems>> gems;

    void Describe(Fields& fields) override { fields("gems", gems); }

private:
    void Start() override;
};

}  // namespace vantry
