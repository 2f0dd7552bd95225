#pragma once

namespace vantry {

class ComponentRegistry;

/// Makes the bodies, colliders and joints known to templates.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace vantry
