#pragma once

#include <string>

namespace vantry {

/// A player's name and country, which the backend holds as one text: "Ann_FR".
struct DisplayName {
    /// No name may hold it: here and in the backup record, it ends a field.
    static constexpr char kSeparator = '_';

    std::string name;
    std::string country;

    /// Takes any text. One that names no country is from the US.
    static DisplayName Parse(const std::string& text);
    std::string Text() const { return name + kSeparator + country; }
};

}  // namespace vantry
