#pragma once

namespace vantry {

class ComponentRegistry;

/// Names this folder's components for templates.
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace vantry
