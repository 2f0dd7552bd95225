#pragma once

namespace vantry {

class ComponentRegistry;

/// Names the hero, the hostage and their goals for templates.
void RegisterActorComponents(ComponentRegistry& registry);

}  // namespace vantry
