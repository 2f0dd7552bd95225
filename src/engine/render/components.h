/*
 * Declares the function that adds the render components to a registry.
 */
#pragma once

namespace vantry {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace vantry
