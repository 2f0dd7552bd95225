#include "engine/physics/trigger_finder.h"

#include <bit>

namespace vantry {
namespace {

constexpr int kTriggerShift = 32;
/// A cell is half a unit across, about twice a drop's trigger, so that a drop lies under one cell to four. A power of
/// two, so that finding a cell rounds nothing.
constexpr float kCellsPerUnit = 2;
/// What covers more cells than this is compared with every collider instead.
constexpr std::int64_t kMostCells = 256;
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

glm::ivec2 CellOf(Vec2 point) {
    return glm::ivec2(glm::clamp(glm::floor(point * kCellsPerUnit), -kFarthestCell, kFarthestCell));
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

void TriggerFinder::ForgetDisabled() {
    std::erase_if(proxies_, [](const ColliderProxy* proxy) { return !proxy->collider; });
}

const std::vector<TriggerFinder::Pair>& TriggerFinder::FindOverlaps() {
    entries_.clear();
    for (ColliderProxy* proxy : proxies_) {
        if (proxy->pieces.empty()) continue;
        const bool trigger = proxy->recipe.trigger;
        const std::uint64_t noticed = matrix_.Noticed(proxy->recipe.layer);
        const Rect reach = Reach(*proxy);
        entries_.push_back({.reach = reach,
                            .is = std::uint64_t{1} << (proxy->recipe.layer + (trigger ? kTriggerShift : 0)),
                            .meets = noticed << kTriggerShift | (trigger ? noticed : 0),
                            .body = proxy->body,
                            .proxy = proxy,
                            .low = CellOf(reach.min),
                            .high = CellOf(reach.max)});
    }
    overlaps_.clear();
    File();

    // Each trigger against the triggers filed before it under the same cell, and against every solid there; but only
    // where the bucket holds a layer that it notices.
    for (const std::uint32_t item : filedTriggers_) {
        const Filed& filed = filed_[item];
        const Entry& entry = entries_[filed.entry];
        const std::size_t bucket = BucketOf(filed.cell);
        if ((entry.meets & triggerLayers_[bucket]) != 0) {
            for (std::uint32_t other = filed.next; other != kNone; other = filed_[other].next) {
                if (filed_[other].cell == filed.cell) Consider(entry, entries_[filed_[other].entry], filed.cell);
            }
        }
        if ((entry.meets & solidLayers_[bucket]) != 0) {
            for (std::uint32_t other = solidHeads_[bucket]; other != kNone; other = filed_[other].next) {
                if (filed_[other].cell == filed.cell) Consider(entry, entries_[filed_[other].entry], filed.cell);
            }
        }
    }
    CompareLarge();
    return overlaps_;
}

void TriggerFinder::File() {
    filed_.clear();
    filedTriggers_.clear();
    large_.clear();
    std::int64_t cells = 0;
    for (const Entry& entry : entries_) {
        if (const std::int64_t covered = CellCount(entry.low, entry.high); covered <= kMostCells) cells += covered;
    }
    const int bits = std::max(4, static_cast<int>(std::bit_width(static_cast<std::uint64_t>(2 * cells))));
    bucketShift_ = 64 - bits;
    const std::size_t buckets = std::size_t{1} << bits;
    triggerHeads_.assign(buckets, kNone);
    solidHeads_.assign(buckets, kNone);
    triggerLayers_.assign(buckets, 0);
    solidLayers_.assign(buckets, 0);

    for (std::uint32_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        if (CellCount(entry.low, entry.high) > kMostCells) {
            large_.push_back(index);
            continue;
        }
        const bool trigger = IsTrigger(entry.is);
        std::vector<std::uint32_t>& heads = trigger ? triggerHeads_ : solidHeads_;
        std::vector<std::uint64_t>& layers = trigger ? triggerLayers_ : solidLayers_;
        for (int y = entry.low.y; y <= entry.high.y; ++y) {
            for (int x = entry.low.x; x <= entry.high.x; ++x) {
                const Cell cell = Key({x, y});
                const std::size_t bucket = BucketOf(cell);
                const auto item = static_cast<std::uint32_t>(filed_.size());
                filed_.push_back({cell, index, heads[bucket]});
                heads[bucket] = item;
                layers[bucket] |= entry.is;
                if (trigger) filedTriggers_.push_back(item);
            }
        }
    }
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
    if (Key(CellOf(glm::max(a.reach.min, b.reach.min))) == cell) Note(a, b);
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
