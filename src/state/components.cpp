#include "state/components.h"

#include "engine/scene/component_registry.h"

namespace vantry {

void RegisterStateComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vantry
