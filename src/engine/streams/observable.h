#pragma once

#include <optional>
#include <type_traits>

#include "engine/streams/observer.h"

namespace vantry {

/// A cold stream of T: building one does nothing, and every subscription runs on its own.
/// Copies are cheap. Main thread only. Operators over several streams or over time are in operators.h.
///
///     Streams::After(0.5f).Subscribe([this] { PlayIdle(); }).AddTo(*this);
template <class T>
class Observable {
public:
    using ValueType = T;

    /// `source` is called once for each subscription and feeds its observer, at once or later.
    explicit Observable(std::function<void(const Observer<T>&)> source)
        : source_(std::make_shared<const Source>(std::move(source))) {}

    /// Calls `onNext` with each value (or without, if it takes no argument); nothing is called after disposal.
    /// Without `onError`, an error is thrown from the call that delivers it.
    template <class OnNext>
    requires std::is_invocable_v<OnNext&, const T&> || std::is_invocable_v<OnNext&> Subscription
    Subscribe(OnNext onNext, ErrorHandler onError = {}, CompletionHandler onCompleted = {})
    const {
        if constexpr (std::is_invocable_v<OnNext&, const T&>) {
            return Feed(Observer<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
        } else {
            return Subscribe([onNext](const T&) mutable { onNext(); }, std::move(onError), std::move(onCompleted));
        }
    }

    /// Forwards everything the source sends to a subject or other observer, even what it sends after disposal.
    template <ObserverOf<T> Receiver>
    Subscription Subscribe(Receiver receiver) const {
        const Observer<T> observer([receiver](const T& value) mutable { receiver.OnNext(value); },
                                   [receiver](std::exception_ptr error) mutable { receiver.OnError(error); },
                                   [receiver]() mutable { receiver.OnCompleted(); });
        observer.ListenAfterDisposal();
        return Feed(observer);
    }

    /// For operators: runs the source straight into `observer`.
    Subscription Feed(const Observer<T>& observer) const {
        const auto source = source_;
        try {
            (*source)(observer);
        } catch (...) {
            observer.Handle().Dispose();  // the caller never gets the handle
            throw;
        }
        return observer.Handle();
    }

    /// For operators: subscribes on behalf of `out`, which owns the subscription and gets any error.
    /// It gets the completion too, unless `onCompleted` is given.
    template <class U>
    Subscription Relay(const Observer<U>& out, std::function<void(const T&)> onNext,
                       CompletionHandler onCompleted = {}) const {
        if (!onCompleted) onCompleted = [out] { out.OnCompleted(); };
        const Observer<T> in(
            std::move(onNext), [out](std::exception_ptr error) { out.OnError(error); }, std::move(onCompleted));
        out.Own(in.Handle());
        return in.IsDisposed() ? in.Handle() : Feed(in);
    }

    /// For operators: a stream of U in which `step(value, out)` decides what each value becomes.
    /// Every subscription works on its own copy of `step`, which may therefore keep state.
    template <class U, class Step>
    Observable<U> Transform(Step step) const {
        return Observable<U>([self = *this, step](const Observer<U>& out) {
            self.Relay(out, [step = step, out](const T& value) mutable { step(value, out); });
        });
    }

    template <class Convert, class U = std::decay_t<std::invoke_result_t<Convert&, const T&>>>
    Observable<U> Map(Convert convert) const {
        return Transform<U>([convert](const T& value, const Observer<U>& out) { out.OnNext(convert(value)); });
    }

    /// Replaces every value by `constant`.
    template <class U>
    Observable<U> MapTo(U constant) const {
        return Map([constant](const T&) { return constant; });
    }

    Observable Filter(std::function<bool(const T&)> accepts) const {
        return Transform<T>([accepts](const T& value, const Observer<T>& out) {
            if (accepts(value)) out.OnNext(value);
        });
    }

    /// Drops each value that equals the one before it.
    Observable DropRepeats() const {
        return Transform<T>([last = std::optional<T>()](const T& value, const Observer<T>& out) mutable {
            if (last && *last == value) return;
            last = value;
            out.OnNext(value);
        });
    }

    /// The first value, then completion.
    Observable First() const {
        return Transform<T>([taken = false](const T& value, const Observer<T>& out) mutable {
            if (std::exchange(taken, true)) return;
            out.OnNext(value);
            out.OnCompleted();
        });
    }

    /// The running result of `combine(sofar, value)`; the first value passes unchanged.
    Observable Scan(std::function<T(const T&, const T&)> combine) const {
        return Transform<T>([combine, sofar = std::optional<T>()](const T& value, const Observer<T>& out) mutable {
            sofar = sofar ? combine(*sofar, value) : value;
            out.OnNext(*sofar);
        });
    }

    /// Shows each notification to a handler (any may be empty) before passing it on.
    Observable Tap(std::function<void(const T&)> onNext, ErrorHandler onError = {},
                   CompletionHandler onCompleted = {}) const {
        return Observable([=, self = *this](const Observer<T>& out) {
            const Observer<T> in(
                [onNext, out](const T& value) {
                    if (onNext) onNext(value);
                    out.OnNext(value);
                },
                [onError, out](std::exception_ptr error) {
                    if (onError) onError(error);
                    out.OnError(error);
                },
                [onCompleted, out] {
                    if (onCompleted) onCompleted();
                    out.OnCompleted();
                });
            out.Own(in.Handle());
            self.Feed(in);
        });
    }

    /// Runs `step` when the stream completes; disposal is not completion.
    Observable TapCompleted(CompletionHandler step) const { return Tap({}, {}, std::move(step)); }

    /// This stream, and once it has completed, `next`.
    Observable Concat(Observable next) const {
        return Observable([self = *this, next](const Observer<T>& out) {
            self.Relay(
                out, [out](const T& value) { out.OnNext(value); }, [next, out] { next.Feed(out); });
        });
    }

    Observable StartWith(T first) const {
        return Observable([self = *this, first](const Observer<T>& out) {
            out.OnNext(first);
            if (!out.IsDisposed()) self.Feed(out);
        });
    }

    /// True when both are copies of one stream.
    bool IsSameAs(const Observable& other) const { return source_ == other.source_; }

private:
    using Source = std::function<void(const Observer<T>&)>;

    std::shared_ptr<const Source> source_;
};

}  // namespace vantry
