#pragma once

namespace vantry {

class ComponentRegistry;

/// Lists the widgets of a level's end panel.
void RegisterLevelEndComponents(ComponentRegistry& registry);

}  // namespace vantry
