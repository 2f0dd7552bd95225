#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

/// The files under `assets/`, named by their path within it.
namespace vantry::Assets {

/// The folder itself: beside the build folder, or where it was installed.
const std::filesystem::path& Root();

/// For the rest of the run, looks in `folder` before the usual one. Tests and drafts use it.
void Overlay(std::filesystem::path folder);

/// Where a file lies, whether or not it exists. A name that would lead out of the folder is an `AssetError`.
std::filesystem::path PathOf(std::string_view file);
bool Exists(std::string_view file);

/// The whole file. A missing one is an `AssetError`.
std::string ReadText(std::string_view file);

/// The parsed file `name` + ".yaml". It is read once in a process unless it changes.
Node Document(std::string_view name);

/// `file` in the first of the system's data folders (`$XDG_DATA_DIRS`, by default /usr/local/share and /usr/share)
/// that has it, for what other packages install there; nothing if none does.
std::optional<std::filesystem::path> FindSystemData(std::string_view file);

/// The sorted names, without `extension`, of the files in and below `folder` that have it: "levels/Level1", ...
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml");

}  // namespace vantry::Assets
