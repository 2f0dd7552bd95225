#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace vantry {

/// Enumerators from 0 up to, not including, this value can be looked up by name. Specialise it for a longer list.
template <class Enum>
inline constexpr int kEnumLimit = 40;

/// True for an enumeration stored as a plain 32-bit number whose readers give a meaning to every number: then a stored
/// number without a name loads as it stands, where for other enumerations it is an error.
template <class Enum>
inline constexpr bool kEnumTakesAnyNumber = false;

namespace detail {

/// The compiler spells out a template's arguments in its signature: "... value = Color::Red]", or "(Color)7]" for a
/// value that has no name.
template <auto value>
constexpr const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view EnumeratorIn(std::string_view signature) {
    signature.remove_suffix(1);
    signature.remove_prefix(signature.find_last_of(" :)") + 1);
    return signature.front() >= '0' && signature.front() <= '9' ? std::string_view() : signature;
}

template <class Enum, int... values>
constexpr auto EnumNames(std::integer_sequence<int, values...>) {
    return std::array{EnumeratorIn(SignatureOf<static_cast<Enum>(values)>())...};
}

}  // namespace detail

/// The names of a scoped enumeration by value; a value without a name has an empty one.
template <class Enum>
inline constexpr auto kEnumNames = detail::EnumNames<Enum>(std::make_integer_sequence<int, kEnumLimit<Enum>>());

/// The enumerator's name, or an empty text.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

/// The enumerator with exactly this name.
template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < kEnumNames<Enum>.size() && !name.empty(); ++i) {
        if (kEnumNames<Enum>[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace vantry
