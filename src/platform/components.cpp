#include "platform/components.h"

#include "engine/scene/component_registry.h"

namespace vantry {

void RegisterPlatformComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vantry
