#pragma once

#include <string>
#include <string_view>

/// Checks and comparisons of the names that players choose. Safe to call from any thread.
namespace vantry::Names {

/// Whether the UTF-8 text holds a character that is not drawn as itself: a control (C0 or C1), a format character
/// (such as a zero-width space, a byte-order mark or a change of direction), a line or paragraph separator, or a
/// byte that is not UTF-8.
bool HasHiddenCharacters(std::string_view text);

/// The form in which two names that read the same compare equal: canonically decomposed and lower case in every
/// script, so that "ÉMILE", "émile" and "e" with a combining accent followed by "mile" are one name.
std::string Folded(std::string_view text);

}  // namespace vantry::Names
