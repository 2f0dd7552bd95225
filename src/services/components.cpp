#include "services/components.h"

#include "engine/scene/component_registry.h"

namespace vantry {

void RegisterServicesComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vantry
