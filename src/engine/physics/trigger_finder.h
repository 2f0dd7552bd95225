#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/proxies.h"

namespace vantry {

/// Finds what the triggers overlap. Every collider is filed under the cells of a square grid that its reach covers, and
/// only triggers are compared, with what shares a cell; so the cost grows with the number of colliders, not with the
/// square of a pile's height. What covers too many cells is compared with everything instead.
class TriggerFinder {
public:
    using Pair = std::pair<ColliderProxy*, ColliderProxy*>;

    explicit TriggerFinder(const LayerMatrix& matrix) : matrix_(matrix) {}

    void Add(ColliderProxy& proxy) { proxies_.push_back(&proxy); }
    /// Call before the proxies of disabled colliders are dropped.
    void ForgetDisabled();

    /// Each pair with a trigger in it that overlaps, or that passed through each other in the last step, once. The one
    /// further left comes first, or on a tie the older.
    const std::vector<Pair>& FindOverlaps();

private:
    using Cell = std::uint64_t;
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;

    /// What the inner loop needs to turn a pair down, packed tight.
    struct Entry {
        Rect reach;
        /// The layer's bit, in the upper half for a trigger.
        std::uint64_t is;
        /// The bits of `is` that this raises events with.
        std::uint64_t meets;
        const BodyProxy* body;
        ColliderProxy* proxy;
        /// The cells at the corners of its reach.
        glm::ivec2 low;
        glm::ivec2 high;
    };

    /// One entry under one cell, in a chain of those whose cells share a bucket.
    struct Filed {
        Cell cell;
        std::uint32_t entry;
        std::uint32_t next;
    };

    void File();
    std::size_t BucketOf(Cell cell) const { return static_cast<std::size_t>(cell * kSpread >> bucketShift_); }
    void CompareLarge();
    /// Notes the pair if it overlaps, and if `cell` is the one cell where that is decided.
    void Consider(const Entry& a, const Entry& b, Cell cell);
    void Note(const Entry& a, const Entry& b);

    const LayerMatrix& matrix_;
    std::vector<ColliderProxy*> proxies_;
    std::vector<Entry> entries_;
    std::vector<Filed> filed_;
    std::vector<std::uint32_t> filedTriggers_;
    /// For each bucket, the last trigger and solid filed there, and the layer bits of all that were.
    std::vector<std::uint32_t> triggerHeads_;
    std::vector<std::uint32_t> solidHeads_;
    std::vector<std::uint64_t> triggerLayers_;
    std::vector<std::uint64_t> solidLayers_;
    int bucketShift_ = 0;
    std::vector<std::uint32_t> large_;
    std::vector<bool> isLarge_;
    std::vector<Pair> overlaps_;
};

}  // namespace vantry
