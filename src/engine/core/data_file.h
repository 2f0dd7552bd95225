#pragma once

#include <string>

namespace vantry {

/// A small file of the run's data folder; empty when it is missing or the run has no folder.
std::string ReadDataFile(const std::string& name);

/// Replaces such a file whole or not at all. A failure is logged.
void ReplaceDataFile(const std::string& name, const std::string& text);

}  // namespace vantry
