#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vantry {

/// A table of how hard the levels are, world by world and then the hard levels, from the reports of a check of all
/// their orders; those without figures are left out.
std::string CurveTable(const std::vector<nlohmann::json>& reports);

}  // namespace vantry
