#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/fields.h"

namespace vantry {

/// A side of the screen, named as level files name it.
enum class Side { left, right, up, down };

Vec2 DirectionOf(Side side);

/// What a symbol of the map stands for. `assets/settings/legend.yaml` explains the fields.
struct LegendEntry {
    std::string name;
    std::string prefab;
    bool stands = true;
    float hook = 0;
    std::map<std::string, Node> faces;
    Node set;

    void Describe(Fields& fields);
};

/// The entry for a thing's symbol, or null.
const LegendEntry* FindInLegend(char symbol);

}  // namespace vantry
