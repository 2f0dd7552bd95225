#pragma once

namespace vantry {

/// Counts the death of an enemy or an enemy cannon that has just left the level's lists. In a Kill level the last one
/// makes the hero win, if he lives.
void CountKill();

}  // namespace vantry
