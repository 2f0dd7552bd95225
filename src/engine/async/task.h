#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/async/wait.h"
#include "engine/core/subscription.h"

namespace vantry {

namespace detail {

/// How a piece of work ended: with a value or with an exception.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;

    void return_value(T result) { value.emplace(std::move(result)); }
    T Get() const {
        if (error) std::rethrow_exception(error);
        return *value;
    }
};

template <>
struct Outcome<void> {
    std::exception_ptr error;

    void return_void() {}
    void Get() const {
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace detail

/// A coroutine that gives a `T`. It does nothing until it is awaited by another task or started: with
/// `Component::StartRoutine`, `Spawn` or `Launch`. An exception that leaves it reaches whoever awaits it.
///
/// A task outlives the call that made it, so it takes its arguments by value and is never a lambda with captures.
/// g++ 12 miscompiles a lambda that is written inside a `co_await` expression and captures a string, vector or the like
/// by value: capture by reference there, which is safe, since the task's variables live as long as it does.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Outcome<T> {
        std::coroutine_handle<> awaiter = std::noop_coroutine();

        struct ResumeAwaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> task) const noexcept {
                return task.promise().awaiter;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) noexcept {
        handle_.promise().awaiter = awaiter;
        return handle_;
    }
    T await_resume() const { return handle_.promise().Get(); }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// A task without a result.
using Routine = Task<void>;

/// Runs `routine` to its first wait, and from then on until it ends, `owner` is destroyed or the subscription is
/// disposed. The subscription counts as disposed once the routine has ended. Deactivating the owner does not end it.
Subscription Spawn(Entity& owner, Routine routine);

/// The same with no owner, for work that outlasts scenes. Such a routine is never a member of a component.
Subscription Spawn(Routine routine);

/// Calls `action` once after that much scaled game time, unless `owner` is destroyed or the subscription disposed.
Subscription After(Entity& owner, float seconds, Action action);

/// A routine that waits once and then calls `action`, if there is one.
Routine WaitThen(Wait wait, Action action);

}  // namespace vantry
