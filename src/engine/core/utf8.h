#pragma once

#include <string>
#include <string_view>

namespace vantry {

/// Removes the first character of a UTF-8 text, which must not be empty. A bad byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace vantry
