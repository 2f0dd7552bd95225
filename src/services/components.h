#pragma once

namespace vantry {

class ComponentRegistry;

/// Names this folder's components for templates.
void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace vantry
