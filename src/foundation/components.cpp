#include "foundation/components.h"

#include "engine/scene/component_registry.h"
#include "foundation/util/dummy_behaviour.h"

namespace vantry {

void RegisterFoundationComponents(ComponentRegistry& registry) {
    registry.Add<DummyBehaviour>("DummyBehaviour");
}

}  // namespace vantry
