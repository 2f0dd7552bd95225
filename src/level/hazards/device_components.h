#pragma once

namespace vantry {

class ComponentRegistry;

/// Makes cannons, traps, bombs, stones, portals and platforms known to templates.
void RegisterDeviceComponents(ComponentRegistry& registry);

}  // namespace vantry
