#pragma once

#include <array>
#include <cstdint>

#include "engine/core/node.h"
#include "engine/scene/layers.h"

namespace vantry {

/// Which layers block one another and which raise trigger events. Every pair does both unless it is listed.
class LayerMatrix {
public:
    /// Reads the `passThrough` and `unnoticed` tables of the layer settings.
    explicit LayerMatrix(const Node& settings);

    bool Collide(int a, int b) const { return (passThrough_[a] >> b & 1) == 0; }
    /// One bit for each layer with which `layer` raises trigger events.
    std::uint32_t Noticed(int layer) const { return ~unnoticed_[layer]; }

private:
    using Pairs = std::array<std::uint32_t, Layers::kCount>;

    static Pairs ReadPairs(const Node* table);

    Pairs passThrough_;
    Pairs unnoticed_;
};

}  // namespace vantry
