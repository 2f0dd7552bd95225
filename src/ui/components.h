#pragma once

namespace vantry {

class ComponentRegistry;

/// Names this folder's components for templates.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace vantry
