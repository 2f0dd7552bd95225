#pragma once

namespace vantry {

class ComponentRegistry;

/// Names this folder's components for templates.
void RegisterLevelComponents(ComponentRegistry& registry);

}  // namespace vantry
