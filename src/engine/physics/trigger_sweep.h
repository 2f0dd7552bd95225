#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/proxies.h"

namespace vantry {

/// Finds what the triggers overlap, by keeping every collider sorted along the x axis.
class TriggerSweep {
public:
    using Pair = std::pair<ColliderProxy*, ColliderProxy*>;

    explicit TriggerSweep(const LayerMatrix& matrix) : matrix_(matrix) {}

    void Add(ColliderProxy& proxy) { order_.push_back({0, &proxy}); }
    /// Call before the proxies of disabled colliders are dropped.
    void ForgetDisabled();

    /// Each pair with a trigger in it that overlaps, or that passed through each other in the last step, once.
    const std::vector<Pair>& FindOverlaps();

private:
    struct Ranked {
        float left;
        ColliderProxy* proxy;
    };

    /// What the inner loop needs to turn a pair down, packed tight.
    struct Entry {
        Rect reach;
        /// The layer's bit, in the upper half for a trigger.
        std::uint64_t is;
        /// The bits of `is` that this raises events with.
        std::uint64_t meets;
        const BodyProxy* body;
        ColliderProxy* proxy;
    };

    void Sort();

    const LayerMatrix& matrix_;
    std::vector<Ranked> order_;
    std::vector<Entry> entries_;
    std::vector<const Entry*> candidates_;
    std::vector<Pair> overlaps_;
};

}  // namespace vantry
