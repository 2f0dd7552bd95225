#include "ui/components.h"

#include "engine/scene/component_registry.h"

namespace vantry {

void RegisterUiComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vantry
