#pragma once

namespace vantry {

/// Unlocks the hero skin that ends a week of the daily calendar, through its cell if the skin shop has been made.
void GrantWeeklySkin(int hero);

}  // namespace vantry
