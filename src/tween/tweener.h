#pragma once

#include <vector>

#include "engine/core/errors.h"
#include "tween/easing.h"
#include "tween/joins.h"
#include "tween/player.h"
#include "tween/value_kinds.h"

/// Plays of numbers, vectors and colours.
///
///     SubscribeToLocalScale(Tweener::Play(from, to, Easing::OutBack(0.2f)), object).AddTo(object);
namespace vantry::Kestrune::Glidework::Tweener {

/// A value whose kind another argument has settled.
template <class V>
using Same = std::type_identity_t<V>;

/// Maps each normalized position of `self` onto the line from `from` to `to`, unclamped.
template <ValueKind V>
Observable<V> Lerp(const Observable<float>& self, V from, Same<V> to) {
    return self.Map([from, to](float position) { return LerpUnclamped(from, to, position); });
}

/// Plays straight from `from` to `to`.
template <ValueKind V>
Observable<V> Play(V from, Same<V> to, Motion tween, Clock scheduler = DefaultScheduler()) {
    return Lerp(PlayInternal(std::move(tween), Distance(from, to), std::move(scheduler)), from, to);
}

/// Plays along a polyline; an overshoot extends its first or last segment.
/// With fewer than two points, subscribing raises `ArgumentOutOfRangeError`.
template <ValueKind V>
Observable<V> Play(std::vector<V> path, Motion tween, Clock scheduler = DefaultScheduler()) {
    std::vector<float> reach = {0};  // the length of the path up to each point
    for (std::size_t i = 1; i < path.size(); ++i) reach.push_back(reach.back() + Distance(path[i - 1], path[i]));

    return PlayInternal(std::move(tween), reach.back(), std::move(scheduler)).Map([path, reach](float position) {
        if (path.size() < 2) throw ArgumentOutOfRangeError("path");
        const float travelled = reach.back() * position;
        std::size_t i = 0;
        while (i + 2 < path.size() && reach[i + 1] <= travelled) ++i;
        const float length = reach[i + 1] - reach[i];
        return length > 0 ? LerpUnclamped(path[i], path[i + 1], (travelled - reach[i]) / length) : path[i];
    });
}

/// Plays from `from` along the points of `path`.
template <ValueKind V>
Observable<V> Play(V from, std::vector<V> path, Motion tween, Clock scheduler = DefaultScheduler()) {
    path.insert(path.begin(), from);
    return Play(std::move(path), std::move(tween), std::move(scheduler));
}

/// Plays by an offset.
template <ValueKind V>
Observable<V> PlayRelative(V from, Same<V> relative, Motion tween, Clock scheduler = DefaultScheduler()) {
    return Play(from, from + relative, std::move(tween), std::move(scheduler));
}

/// `inTween` up to `inEnd`, then straight on to `to` at the speed it reached.
template <ValueKind V>
Observable<V> PlayIn(V from, Same<V> inEnd, Same<V> to, Motion inTween, Clock scheduler = DefaultScheduler()) {
    const Motion joined = Joins::In(inTween, Distance(from, inEnd), Distance(inEnd, to));
    return Play(std::vector<V>{from, inEnd, to}, joined, std::move(scheduler));
}

/// Straight to `outStart` at the speed with which `outTween` begins, then `outTween` up to `to`.
template <ValueKind V>
Observable<V> PlayOut(V from, Same<V> outStart, Same<V> to, Motion outTween, Clock scheduler = DefaultScheduler()) {
    const Motion joined = Joins::Out(Distance(from, outStart), outTween, Distance(outStart, to));
    return Play(std::vector<V>{from, outStart, to}, joined, std::move(scheduler));
}

/// `inTween` up to `inEnd`, a middle that joins the two speeds, then `outTween` from `outStart` to `to`.
template <ValueKind V>
Observable<V> PlayInOut(V from, Same<V> inEnd, Same<V> outStart, Same<V> to, Motion inTween, Motion outTween,
                        Clock scheduler = DefaultScheduler()) {
    const Motion joined =
        Joins::InOut(inTween, Distance(from, inEnd), Distance(inEnd, outStart), outTween, Distance(outStart, to));
    return Play(std::vector<V>{from, inEnd, outStart, to}, joined, std::move(scheduler));
}

/// `self`, then a play from `from` to `to`.
template <ValueKind V>
Observable<V> Play(const Observable<V>& self, Same<V> from, Same<V> to, Motion tween,
                   Clock scheduler = DefaultScheduler()) {
    return self.Concat(Play(from, to, std::move(tween), std::move(scheduler)));
}

/// `self`, then a play from `from` along `path`.
template <ValueKind V>
Observable<V> Play(const Observable<V>& self, Same<V> from, std::vector<V> path, Motion tween,
                   Clock scheduler = DefaultScheduler()) {
    return self.Concat(Play(from, std::move(path), std::move(tween), std::move(scheduler)));
}

/// `self`, then a play from its last value to `to`.
template <ValueKind V>
Observable<V> Play(const Observable<V>& self, Same<V> to, Motion tween, Clock scheduler = DefaultScheduler()) {
    return Streams::ContinueFromLast(self, [=](const V& last) { return Play(last, to, tween, scheduler); });
}

/// Each value of `self` starts a play from there along `path`, which replaces the one running.
template <ValueKind V>
Observable<V> Play(const Observable<V>& self, std::vector<V> path, Motion tween, Clock scheduler = DefaultScheduler()) {
    return Streams::SwitchMap(self, [=](const V& from) { return Play(from, path, tween, scheduler).StartWith(from); });
}

/// `self`, then a play from `from` by an offset.
template <ValueKind V>
Observable<V> PlayRelative(const Observable<V>& self, Same<V> from, Same<V> relative, Motion tween,
                           Clock scheduler = DefaultScheduler()) {
    return self.Concat(PlayRelative(from, relative, std::move(tween), std::move(scheduler)));
}

/// `self`, then a play from its last value by an offset.
template <ValueKind V>
Observable<V> PlayRelative(const Observable<V>& self, Same<V> relative, Motion tween,
                           Clock scheduler = DefaultScheduler()) {
    return Streams::ContinueFromLast(self,
                                     [=](const V& last) { return PlayRelative(last, relative, tween, scheduler); });
}

}  // namespace vantry::Kestrune::Glidework::Tweener
