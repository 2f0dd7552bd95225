#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/async/task.h"

namespace vantry {

/// The result of work that is already under way. Copies share it, and any number of tasks may `co_await` it; they go
/// on in the update phase once it is there.
template <class T = void>
class Future {
public:
    /// A result that is yet to come. Whoever does the work calls `Complete` or `Fail` once, from any thread.
    Future() : state_(std::make_shared<State>()) {}

    template <class... Value>
    void Complete(Value&&... value) const {
        if constexpr (!std::is_void_v<T>) state_->value.emplace(std::forward<Value>(value)...);
        state_->done = true;
    }
    void Fail(std::exception_ptr error) const {
        state_->error = std::move(error);
        state_->done = true;
    }

    bool IsDone() const { return state_->done; }
    bool HasFailed() const { return IsDone() && state_->error; }

    /// The value, or the work's exception. Forbidden until `IsDone`.
    T Get() const { return state_->Get(); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> task) const {
        Until([state = state_] { return state->done.load(); }).await_suspend(task);
    }
    T await_resume() const { return Get(); }

private:
    struct State : detail::Outcome<T> {
        std::atomic<bool> done = false;
    };
    std::shared_ptr<State> state_;
};

namespace detail {

template <class T>
Routine Fulfil(Task<T> task, Future<T> future) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            future.Complete();
        } else {
            T value = co_await task;
            future.Complete(std::move(value));
        }
    } catch (...) {
        future.Fail(std::current_exception());
    }
}

void Enqueue(Action job);

}  // namespace detail

/// Starts `task` now, with no owner, so that it runs beside its caller. An exception is kept for whoever awaits.
template <class T>
Future<T> Launch(Task<T> task) {
    Future<T> future;
    Spawn(detail::Fulfil(std::move(task), future));
    return future;
}

/// Runs `work` on the worker pool. It must not touch scene objects or services; `PostToMainThread` is its way back.
template <class Work, class T = std::invoke_result_t<Work>>
Future<T> RunOnWorker(Work work) {
    Future<T> future;
    detail::Enqueue([future, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                future.Complete();
            } else {
                future.Complete(work());
            }
        } catch (...) {
            future.Fail(std::current_exception());
        }
    });
    return future;
}

/// From any thread: runs `action` on the main thread at the start of the next frame.
void PostToMainThread(Action action);

}  // namespace vantry
