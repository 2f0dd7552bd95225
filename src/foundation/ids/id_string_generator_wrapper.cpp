/*
 * Turns 64-bit ids into prefixed text. `GenerateId` takes a number from the base generator and
 * hands it to the chosen converter, and an exception from either reaches the caller.
 */
#include "foundation/ids/id_string_generator_wrapper.h"

#include <fmt/core.h>

#include <utility>

namespace vantry::Vesk::Common::GUID {

std::string Encoder::Encode32(std::int64_t number, bool withLeadingZero) {
    constexpr int kBitsPerDigit = 5;
    constexpr std::size_t kMaxDigits = 13;

    std::string text(kMaxDigits, '0');
    std::size_t first = kMaxDigits;
    // The body runs at least once, so 0 gives "0"; 33 gives "11". A negative number shifts towards
    // -1, never 0, so only `first` ends its loop, and -1 becomes thirteen times "V".
    do {
        // The unsigned cast keeps the remainder within 0 to 31; a signed one could be a negative
        // index.
        text[--first] = EncodingChars[static_cast<std::uint64_t>(number) % EncodingChars.size()];
        number >>= kBitsPerDigit;
    } while (number != 0 && first > 0);
    return withLeadingZero ? text : text.substr(first);
}

std::string IdStringGeneratorWrapper::Default(std::int64_t id) {
    return std::to_string(id);
}

std::string IdStringGeneratorWrapper::UpperHex(std::int64_t id) {
    // The cast writes a negative id as its two's complement bits, so -1 gives sixteen "F" digits,
    // not a minus sign.
    return fmt::format("{:X}", static_cast<std::uint64_t>(id));
}

std::string IdStringGeneratorWrapper::LowerHex(std::int64_t id) {
    return fmt::format("{:x}", static_cast<std::uint64_t>(id));
}

std::string IdStringGeneratorWrapper::Base32(std::int64_t id) {
    return Encoder::Encode32(id, false);
}

std::string IdStringGeneratorWrapper::Base32LeadingZero(std::int64_t id) {
    return Encoder::Encode32(id, true);
}

IdStringGeneratorWrapper::IdStringGeneratorWrapper(BaseGenerator baseGenerator, std::string prefix)
    : IdStringGeneratorWrapper(std::move(baseGenerator), Default, std::move(prefix)) {}

IdStringGeneratorWrapper::IdStringGeneratorWrapper(BaseGenerator baseGenerator, Converter converter, std::string prefix)
    : baseGenerator_(std::move(baseGenerator)), converter_(std::move(converter)), prefix_(std::move(prefix)) {
    // Checks the members, because the parameters have already been moved from.
    if (!baseGenerator_) throw InvalidArgumentError("base generator must be provided");
    if (!converter_) throw InvalidArgumentError("converter must be provided");
}

std::string IdStringGeneratorWrapper::GenerateId() {
    return prefix_ + converter_(baseGenerator_->GenerateId());
}

}  // namespace vantry::Vesk::Common::GUID
