#pragma once

#include <algorithm>
#include <vector>

#include "engine/streams/operators.h"
#include "foundation/reactive/cached_observable.h"

/// The library's additions to the stream operators.
namespace vantry::Fluxtide::ObservableEx {

template <class T>
CacheObservable<T> Cache(const Observable<T>& source) {
    return CacheObservable<T>(source);
}

template <class T>
CacheAllObservable<T> CacheAll(const Observable<T>& source) {
    return CacheAllObservable<T>(source);
}

/// Each value in order and then completion, all during the subscription.
template <class T>
Observable<T> Returns(std::vector<T> values) {
    return Observable<T>([values = std::move(values)](const Observer<T>& out) {
        for (const T& value : values) out.OnNext(value);
        out.OnCompleted();
    });
}

/// True for a value that is its type's default, or else whose selected value is.
template <class T, class Selector>
bool HoldsDefault(const T& value, const Selector& selector) {
    return value == T() || selector(value) == std::decay_t<decltype(selector(value))>();
}

template <class T, class Selector = std::identity>
Observable<T> IsDefault(const Observable<T>& source, Selector selector = {}) {
    return source.Filter([selector](const T& value) { return HoldsDefault(value, selector); });
}

template <class T, class Selector = std::identity>
Observable<T> IsNotDefault(const Observable<T>& source, Selector selector = {}) {
    return source.Filter([selector](const T& value) { return !HoldsDefault(value, selector); });
}

/// Each value's fraction of the way from `min` to `max`, within [0, 1]; an empty range gives 0.
inline Observable<float> Range(const Observable<float>& source, float min, float max) {
    return source.Map([min, max](float x) { return max == min ? 0.f : std::clamp((x - min) / (max - min), 0.f, 1.f); });
}

/// The source played `repeatCount` times, or for ever.
template <class T>
Observable<T> Loop(const Observable<T>& source, std::optional<int> repeatCount = std::nullopt) {
    return Streams::Repeat(source, repeatCount);
}

/// Builds the routine of one subscription. Disposal only marks `token`: the routine must look at it and finish.
template <class T>
using RoutineFactory = std::function<FrameStep(Observer<T> observer, Subscription token)>;

/// Delivers `initialValue` and builds the routine. A step that throws disposes the subscription. What the routine
/// sends after the subscriber has disposed (a cancelled play's completion) still reaches the subscriber, until the
/// routine ends the stream.
template <class T>
FrameStep BeginRoutine(const RoutineFactory<T>& coroutine, const T& initialValue, const Observer<T>& out) {
    out.ListenAfterDisposal();
    out.OnNext(initialValue);
    return [step = coroutine(out, out.Handle()), token = out.Handle()]() mutable {
        try {
            return step();
        } catch (...) {
            token.Dispose();
            throw;
        }
    };
}

}  // namespace vantry::Fluxtide::ObservableEx

namespace vantry::Fluxtide {

/// The per-frame source: `initialValue` during the subscription, then whatever the routine sends, stepped once in
/// each pass of `frameCountType`.
template <class T>
class FromMicroCoroutineWithInitialValueObservable : public Observable<T> {
public:
    FromMicroCoroutineWithInitialValueObservable(ObservableEx::RoutineFactory<T> coroutine, T initialValue,
                                                 FramePass frameCountType)
        : Observable<T>([=](const Observer<T>& out) {
              RunEachFrame(frameCountType, ObservableEx::BeginRoutine(coroutine, initialValue, out));
          }) {}
};

/// As the per-frame source, but the routine takes its first step during the subscription and its second in the next
/// frame, as an engine routine does.
template <class T>
class FromCoroutineWithInitialValueObservable : public Observable<T> {
public:
    FromCoroutineWithInitialValueObservable(ObservableEx::RoutineFactory<T> coroutine, T initialValue)
        : Observable<T>(
              [=](const Observer<T>& out) { StartNow(ObservableEx::BeginRoutine(coroutine, initialValue, out)); }) {}
};

}  // namespace vantry::Fluxtide

namespace vantry::Fluxtide::ObservableEx {

template <class T>
FromMicroCoroutineWithInitialValueObservable<T> FromMicroCoroutineWithInitialValue(
    std::type_identity_t<RoutineFactory<T>> coroutine, T initialValue, FramePass frameCountType = FramePass::Update) {
    return {std::move(coroutine), std::move(initialValue), frameCountType};
}

template <class T>
FromCoroutineWithInitialValueObservable<T> FromCoroutineWithInitialValue(
    std::type_identity_t<RoutineFactory<T>> coroutine, T initialValue) {
    return {std::move(coroutine), std::move(initialValue)};
}

}  // namespace vantry::Fluxtide::ObservableEx
