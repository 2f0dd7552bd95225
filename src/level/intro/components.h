#pragma once

namespace vantry {

class ComponentRegistry;

/// Names the components of the opening story for templates.
void RegisterIntroComponents(ComponentRegistry& registry);

}  // namespace vantry
