#pragma once

namespace vantry {

class ComponentRegistry;

/// Names this folder's components for templates.
void RegisterMetaComponents(ComponentRegistry& registry);

}  // namespace vantry
