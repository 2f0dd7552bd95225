#pragma once

namespace vantry {

class ComponentRegistry;

/// Names this folder's components for templates.
void RegisterTweenComponents(ComponentRegistry& registry);

}  // namespace vantry
