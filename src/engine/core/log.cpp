/*
 * Writes log lines to a redirected sink or to standard error, with one mutex over the sink, the
 * threshold and the output.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

namespace vantry::Log {
namespace {

// Recursive, because a sink runs under the lock and may itself log.
std::recursive_mutex mutex;
std::function<void(Level, std::string_view)> redirection;
Level threshold = Level::Warning;

}  // namespace

void Write(Level level, std::string_view line) {
    constexpr std::array kLabels{"info", "warning", "error"};
    const std::scoped_lock lock(mutex);
    if (redirection) {
        // The sink gets every level; the threshold applies to standard error only.
        redirection(level, line);
    } else if (level >= threshold) {
        std::fputs(fmt::format("[{}] {}\n", kLabels[static_cast<std::size_t>(level)], line).c_str(), stderr);
    }
}

void SetThreshold(Level level) {
    const std::scoped_lock lock(mutex);
    threshold = level;
}

Subscription Redirect(std::function<void(Level, std::string_view)> sink) {
    const std::scoped_lock lock(mutex);
    // Each redirection puts back the sink it found, so nested ones must be disposed in reverse
    // order.
    return Subscription([previous = std::exchange(redirection, std::move(sink))] {
        const std::scoped_lock restoring(mutex);
        redirection = previous;
    });
}

}  // namespace vantry::Log
