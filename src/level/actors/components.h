#pragma once

namespace vantry {

class ComponentRegistry;

/// Names the hero, the hostage, their goals and their enemies for templates.
void RegisterActorComponents(ComponentRegistry& registry);

}  // namespace vantry
