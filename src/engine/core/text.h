#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// The pieces of `text` between separators, empty ones included, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// `text` with its ASCII capitals made small.
std::string ToLower(std::string_view text);
/// `text` with its small ASCII letters made capitals.
std::string ToUpper(std::string_view text);

/// A number's digits with commas between the thousands: "1500" gives "1,500".
std::string GroupThousands(std::string digits);

}  // namespace vantry
