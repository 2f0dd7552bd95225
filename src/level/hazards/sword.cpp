/*
 * Handles a loose sword, which probes for ground each physics step and is deadly while it finds
 * none, and the zone of a weapon in hand.
 */
#include "level/hazards/sword.h"

#include "engine/physics/body.h"
#include "engine/render/particle_effect.h"
#include "level/actors/enemy_base.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/player_manager.h"
#include "state/data/utils.h"

namespace vantry {

void Sword::Describe(Fields& fields) {
    fields("lmMapObject", lmMapObject);
    fields("rig2d", rig2d);
    fields("swordParticle", swordParticle);
}

void Sword::Start() {
    if (swordParticle) swordParticle->Object().SetActive(true);
}

void Sword::HitDownMapObject() {
    constexpr float kProbeLength = 0.25f;
    // The local position stands in for a world one: under a parent at y = -2.35, a sword at world
    // y = 1 has local y = 3.35, and the probe runs from 1 down to 0.75.
    const Vec2 start = Object().LocalPosition() - Vec2(0, kProbeDrop);
    hitDown_ = Physics::Linecast(start, start - Vec2(0, kProbeLength), lmMapObject);
}

void Sword::OnTriggerEnter(Collider& other) {
    PlayerManager& hero = *PlayerManager::instance;
    if (hero.IsDead()) return;
    if (other.Object().HasTag(Utils::kTagBodyPlayer)) {
        // A kinematic body ignores gravity, so the taken sword stops falling.
        rig2d->type = BodyType::Kinematic;
        hero.OnTakeSword(Object());
    }
    if (!IsCanKilling()) return;
    // Once the hero has a sword, a falling one spares the hostage, though not enemies.
    if (auto* hostage = other.GetComponent<HostageManager>(); hostage && !hero.IsTakeSword) hostage->OnDie(false);
    if (auto* enemy = other.GetComponent<EnemyBase>()) enemy->OnDie(EDieReason::Normal);
}

void CharacterWeaponAttack::OnTriggerEnter(Collider& other) {
    auto* enemy = other.GetComponent<EnemyBase>();
    if (enemy && !PlayerManager::instance->IsDead()) enemy->OnDie(EDieReason::Normal);
}

}  // namespace vantry
