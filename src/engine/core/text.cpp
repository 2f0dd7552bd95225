/*
 * Splits, recases and groups text byte by byte; the case changes leave bytes outside ASCII alone,
 * so UTF-8 text stays whole.
 */
#include "engine/core/text.h"

namespace vantry {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string GroupThousands(std::string digits) {
    constexpr int kGroup = 3;
    // Works from the right, so that the positions still to come stay valid: "1234567" gets a comma
    // at 4, then at 1. "123" starts at 0 and gets none.
    for (auto at = std::ssize(digits) - kGroup; at > 0; at -= kGroup) digits.insert(digits.begin() + at, ',');
    return digits;
}

}  // namespace vantry
