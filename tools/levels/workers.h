#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace vantry {

/// Runs `work` for each index below `count` in `jobs` child processes, since a process holds one game at a time, and
/// hands the results to `deliver` in order. A result is one short line; there is none for work that crashed.
void RunInProcesses(std::size_t count, unsigned jobs, const std::function<std::string(std::size_t)>& work,
                    const std::function<void(std::size_t, const std::optional<std::string>&)>& deliver);

}  // namespace vantry
