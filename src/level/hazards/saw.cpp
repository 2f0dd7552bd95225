/*
 * Spins the blade every frame and, until the level is won, kills the hero or hostage whose tagged
 * collider enters it.
 */
#include "level/hazards/saw.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "level/actors/level_rules.h"
#include "level/hazards/nearest_target.h"
#include "state/data/utils.h"

namespace vantry {

void Saw::Update() {
    constexpr float kDegreesPerUnit = 10;
    // At the default 30 this is 300 degrees a second, or 6 in a frame of 0.02 s.
    const float turned = Object().LocalRotation() + kDegreesPerUnit * RotationSpeed * Time::Delta();
    Object().SetLocalRotation(std::fmod(turned, 360.0f));
}

void Saw::OnTriggerEnter(Collider& other) {
    if (IsLevelWon()) return;
    if (other.Object().HasTag(Utils::kTagBodyPlayer) || other.Object().HasTag(Utils::kTagHostage))
        Figure::Of(other).Kill();
}

}  // namespace vantry
