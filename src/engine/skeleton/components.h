/*
 * Declares the one call that adds the skeleton components to a registry.
 */
#pragma once

namespace vantry {

class ComponentRegistry;

void RegisterSkeletonComponents(ComponentRegistry& registry);

}  // namespace vantry
