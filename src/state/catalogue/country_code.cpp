/*
 * Maps country codes to flag sprites. Finish builds one entry for each enum value, taking the icon
 * from the exceptions or from a file on the system. GetIcon then uses the enum value directly as
 * an index, so the list must keep the enum's order without gaps.
 */
#include "state/catalogue/country_code.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "state/catalogue/catalogue.h"

namespace vantry {
namespace {

// Names are tried before numbers, so "US" and "1" both give 1. Text with anything left over, such
// as "1x", gives 0, and so does a number too large for an int, since from_chars then leaves the
// value unchanged.
int ValueOf(std::string_view code) {
    if (const auto named = EnumFromName<ECountryCode>(code)) return static_cast<int>(*named);
    int value = 0;
    const char* end = code.data() + code.size();
    return std::from_chars(code.data(), end, value).ptr == end ? value : 0;
}

// The letter is taken as unsigned char because std::tolower is undefined for negative values other
// than EOF.
std::string Lowercase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

}  // namespace

const CountryCode& CountryCode::Instance() {
    return LoadCatalogue<CountryCode>("CountryCode");
}

Sprite CountryCode::GetIcon(std::string_view code) const {
    const int value = ValueOf(code);
    return value >= 0 && value < std::ssize(countryCodes) ? Sprite(countryCodes[value].icon) : Sprite();
}

void CountryCode::Describe(Fields& fields) {
    fields("pattern", pattern_);
    fields("package", package_);
    fields("exceptions", exceptions_);
}

void CountryCode::Finish(const Node& document) {
    // A misspelt exception would otherwise go unnoticed, because the loop below looks up only
    // names that the enum has.
    for (const auto& [name, icon] : exceptions_) {
        if (!EnumFromName<ECountryCode>(name)) document["exceptions"][name].Fail("there is no country " + name);
    }
    for (int value = 0; value < kEnumLimit<ECountryCode>; ++value) {
        const auto code = static_cast<ECountryCode>(value);
        const std::string name(EnumName(code));
        if (const auto own = exceptions_.find(name); own != exceptions_.end()) {
            countryCodes.push_back({code, own->second});
            continue;
        }
        const auto file = Assets::FindSystemData(Format(pattern_, Lowercase(name)));
        if (!file) throw AssetError(fmt::format("the flags are missing: install the Debian package {}", package_));
        countryCodes.push_back({code, file->string()});
    }
}

}  // namespace vantry
