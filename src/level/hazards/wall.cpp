/*
 * Spends an arrow that touches the wall through ConsumeArrow, and switches off an object tagged as
 * a trap.
 */
#include "level/hazards/wall.h"

#include "engine/physics/collider.h"
#include "level/actors/level_rules.h"
#include "state/data/utils.h"

namespace vantry {

void Wall::OnTriggerEnter(Collider& other) {
    SceneObject& met = other.Object();
    if (met.HasTag(Utils::kTagArrow)) ConsumeArrow(met);
    if (met.HasTag(Utils::kTagTrap)) met.SetActive(false);
}

}  // namespace vantry
