#include "foundation/util/number_text.h"

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace vantry::Vesk::Common::Util {
namespace {

constexpr std::size_t kDigitsPerSuffix = 3;
constexpr std::size_t kShownDecimals = 2;

/// The name of 1000 to the power `thousands`, which is at least 1.
std::string Suffix(std::size_t thousands) {
    constexpr std::string_view kNamed = "KMBT";
    constexpr std::size_t kLetters = 26;
    if (thousands <= kNamed.size()) return {kNamed[thousands - 1]};
    const std::size_t beyond = thousands - kNamed.size() - 1;
    return {static_cast<char>('A' + beyond / kLetters), static_cast<char>('A' + beyond % kLetters)};
}

std::string Abbreviate(std::string_view number, std::size_t plainNegativeDigits) {
    const bool negative = number.starts_with('-');
    const std::string_view digits = number.substr(negative ? 1 : 0);
    if (!number.empty() && digits.size() <= (negative ? plainNegativeDigits : kDigitsPerSuffix)) {
        return std::string(number);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        throw InvalidArgumentError(fmt::format("\"{}\" is not a number", number));
    }
    const std::size_t thousands = (digits.size() - 1) / kDigitsPerSuffix;
    const std::size_t wholeDigits = digits.size() - thousands * kDigitsPerSuffix;
    const int hundredths = std::stoi(std::string(digits.substr(0, wholeDigits + kShownDecimals)));
    return fmt::format("{}{}{}", negative ? "-" : "", hundredths / 100.0, Suffix(thousands));
}

}  // namespace

std::string ToAlphabet(std::string_view value) {
    return Abbreviate(value.substr(0, value.find('.')), kDigitsPerSuffix + 1);
}

std::string IntegerToAlphabet(std::string_view number) {
    return Abbreviate(number, kDigitsPerSuffix);
}

}  // namespace vantry::Vesk::Common::Util
