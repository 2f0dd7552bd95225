#include "engine/physics/trigger_finder.h"

#include <array>
#include <bit>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <limits>
#include <optional>

namespace vantry {
namespace {

/// A cell is half a unit across, about twice a drop's trigger, so that a drop lies under one cell to four. A power of
/// two, so that finding a cell rounds nothing.
constexpr float kCellsPerUnit = 2;
/// What covers more cells than this is compared with every collider instead.
constexpr std::int64_t kMostCells = 256;
/// The fewest buckets of a table.
constexpr std::int64_t kLeastBuckets = 16;
/// A grid with a bucket for each cell may have this many times as many buckets as a hash table would.
constexpr std::int64_t kDenseSpread = 4;
/// Cells far out are clamped to this, which leaves the rectangles to decide.
constexpr float kFarthestCell = 1 << 30;

bool Meet(const ColliderProxy& a, const ColliderProxy& b) {
    const Vec2 wayBack = TriggerFinder::Leapt(a) || TriggerFinder::Leapt(b) ? b.Motion() - a.Motion() : Vec2(0);
    return Overlap(a.pieces, b.pieces, wayBack) && !a.collider->Ignores(*b.collider);
}

/// Rounds down without a call into the maths library, which the processor's baseline instructions need for `floor`.
inline int Floor(float value) {
    const int truncated = static_cast<int>(value);
    return truncated - (value < static_cast<float>(truncated));
}

inline int CellAlong(float value) {
    return Floor(std::min(std::max(value * kCellsPerUnit, -kFarthestCell), kFarthestCell));
}

inline glm::ivec2 CellOf(Vec2 point) {
    return {CellAlong(point.x), CellAlong(point.y)};
}

/// The cells of both corners at once, the same as `CellOf` gives for each.
inline std::pair<glm::ivec2, glm::ivec2> CellsOf(const Rect& rect) {
#if defined(__SSE2__)
    const __m128 corners =
        _mm_mul_ps(_mm_setr_ps(rect.min.x, rect.min.y, rect.max.x, rect.max.y), _mm_set1_ps(kCellsPerUnit));
    const __m128 scaled = _mm_min_ps(_mm_max_ps(corners, _mm_set1_ps(-kFarthestCell)), _mm_set1_ps(kFarthestCell));
    const __m128i truncated = _mm_cvttps_epi32(scaled);
    // Where truncating went up, which is below zero, the cell is one further down: the mask is -1 there.
    const __m128i up = _mm_castps_si128(_mm_cmplt_ps(scaled, _mm_cvtepi32_ps(truncated)));
    alignas(16) std::array<std::int32_t, 4> cells{};
    _mm_store_si128(reinterpret_cast<__m128i*>(cells.data()), _mm_add_epi32(truncated, up));
    return {{cells[0], cells[1]}, {cells[2], cells[3]}};
#else
    return {CellOf(rect.min), CellOf(rect.max)};
#endif
}

std::uint64_t Key(glm::ivec2 cell) {
    return std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32 | static_cast<std::uint32_t>(cell.y);
}

std::int64_t CellCount(glm::ivec2 low, glm::ivec2 high) {
    return (std::int64_t{high.x} - low.x + 1) * (std::int64_t{high.y} - low.y + 1);
}

}  // namespace

glm::ivec2 TriggerFinder::Entry::Low() const {
    return CellOf(reach.min);
}

std::pair<glm::ivec2, glm::ivec2> TriggerFinder::Entry::Cells() const {
    return CellsOf(reach);
}

bool TriggerFinder::MatchLayers() {
    bool any = false;
    for (std::uint32_t left = solidLayers_; left != 0; left &= left - 1) metBy_[std::countr_zero(left)] = 0;
    for (std::uint32_t left = triggerLayers_; left != 0; left &= left - 1) {
        const int layer = std::countr_zero(left);
        const std::uint32_t noticed = matrix_.Noticed(layer);
        const Rect& box = triggerBoxes_[layer];
        std::uint32_t solids = 0;
        for (std::uint32_t other = solidLayers_ & noticed; other != 0; other &= other - 1) {
            const int solid = std::countr_zero(other);
            if (!box.Overlaps(solidBoxes_[solid])) continue;
            solids |= 1u << solid;
            metBy_[solid] |= 1u << layer;
        }
        std::uint32_t triggers = 0;
        for (std::uint32_t other = triggerLayers_ & noticed; other != 0; other &= other - 1) {
            const int trigger = std::countr_zero(other);
            if (box.Overlaps(triggerBoxes_[trigger])) triggers |= 1u << trigger;
        }
        solidsMet_[layer] = solids;
        triggersMet_[layer] = triggers;
        any |= (solids | triggers) != 0;
    }
    return any;
}

[[gnu::always_inline]] inline bool TriggerFinder::MayMeet(const Entry& entry) const {
    // The box around a layer holds every reach on it, so a reach that overlaps another overlaps its box.
    const auto reaches = [&entry](std::uint32_t layers, const Boxes& boxes) {
        for (; layers != 0; layers &= layers - 1) {
            if (entry.reach.Overlaps(boxes[std::countr_zero(layers)])) return true;
        }
        return false;
    };
    if (!entry.trigger) return reaches(metBy_[entry.layer], triggerBoxes_);
    return reaches(solidsMet_[entry.layer], solidBoxes_) || reaches(triggersMet_[entry.layer], triggerBoxes_);
}

std::optional<std::uint32_t> TriggerFinder::EnterIfItMayMeet(ColliderProxy& proxy) {
    const int layer = proxy.recipe.layer;
    const bool trigger = proxy.recipe.trigger;
    // Most often the whole layer meets nothing.
    if ((trigger ? solidsMet_[layer] | triggersMet_[layer] : metBy_[layer]) == 0) return std::nullopt;
    const Entry entry{.reach = Reach(proxy),
                      .proxy = &proxy,
                      .noticed = matrix_.Noticed(layer),
                      .layer = static_cast<std::uint8_t>(layer),
                      .trigger = trigger};
    if (!MayMeet(entry)) return std::nullopt;
    entries_.push_back(entry);
    return static_cast<std::uint32_t>(entries_.size() - 1);
}

void TriggerFinder::Enter(const Proxies<ColliderProxy>& colliders) {
    for (const auto& proxy : colliders) {
        if (proxy->pieces.empty() || !proxy->recipe.trigger) continue;
        const std::optional<std::uint32_t> index = EnterIfItMayMeet(*proxy);
        if (!index) continue;
        const auto [low, high] = entries_[*index].Cells();
        const std::int64_t covered = CellCount(low, high);
        if (covered > kMostCells) {
            large_.push_back(*index);
            continue;
        }
        gridTriggers_.push_back(*index);
        triggerSpans_.emplace_back(low, high);
        triggerCells_ += covered;
        triggerLow_ = glm::min(triggerLow_, low);
        triggerHigh_ = glm::max(triggerHigh_, high);
    }
    for (const auto& proxy : colliders) {
        if (proxy->pieces.empty() || proxy->recipe.trigger) continue;
        if (const std::optional<std::uint32_t> index = EnterIfItMayMeet(*proxy)) solids_.push_back(*index);
    }
}

const std::vector<TriggerFinder::Pair>& TriggerFinder::FindOverlaps(const Proxies<ColliderProxy>& colliders) {
    overlaps_.clear();
    filed_.clear();
    filedTriggers_ = 0;
    entries_.clear();
    solids_.clear();
    large_.clear();
    gridTriggers_.clear();
    triggerSpans_.clear();
    triggerCells_ = 0;
    triggerLow_ = glm::ivec2(std::numeric_limits<int>::max());
    triggerHigh_ = glm::ivec2(std::numeric_limits<int>::min());
    // Where no layers meet, as when each liquid keeps to its tank, nothing more is done.
    if (!MatchLayers()) return overlaps_;
    Enter(colliders);
    File();

    // Each trigger against the triggers filed before it under the same cell, and against every solid there; but only
    // where the bucket holds a layer that it notices.
    // The triggers were filed first.
    for (std::uint32_t item = 0; item < filedTriggers_; ++item) {
        const Filed& filed = filed_[item];
        const Entry& entry = entries_[filed.entry];
        // Filing this trigger opened its bucket.
        const Bucket& bucket = buckets_[BucketOf(filed.cell)];
        if ((entry.noticed & bucket.triggerLayers) != 0) {
            for (std::uint32_t other = filed.next; other != kNone; other = filed_[other].next) {
                if (filed_[other].cell == filed.cell) Consider(entry, entries_[filed_[other].entry], filed.cell);
            }
        }
        if ((entry.noticed & bucket.solidLayers) != 0) {
            for (std::uint32_t other = bucket.solidHead; other != kNone; other = filed_[other].next) {
                if (filed_[other].cell == filed.cell) Consider(entry, entries_[filed_[other].entry], filed.cell);
            }
        }
    }
    CompareLarge();
    return overlaps_;
}

void TriggerFinder::File() {
    if (gridTriggers_.empty()) {
        // Nothing is filed, but what is too large for a grid still meets what is large.
        for (const std::uint32_t index : solids_) {
            const auto [low, high] = entries_[index].Cells();
            if (CellCount(low, high) > kMostCells) large_.push_back(index);
        }
        return;
    }

    // Only a trigger looks for pairs, in a cell where it lies, so the grid spans the triggers' cells alone. Where they
    // lie close together, as in a level, each cell has a bucket of its own, and neighbours lie side by side in
    // memory. Otherwise cells share buckets by a hash.
    const std::int64_t area = CellCount(triggerLow_, triggerHigh_);
    const std::int64_t wanted = std::max<std::int64_t>(kLeastBuckets, 2 * triggerCells_);
    dense_ = area <= kDenseSpread * wanted;
    std::size_t size = 0;
    if (dense_) {
        gridLow_ = triggerLow_;
        gridWidth_ = triggerHigh_.x - triggerLow_.x + 1;
        size = static_cast<std::size_t>(area);
    } else {
        const int bits = static_cast<int>(std::bit_width(static_cast<std::uint64_t>(wanted)));
        bucketShift_ = 64 - bits;
        size = std::size_t{1} << bits;
    }
    // The table only grows, so that a pile's ups and downs do not clear it again and again.
    if (size > buckets_.size()) {
        buckets_.assign(size, Bucket{});
        stamp_ = 0;
    }
    if (++stamp_ == 0) {
        buckets_.assign(buckets_.size(), Bucket{});
        stamp_ = 1;
    }

    // Triggers first, so that a solid is filed only under the cells where a trigger notices its layer.
    for (std::size_t i = 0; i < gridTriggers_.size(); ++i) {
        const std::uint32_t index = gridTriggers_[i];
        const Entry& entry = entries_[index];
        const std::uint32_t layer = entry.LayerBit();
        const auto [low, high] = triggerSpans_[i];
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Cell cell = Key({x, y});
                Bucket& bucket = buckets_[BucketOf(cell)];
                if (bucket.stamp != stamp_) bucket = {.stamp = stamp_};
                filed_.push_back({cell, index, bucket.triggerHead});
                bucket.triggerHead = filedTriggers_++;
                bucket.triggerLayers |= layer;
                bucket.noticed |= entry.noticed;
            }
        }
    }
    // One too large for the grid is compared with everything.
    for (const std::uint32_t index : solids_) {
        const Entry& entry = entries_[index];
        const auto [first, last] = entry.Cells();
        if (CellCount(first, last) > kMostCells) {
            large_.push_back(index);
            continue;
        }
        const std::uint32_t layer = entry.LayerBit();
        // No trigger lies in a cell outside the triggers' rectangle.
        const glm::ivec2 low = glm::max(first, triggerLow_);
        const glm::ivec2 high = glm::min(last, triggerHigh_);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Cell cell = Key({x, y});
                Bucket& bucket = buckets_[BucketOf(cell)];
                // A bucket that no trigger opened in this call is empty.
                if (bucket.stamp != stamp_ || (bucket.noticed & layer) == 0) continue;
                const auto item = static_cast<std::uint32_t>(filed_.size());
                filed_.push_back({cell, index, bucket.solidHead});
                bucket.solidHead = item;
                bucket.solidLayers |= layer;
            }
        }
    }
}

void TriggerFinder::CompareLarge() {
    if (large_.empty()) return;
    isLarge_.assign(entries_.size(), false);
    for (const std::uint32_t index : large_) isLarge_[index] = true;
    for (const std::uint32_t index : large_) {
        const Entry& big = entries_[index];
        for (std::uint32_t other = 0; other < entries_.size(); ++other) {
            // A pair of large ones is taken once.
            if (other == index || (isLarge_[other] && other < index)) continue;
            const Entry& entry = entries_[other];
            if (big.Notices(entry) && big.reach.Overlaps(entry.reach)) Note(big, entry);
        }
    }
}

void TriggerFinder::Consider(const Entry& a, const Entry& b, Cell cell) {
    if (!a.Notices(b) || !a.reach.Overlaps(b.reach)) return;
    // Both cover the cell of the lower left corner of their overlap, and of the cells they share only that one.
    // Rounding down to a cell keeps order, so that cell is the larger of their lowest cells.
    if (Key(glm::max(a.Low(), b.Low())) == cell) Note(a, b);
}

void TriggerFinder::Note(const Entry& a, const Entry& b) {
    if (a.proxy->body == b.proxy->body) return;
    const bool aFirst =
        a.reach.min.x < b.reach.min.x || (a.reach.min.x == b.reach.min.x && a.proxy->serial < b.proxy->serial);
    const Entry& first = aFirst ? a : b;
    const Entry& second = aFirst ? b : a;
    if (Meet(*first.proxy, *second.proxy)) overlaps_.emplace_back(first.proxy, second.proxy);
}

}  // namespace vantry
