#pragma once

#include <cstdint>
#include <limits>
#include <utility>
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

    /// Starts a new list of colliders.
    void Clear() {
        entries_.clear();
        triggers_.clear();
        triggerSpans_.clear();
        solids_.clear();
        large_.clear();
        noticedSolids_ = 0;
        triggerCells_ = 0;
        triggerLow_ = glm::ivec2(std::numeric_limits<int>::max());
        triggerHigh_ = glm::ivec2(std::numeric_limits<int>::min());
    }
    /// Puts a collider on the list, as it lies now. Done as each is placed after a step, it reads what is at hand
    /// already, and the finding itself then reads only the list.
    void Add(ColliderProxy& proxy);
    /// The same for each of them.
    void Add(const Proxies<ColliderProxy>& colliders);

    /// Each pair on the list with a trigger in it that overlaps, or that passed through each other in the last step,
    /// once. The one further left comes first, or on a tie the older.
    const std::vector<Pair>& FindOverlaps();

private:
    using Cell = std::uint64_t;
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;

    /// What the inner loop needs to turn a pair down, packed tight: two to a cache line.
    struct Entry {
        Rect reach;
        ColliderProxy* proxy;
        /// The layers that this raises events with.
        std::uint32_t noticed;
        std::uint8_t layer;
        bool trigger;

        std::uint32_t LayerBit() const { return std::uint32_t{1} << layer; }
        /// Whether a pair of this and `other` raises events: one of them must be a trigger.
        bool Notices(const Entry& other) const { return (trigger || other.trigger) && (noticed & other.LayerBit()); }
        /// The cell at the lowest corner of its reach, and those at both corners.
        glm::ivec2 Low() const;
        std::pair<glm::ivec2, glm::ivec2> Cells() const;
    };

    /// One entry under one cell, in a chain of those whose cells share a bucket.
    struct Filed {
        Cell cell;
        std::uint32_t entry;
        std::uint32_t next;
    };

    /// The chains of one bucket. A bucket whose stamp is not this call's is empty, so that none has to be cleared.
    struct Bucket {
        std::uint32_t stamp = 0;
        /// The last trigger and solid filed there.
        std::uint32_t triggerHead = kNone;
        std::uint32_t solidHead = kNone;
        /// The layer bits of all that were.
        std::uint32_t triggerLayers = 0;
        std::uint32_t solidLayers = 0;
        /// The layers that its triggers notice.
        std::uint32_t noticed = 0;
    };

    /// A solid that no trigger notices is left out.
    bool IsFiled(const Entry& entry) const { return entry.trigger || (noticedSolids_ & entry.LayerBit()) != 0; }
    /// Files each trigger under the cells of its reach, and then each solid under those of them where a trigger
    /// notices its layer.
    void File();
    std::size_t BucketOf(Cell cell) const {
        if (!dense_) return static_cast<std::size_t>(cell * kSpread >> bucketShift_);
        const auto x = static_cast<std::int32_t>(cell >> 32);
        const auto y = static_cast<std::int32_t>(cell);
        return static_cast<std::size_t>((std::int64_t{y} - gridLow_.y) * gridWidth_ + (std::int64_t{x} - gridLow_.x));
    }
    void CompareLarge();
    /// Notes the pair if it overlaps, and if `cell` is the one cell where that is decided.
    void Consider(const Entry& a, const Entry& b, Cell cell);
    void Note(const Entry& a, const Entry& b);

    const LayerMatrix& matrix_;
    std::vector<Entry> entries_;
    /// The entries of the triggers that fit the grid, and of the solids.
    std::vector<std::uint32_t> triggers_;
    /// The lowest and highest cells of each of those triggers.
    std::vector<std::pair<glm::ivec2, glm::ivec2>> triggerSpans_;
    std::vector<std::uint32_t> solids_;
    /// The solid layers that some trigger notices; a solid on none of them need not be filed.
    std::uint32_t noticedSolids_ = 0;
    /// How many cells those triggers cover, and the corners of the rectangle of cells around them.
    std::int64_t triggerCells_ = 0;
    glm::ivec2 triggerLow_{std::numeric_limits<int>::max()};
    glm::ivec2 triggerHigh_{std::numeric_limits<int>::min()};
    std::vector<Filed> filed_;
    /// The triggers' part of `filed_`, which comes first.
    std::uint32_t filedTriggers_ = 0;
    std::vector<Bucket> buckets_;
    std::uint32_t stamp_ = 0;
    /// Whether each cell has a bucket of its own, in rows from `gridLow_`; or else the buckets that a hash shares.
    bool dense_ = false;
    glm::ivec2 gridLow_{0};
    std::int64_t gridWidth_ = 0;
    int bucketShift_ = 0;
    std::vector<std::uint32_t> large_;
    std::vector<bool> isLarge_;
    std::vector<Pair> overlaps_;
};

}  // namespace vantry
