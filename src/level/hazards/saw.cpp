#include "level/hazards/saw.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "level/flow/game_manager.h"
#include "level/hazards/nearest_target.h"
#include "state/data/utils.h"

namespace vantry {

void Saw::Update() {
    constexpr float kDegreesPerUnit = 10;
    const float turned = Object().LocalRotation() + kDegreesPerUnit * RotationSpeed * Time::Delta();
    Object().SetLocalRotation(std::fmod(turned, 360.0f));
}

void Saw::OnTriggerEnter(Collider& other) {
    if (GameManager::instance->gameState == EGameState::Win) return;
    if (other.Object().HasTag(Utils::kTagBodyPlayer) || other.Object().HasTag(Utils::kTagHostage))
        Figure::Of(other).Kill();
}

}  // namespace vantry
