#pragma once

#include "engine/async/task.h"
#include "engine/core/errors.h"

namespace vantry {

/// Runs `dress`, which changes skins. While that fails it is tried again shortly, for as long as `owner` lives.
inline void DressOrRetry(Entity& owner, const Action& dress) {
    constexpr float kRetryDelay = 0.1f;
    try {
        dress();
    } catch (const InvalidArgumentError&) {
        After(owner, kRetryDelay, [&owner, dress] { DressOrRetry(owner, dress); });
    }
}

}  // namespace vantry
