#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace vantry {

/// Fills a pattern that is known only at run time, such as an authored "Loading {0}%". Throws on a bad pattern.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

}  // namespace vantry
