#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace vantry {

/// The decimal number that is the whole of `text`, whatever the locale; nothing if it is not one or does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace vantry
