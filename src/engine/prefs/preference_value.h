#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace vantry {

/// What one preference holds.
using PreferenceValue = std::variant<int, float, std::string>;

/// Preferences by key.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace vantry
