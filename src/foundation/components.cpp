#include "foundation/components.h"

#include "engine/scene/component_registry.h"

namespace vantry {

void RegisterFoundationComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vantry
