#pragma once

namespace vantry {

class ComponentRegistry;

/// Lists the menu, the popup hub with its notices, the rooms, the world map and their effects.
void RegisterMenuComponents(ComponentRegistry& registry);

}  // namespace vantry
