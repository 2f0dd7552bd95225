#include "engine/physics/trigger_sweep.h"

namespace vantry {
namespace {

constexpr int kTriggerShift = 32;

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

}  // namespace

void TriggerSweep::ForgetDisabled() {
    std::erase_if(order_, [](const Ranked& ranked) { return !ranked.proxy->collider; });
}

// An insertion sort, because a step changes the order very little.
void TriggerSweep::Sort() {
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const Ranked moving{Reach(*order_[i].proxy).min.x, order_[i].proxy};
        std::size_t place = i;
        for (; place > 0 && order_[place - 1].left > moving.left; --place) order_[place] = order_[place - 1];
        order_[place] = moving;
    }
}

const std::vector<TriggerSweep::Pair>& TriggerSweep::FindOverlaps() {
    Sort();
    entries_.clear();
    for (const auto [left, proxy] : order_) {
        if (proxy->pieces.empty()) continue;
        const bool trigger = proxy->recipe.trigger;
        const std::uint64_t noticed = matrix_.Noticed(proxy->recipe.layer);
        entries_.push_back({.reach = Reach(*proxy),
                            .is = std::uint64_t{1} << (proxy->recipe.layer + (trigger ? kTriggerShift : 0)),
                            .meets = noticed << kTriggerShift | (trigger ? noticed : 0),
                            .body = proxy->body,
                            .proxy = proxy});
    }

    overlaps_.clear();
    candidates_.resize(entries_.size());
    for (auto a = entries_.begin(); a != entries_.end(); ++a) {
        // Most neighbours along x are turned down, in no pattern that a branch could predict; so there is none.
        std::size_t count = 0;
        for (auto b = a + 1; b != entries_.end() && b->reach.min.x <= a->reach.max.x; ++b) {
            candidates_[count] = &*b;
            count +=
                (b->reach.min.y <= a->reach.max.y) & (a->reach.min.y <= b->reach.max.y) & ((a->meets & b->is) != 0);
        }
        for (const Entry* b : std::span(candidates_).first(count)) {
            if (a->body != b->body && Meet(*a->proxy, *b->proxy)) overlaps_.emplace_back(a->proxy, b->proxy);
        }
    }
    return overlaps_;
}

}  // namespace vantry
