#pragma once

namespace vantry {

class ComponentRegistry;

/// Makes ropes and attachers known to templates.
void RegisterRopeComponents(ComponentRegistry& registry);

}  // namespace vantry
