#pragma once

namespace vantry {

class ComponentRegistry;

/// Names the pets popup and the pet views for templates.
void RegisterPetComponents(ComponentRegistry& registry);

}  // namespace vantry
