#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/ids/id_generator.h"

namespace vantry::Vesk::Common::GUID {

namespace Encoder {

/// The base32hex alphabet, whose texts sort as their numbers do.
inline constexpr std::string_view EncodingChars = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

/// The number in base32hex. With leading zeros, and for any negative number, it has 13 digits.
std::string Encode32(std::int64_t number, bool withLeadingZero);

}  // namespace Encoder

/// Makes text ids: a prefix followed by another generator's 64-bit id.
class IdStringGeneratorWrapper final : public IIdGenerator<std::string> {
public:
    using BaseGenerator = std::shared_ptr<IIdGenerator<std::int64_t>>;
    using Converter = std::function<std::string(std::int64_t)>;

    /// Ready-made converters; the default writes decimal.
    static std::string Default(std::int64_t id);
    static std::string UpperHex(std::int64_t id);
    static std::string LowerHex(std::int64_t id);
    static std::string Base32(std::int64_t id);
    static std::string Base32LeadingZero(std::int64_t id);

    /// A missing generator or converter throws.
    explicit IdStringGeneratorWrapper(BaseGenerator baseGenerator, std::string prefix = {});
    IdStringGeneratorWrapper(BaseGenerator baseGenerator, Converter converter, std::string prefix = {});

    std::string GenerateId() override;

private:
    BaseGenerator baseGenerator_;
    Converter converter_;
    std::string prefix_;
};

}  // namespace vantry::Vesk::Common::GUID
