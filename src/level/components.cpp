#include "level/components.h"

#include "engine/scene/component_registry.h"

namespace vantry {

void RegisterLevelComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vantry
