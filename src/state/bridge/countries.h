#pragma once

#include <span>
#include <string_view>

namespace vantry {

/// A country that a player can choose: its two-letter code and its English name.
struct CountryEntry {
    std::string_view code;
    std::string_view name;
};

/// Every country, in the order of the flag chooser.
std::span<const CountryEntry> Countries();

/// The country with exactly this code, or null.
const CountryEntry* FindCountry(std::string_view code);

}  // namespace vantry
