#pragma once

namespace vantry {

class ComponentRegistry;

/// Lists the components that run an attempt and take the player's input.
void RegisterFlowComponents(ComponentRegistry& registry);

}  // namespace vantry
