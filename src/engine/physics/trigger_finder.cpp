#include "engine/physics/trigger_finder.h"

#include <bit>
#include <limits>

namespace vantry {
namespace {

constexpr int kTriggerShift = 32;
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

/// Whether the collider left a gap between where it was and where it is, in which something could be missed.
bool Leapt(const ColliderProxy& proxy) {
    const Vec2 motion = proxy.Motion();
    const float width = 2 * proxy.innerRadius;
    return glm::dot(motion, motion) > width * width;
}

Rect Reach(const ColliderProxy& proxy) {
    return Leapt(proxy) ? Swept(proxy.bounds, -proxy.Motion()) : proxy.bounds;
}

bool Meet(const ColliderProxy& a, const ColliderProxy& b) {
    const Vec2 wayBack = Leapt(a) || Leapt(b) ? b.Motion() - a.Motion() : Vec2(0);
    return Overlap(a.pieces, b.pieces, wayBack) && !a.collider->Ignores(*b.collider);
}

/// Rounds down without a call into the maths library, which the processor's baseline instructions need for `floor`.
int Floor(float value) {
    const int truncated = static_cast<int>(value);
    return truncated - (value < static_cast<float>(truncated));
}

glm::ivec2 CellOf(Vec2 point) {
    const Vec2 scaled = glm::clamp(point * kCellsPerUnit, -kFarthestCell, kFarthestCell);
    return {Floor(scaled.x), Floor(scaled.y)};
}

std::uint64_t Key(glm::ivec2 cell) {
    return std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32 | static_cast<std::uint32_t>(cell.y);
}

std::int64_t CellCount(glm::ivec2 low, glm::ivec2 high) {
    return (std::int64_t{high.x} - low.x + 1) * (std::int64_t{high.y} - low.y + 1);
}

bool IsTrigger(std::uint64_t is) {
    return (is >> kTriggerShift) != 0;
}

}  // namespace

void TriggerFinder::Add(ColliderProxy& proxy) {
    if (proxy.pieces.empty()) return;
    const bool trigger = proxy.recipe.trigger;
    const std::uint64_t noticed = matrix_.Noticed(proxy.recipe.layer);
    if (trigger) noticedSolids_ |= noticed;
    const Rect reach = Reach(proxy);
    entries_.push_back({.reach = reach,
                        .is = std::uint64_t{1} << (proxy.recipe.layer + (trigger ? kTriggerShift : 0)),
                        .meets = noticed << kTriggerShift | (trigger ? noticed : 0),
                        .body = proxy.body,
                        .proxy = &proxy,
                        .low = CellOf(reach.min),
                        .high = CellOf(reach.max)});
}

const std::vector<TriggerFinder::Pair>& TriggerFinder::FindOverlaps() {
    overlaps_.clear();
    File();

    // Each trigger against the triggers filed before it under the same cell, and against every solid there; but only
    // where the bucket holds a layer that it notices.
    for (const std::uint32_t item : filedTriggers_) {
        const Filed& filed = filed_[item];
        const Entry& entry = entries_[filed.entry];
        // Filing this trigger opened its bucket.
        const Bucket& bucket = buckets_[BucketOf(filed.cell)];
        if ((entry.meets >> kTriggerShift & bucket.triggerLayers) != 0) {
            for (std::uint32_t other = filed.next; other != kNone; other = filed_[other].next) {
                if (filed_[other].cell == filed.cell) Consider(entry, entries_[filed_[other].entry], filed.cell);
            }
        }
        if ((static_cast<std::uint32_t>(entry.meets) & bucket.solidLayers) != 0) {
            for (std::uint32_t other = bucket.solidHead; other != kNone; other = filed_[other].next) {
                if (filed_[other].cell == filed.cell) Consider(entry, entries_[filed_[other].entry], filed.cell);
            }
        }
    }
    CompareLarge();
    return overlaps_;
}

TriggerFinder::Bucket& TriggerFinder::Open(std::size_t index) {
    Bucket& bucket = buckets_[index];
    if (bucket.stamp != stamp_) bucket = {.stamp = stamp_};
    return bucket;
}

void TriggerFinder::File() {
    filed_.clear();
    filedTriggers_.clear();
    large_.clear();
    std::int64_t cells = 0;
    glm::ivec2 low(std::numeric_limits<int>::max());
    glm::ivec2 high(std::numeric_limits<int>::min());
    for (std::uint32_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        if (!IsFiled(entry)) continue;
        const std::int64_t covered = CellCount(entry.low, entry.high);
        if (covered > kMostCells) {
            large_.push_back(index);
            continue;
        }
        cells += covered;
        low = glm::min(low, entry.low);
        high = glm::max(high, entry.high);
    }
    // Where what is filed lies close together, as in a level, each cell has a bucket of its own, and neighbours lie
    // side by side in memory. Otherwise cells share buckets by a hash.
    // With nothing filed, `low` and `high` still hold their sentinels and span no grid.
    const std::int64_t area = cells == 0 ? 0 : CellCount(low, high);
    const std::int64_t wanted = std::max<std::int64_t>(kLeastBuckets, 2 * cells);
    dense_ = cells > 0 && area <= kDenseSpread * wanted;
    std::size_t size = 0;
    if (dense_) {
        gridLow_ = low;
        gridWidth_ = high.x - low.x + 1;
        size = static_cast<std::size_t>(std::max<std::int64_t>(area, 1));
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

    // Triggers first, so that a solid is filed only under the cells where a trigger notices its layer: only a trigger
    // looks for pairs, and it does so in the one cell where it and the other both lie.
    for (const bool triggers : {true, false}) {
        for (std::uint32_t index = 0; index < entries_.size(); ++index) {
            const Entry& entry = entries_[index];
            if (IsTrigger(entry.is) != triggers || !IsFiled(entry) || CellCount(entry.low, entry.high) > kMostCells)
                continue;
            for (int y = entry.low.y; y <= entry.high.y; ++y) {
                for (int x = entry.low.x; x <= entry.high.x; ++x) {
                    const Cell cell = Key({x, y});
                    if (triggers) {
                        FileTrigger(index, cell);
                    } else {
                        FileSolid(index, cell);
                    }
                }
            }
        }
    }
}

void TriggerFinder::FileTrigger(std::uint32_t index, Cell cell) {
    const Entry& entry = entries_[index];
    Bucket& bucket = Open(BucketOf(cell));
    const auto item = static_cast<std::uint32_t>(filed_.size());
    filed_.push_back({cell, index, bucket.triggerHead});
    bucket.triggerHead = item;
    bucket.triggerLayers |= static_cast<std::uint32_t>(entry.is >> kTriggerShift);
    bucket.noticed |= static_cast<std::uint32_t>(entry.meets);
    filedTriggers_.push_back(item);
}

void TriggerFinder::FileSolid(std::uint32_t index, Cell cell) {
    const Entry& entry = entries_[index];
    Bucket& bucket = buckets_[BucketOf(cell)];
    // A bucket that no trigger opened in this call is empty.
    if (bucket.stamp != stamp_ || (bucket.noticed & entry.is) == 0) return;
    const auto item = static_cast<std::uint32_t>(filed_.size());
    filed_.push_back({cell, index, bucket.solidHead});
    bucket.solidHead = item;
    bucket.solidLayers |= static_cast<std::uint32_t>(entry.is);
}

void TriggerFinder::CompareLarge() {
    isLarge_.assign(entries_.size(), false);
    for (const std::uint32_t index : large_) isLarge_[index] = true;
    for (const std::uint32_t index : large_) {
        const Entry& big = entries_[index];
        for (std::uint32_t other = 0; other < entries_.size(); ++other) {
            // A pair of large ones is taken once.
            if (other == index || (isLarge_[other] && other < index)) continue;
            const Entry& entry = entries_[other];
            if ((big.meets & entry.is) != 0 && big.reach.Overlaps(entry.reach)) Note(big, entry);
        }
    }
}

void TriggerFinder::Consider(const Entry& a, const Entry& b, Cell cell) {
    if ((a.meets & b.is) == 0 || !a.reach.Overlaps(b.reach)) return;
    // Both cover the cell of the lower left corner of their overlap, and of the cells they share only that one.
    // Rounding down to a cell keeps order, so that cell is the larger of their lowest cells.
    if (Key(glm::max(a.low, b.low)) == cell) Note(a, b);
}

void TriggerFinder::Note(const Entry& a, const Entry& b) {
    if (a.body == b.body) return;
    const bool aFirst =
        a.reach.min.x < b.reach.min.x || (a.reach.min.x == b.reach.min.x && a.proxy->serial < b.proxy->serial);
    const Entry& first = aFirst ? a : b;
    const Entry& second = aFirst ? b : a;
    if (Meet(*first.proxy, *second.proxy)) overlaps_.emplace_back(first.proxy, second.proxy);
}

}  // namespace vantry
