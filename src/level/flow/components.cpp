/*
 * Registers the components that run an attempt and take its input, each under its class name as a
 * string.
 */
#include "level/flow/components.h"

#include "engine/scene/component_registry.h"
#include "level/flow/cam_follow.h"
#include "level/flow/game_manager.h"
#include "level/flow/laucher.h"
#include "level/flow/level_map.h"
#include "level/flow/level_root.h"
#include "level/flow/map_level_manager.h"
#include "level/input/finger_slicer.h"
#include "level/input/input_catcher.h"
#include "level/input/mouse_collider_controller.h"
#include "level/input/touch_manager.h"

namespace vantry {

void RegisterFlowComponents(ComponentRegistry& registry) {
    registry.Add<CamFollow>("CamFollow");
    registry.Add<FingerSlicer>("FingerSlicer");
    registry.Add<GameManager>("GameManager");
    registry.Add<InputCatcher>("InputCatcher");
    // The key repeats the spelling of the class; correcting one of the two alone would leave
    // templates that use this name without a match.
    registry.Add<Laucher>("Laucher");
    registry.Add<LevelMap>("LevelMap");
    registry.Add<LevelRoot>("LevelRoot");
    registry.Add<MapLevelManager>("MapLevelManager");
    registry.Add<MouseColliderController>("MouseColliderController");
    registry.Add<TouchManager>("TouchManager");
}

}  // namespace vantry
