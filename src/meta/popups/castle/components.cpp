/*
 * Adds the castle popup and the entry that it lists to the given registry, each under its class
 * name.
 */
#include "meta/popups/castle/components.h"

#include "engine/scene/component_registry.h"
#include "meta/popups/castle/castle_build_element.h"
#include "meta/popups/castle/popup_castle.h"

namespace vantry {

void RegisterCastleComponents(ComponentRegistry& registry) {
    registry.Add<CastleBuildElement>("CastleBuildElement");
    registry.Add<PopupCastle>("PopupCastle");
}

}  // namespace vantry
