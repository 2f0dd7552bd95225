#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace vantry {

/// Shows the current world's treasure, on a pillar that suits it.
class IntroGoalItemChange final : public Component {
public:
    Ref<SpriteRenderer> goalItem, pillar;
    /// One for each world.
    std::vector<Sprite> goalItemSprites;
    /// The usual pillar, then that of the East Asian worlds.
    std::vector<Sprite> pillarSprites;

    void Describe(Fields& fields) override;

private:
    void Start() override;
};

}  // namespace vantry
