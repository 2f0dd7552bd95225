/*
 * Shrinks its object to zero on enabling and tweens it back to its former scale.
 */
#include "meta/effects/zoomer.h"

#include "tween/tweens.h"

namespace vantry {

void Zoomer::Describe(Fields& fields) {
    fields("time", time);
    fields("delay", delay);
}

void Zoomer::OnEnable() {
    Tweens::Stop(*this);
    cachedScale_ = Object().LocalScale();
    Object().SetLocalScale(Vec2(0));
    Tweens::Scale(Object(), cachedScale_, time).Delayed(delay).Tagged(*this);
}

void Zoomer::OnDisable() {
    // A tween stopped midway leaves a partial scale, which the next OnEnable would otherwise
    // cache.
    if (Tweens::Stop(*this) > 0) Object().SetLocalScale(cachedScale_);
}

}  // namespace vantry
