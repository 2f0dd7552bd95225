#pragma once

#include "engine/streams/subject.h"

namespace vantry::Fluxtide {

/// The phase of a notification. The numbers are not in order of time.
enum class Tense { Do = 0, Will = 1, Did = 2 };

/// A value with its phase.
template <class T>
struct Tensed {
    T value;
    Tense tense;

    bool operator==(const Tensed&) const = default;
};

/// What a phase-tagged stream of T carries: bare phases for `void`, tagged values otherwise.
template <class T>
using TenseNotification = std::conditional_t<std::is_void_v<T>, Tense, Tensed<T>>;

/// A receiver of a phase-tagged stream: an observer or a subject.
template <class Receiver, class T = void>
concept ITenseObserver = ObserverOf<std::remove_cvref_t<Receiver>, TenseNotification<T>>;

/// A phase-tagged stream.
template <class T = void>
using ITenseObservable = Observable<TenseNotification<T>>;

/// A phase-tagged stream fed by hand, and so both of the above.
template <class T = void>
using ITenseSubject = Subject<TenseNotification<T>>;

/// One subject for all three phases; each listener picks its own. `TenseSubject<>` carries bare phases.
template <class T = void>
using TenseSubject = ITenseSubject<T>;

/// Sending: `Do(subject, 0.5f)`, or `Do(subject)` for a bare phase.
inline namespace TenseObserverExtensions {

void On(ITenseObserver auto&& observer, Tense tense) {
    observer.OnNext(tense);
}

template <template <class> class Receiver, class T>
requires ITenseObserver<Receiver<Tensed<T>>, T>
void On(const Receiver<Tensed<T>>& observer, std::type_identity_t<T> value, Tense tense) {
    observer.OnNext({std::move(value), tense});
}

void Will(auto&& observer, const auto&... value) {
    On(observer, value..., Tense::Will);
}
void Do(auto&& observer, const auto&... value) {
    On(observer, value..., Tense::Do);
}
void Did(auto&& observer, const auto&... value) {
    On(observer, value..., Tense::Did);
}

}  // namespace TenseObserverExtensions

/// Listening: the values of one phase.
inline namespace TenseObservableExtensions {

// `ITenseObservable<T>`, spelt out so that T can be deduced.
template <class T>
Observable<T> When(const Observable<Tensed<T>>& stream, Tense tense) {
    return stream.template Transform<T>([tense](const Tensed<T>& tagged, const Observer<T>& out) {
        if (tagged.tense == tense) out.OnNext(tagged.value);
    });
}

inline Observable<UnitValue> When(const ITenseObservable<>& stream, Tense tense) {
    return stream.Filter([tense](Tense sent) { return sent == tense; }).MapTo(UnitValue{});
}

auto WhenWill(const auto& stream) {
    return When(stream, Tense::Will);
}
auto WhenDo(const auto& stream) {
    return When(stream, Tense::Do);
}
auto WhenDid(const auto& stream) {
    return When(stream, Tense::Did);
}

}  // namespace TenseObservableExtensions

}  // namespace vantry::Fluxtide
