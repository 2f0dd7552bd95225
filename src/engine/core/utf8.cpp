/*
 * Converts between UTF-8 and code points with GLib. Decoding takes at least one byte each time, so
 * bad input cannot stall it.
 */
#include "engine/core/utf8.h"

#include <glib.h>

namespace vantry {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kLongestSequence = 6;

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const gunichar code = g_utf8_get_char_validated(text.data(), std::ssize(text));
    // GLib reports malformed or cut-off input as -1 or -2, which as unsigned values lie beyond
    // Unicode and fail here.
    const bool valid = g_unichar_validate(code);
    // A euro sign removes three bytes, a bad byte just itself.
    text.remove_prefix(valid ? g_unichar_to_utf8(code, nullptr) : 1);
    return valid ? code : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        char bytes[kLongestSequence];
        text.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return text;
}

}  // namespace vantry
