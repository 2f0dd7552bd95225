#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>

namespace vantry {

/// Thrown into a task whose wait was cancelled. A task that lets it out ends quietly.
class CancelledError : public std::runtime_error {
public:
    CancelledError() : std::runtime_error("The operation was cancelled.") {}
};

/// Tells running work whether it is still wanted. The default token is never cancelled. Any thread may ask.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return cancelled_ && *cancelled_; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw CancelledError();
    }

private:
    friend class CancellationSource;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

/// Hands out tokens and cancels them all at once. Copies share one state.
class CancellationSource {
public:
    CancellationSource() { token_.cancelled_ = std::make_shared<std::atomic<bool>>(false); }

    const CancellationToken& Token() const { return token_; }
    bool IsCancelled() const { return token_.IsCancelled(); }
    void Cancel() const { *token_.cancelled_ = true; }

private:
    CancellationToken token_;
};

}  // namespace vantry
