#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"

namespace vantry {

/// Draws the levels side by side, as they start.
void DrawSheet(const std::filesystem::path& file, const std::vector<std::string>& keys, const AppOptions& options);

/// Draws one level at even intervals while `moves` are made in it; without any, its solution.
void DrawFilm(const std::filesystem::path& file, const std::string& key, const std::vector<std::string>& moves,
              const AppOptions& options);

}  // namespace vantry
