/*
 * Registers two component types under fixed text names; changing a name here breaks templates that
 * still use the old one.
 */
#include "foundation/components.h"

#include "engine/scene/component_registry.h"
#include "foundation/statemachine/state_machine.h"
#include "foundation/util/dummy_behaviour.h"

namespace vantry {

void RegisterFoundationComponents(ComponentRegistry& registry) {
    registry.Add<DummyBehaviour>("DummyBehaviour");
    registry.Add<Fluxtide::StateMachines::StateMachine>("StateMachine");
}

}  // namespace vantry
