#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/subscription.h"

/// The program's log. Any thread may write to it.
namespace vantry::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Lines below this level are not printed. The default is `Warning`.
void SetThreshold(Level level);

/// Sends every line to `sink` in place of the standard error stream, until the subscription is disposed.
[[nodiscard]] Subscription Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace vantry::Log
