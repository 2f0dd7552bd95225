#pragma once

#include <concepts>
#include <sstream>
#include <string>
#include <string_view>

namespace vantry::Vesk::Common::Util {

/// Abbreviates a decimal number of any length: "12345.6" gives "12.34K". The suffixes are K, M, B, T, AA, AB and
/// so on; digits are cut, never rounded. Up to three digits (four after a minus sign) stay as they are.
std::string ToAlphabet(std::string_view value);

/// `ToAlphabet` for an integer given by its digits, which abbreviates from four digits on whatever the sign.
std::string IntegerToAlphabet(std::string_view number);

/// Abbreviates an integer of any type that prints itself in decimal, arbitrary-precision ones included.
template <class Integer>
requires(!std::convertible_to<Integer, std::string_view> && !std::floating_point<Integer>) std::string
    ToAlphabet(const Integer& number) {
    std::ostringstream text;
    text << +number;
    return IntegerToAlphabet(text.str());
}

}  // namespace vantry::Vesk::Common::Util
