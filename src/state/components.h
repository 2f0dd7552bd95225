#pragma once

namespace vantry {

class ComponentRegistry;

/// Names this folder's components for templates.
void RegisterStateComponents(ComponentRegistry& registry);

}  // namespace vantry
