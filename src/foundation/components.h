#pragma once

namespace vantry {

class ComponentRegistry;

/// Names this folder's components for templates.
void RegisterFoundationComponents(ComponentRegistry& registry);

}  // namespace vantry
