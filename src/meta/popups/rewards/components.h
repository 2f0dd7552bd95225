#pragma once

namespace vantry {

class ComponentRegistry;

/// Lists the two calendars, the coin shop and the rate prompt.
void RegisterRewardComponents(ComponentRegistry& registry);

}  // namespace vantry
