#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/convex.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/proxies.h"

namespace vantry {

/// Finds what the triggers overlap. Every collider is filed under the cells of a square grid that its reach covers, and
/// only triggers are compared, with what shares a cell; so the cost grows with the number of colliders, not with the
/// square of a pile's height. What covers too many cells is compared with everything instead.
///
/// Before that, the layers are matched: listing a collider only widens the box around its layer, and when it comes to
/// finding, a trigger is filed only if it reaches the box of some layer that meets its own, and a solid only if it
/// reaches that of some trigger's layer that meets it. Liquids kept apart in their tanks cost no more than listing.
class TriggerFinder {
public:
    using Pair = std::pair<ColliderProxy*, ColliderProxy*>;

    explicit TriggerFinder(const LayerMatrix& matrix) : matrix_(matrix) {}

    /// Starts a new list of colliders.
    void Clear() {
        triggerLayers_ = 0;
        solidLayers_ = 0;
    }
    /// Puts a collider on the list as it lies now, which widens the box around its layer and keeps nothing else: done
    /// as each is placed after a step, it reads only what is at hand already.
    void Add(const ColliderProxy& proxy) {
        if (proxy.pieces.empty()) return;
        if (proxy.recipe.trigger) {
            Widen(triggerBoxes_, triggerLayers_, proxy.recipe.layer, Reach(proxy));
        } else {
            Widen(solidBoxes_, solidLayers_, proxy.recipe.layer, Reach(proxy));
        }
    }
    /// The same for each of them.
    void Add(const Proxies<ColliderProxy>& colliders) {
        for (const auto& proxy : colliders) Add(*proxy);
    }

    /// Each pair among `colliders`, which must be those listed since `Clear` and as they were then, with a trigger in
    /// it that overlaps, or that passed through each other in the last step, once. The one further left comes first, or
    /// on a tie the older.
    const std::vector<Pair>& FindOverlaps(const Proxies<ColliderProxy>& colliders);

    /// Whether the collider left a gap between where it was and where it is, in which something could be missed.
    static bool Leapt(const ColliderProxy& proxy) {
        const Vec2 motion = proxy.Motion();
        const float width = 2 * proxy.innerRadius;
        return glm::dot(motion, motion) > width * width;
    }
    /// Where it is, and where it passed through when it leapt.
    static Rect Reach(const ColliderProxy& proxy) {
        return Leapt(proxy) ? Swept(proxy.bounds, -proxy.Motion()) : proxy.bounds;
    }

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

    /// The boxes around what lies on each layer, and which of the layers are there at all.
    using Boxes = std::array<Rect, Layers::kCount>;

    static void Widen(Boxes& boxes, std::uint32_t& layers, int layer, const Rect& reach) {
        // A reach that is not a number overlaps nothing, and must not spoil the box.
        if (std::isnan(reach.min.x + reach.min.y + reach.max.x + reach.max.y)) return;
        const std::uint32_t bit = std::uint32_t{1} << layer;
        Rect& box = boxes[static_cast<std::size_t>(layer)];
        box = (layers & bit) != 0 ? box.Joined(reach) : reach;
        layers |= bit;
    }
    /// Makes entries for the colliders that may meet something, triggers first.
    void Enter(const Proxies<ColliderProxy>& colliders);
    /// Makes the collider's entry if it may meet something, and gives its place.
    std::optional<std::uint32_t> EnterIfItMayMeet(ColliderProxy& proxy);
    /// Works out which layers' boxes meet, for `MayMeet`; false if none do.
    bool MatchLayers();
    /// Whether the entry reaches the box of a layer that it can meet; if not, it meets nothing.
    bool MayMeet(const Entry& entry) const;
    /// Files each trigger that may meet something under the cells of its reach, and then each solid that may under
    /// those of them where a trigger notices its layer.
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
    /// Those of the colliders that may meet something.
    std::vector<Entry> entries_;
    /// The entries of the solids.
    std::vector<std::uint32_t> solids_;
    Boxes triggerBoxes_;
    Boxes solidBoxes_;
    /// The layers that the boxes are for: the others' are left over from earlier lists.
    std::uint32_t triggerLayers_ = 0;
    std::uint32_t solidLayers_ = 0;
    /// For each layer with triggers on it, the layers of solids and of triggers whose boxes meet its box, among those
    /// it notices; and for each layer with solids on it, the layers of triggers that it meets so.
    std::array<std::uint32_t, Layers::kCount> solidsMet_{};
    std::array<std::uint32_t, Layers::kCount> triggersMet_{};
    std::array<std::uint32_t, Layers::kCount> metBy_{};
    /// The triggers that may meet something and fit the grid, and the lowest and highest cells of each.
    std::vector<std::uint32_t> gridTriggers_;
    std::vector<std::pair<glm::ivec2, glm::ivec2>> triggerSpans_;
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
