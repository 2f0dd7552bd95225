/*
 * Kills by touch. GhostAttack sorts out who entered its zone: a hero or hostage with holy water
 * strikes back, an enemy with it is left alone, and other victims in play die through Attack after
 * a short delay. EnemyGhost owns the zone and shuts it when it dies itself.
 */
#include "level/actors/enemy_ghost.h"

#include "engine/physics/body.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/player_manager.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kKillSeconds = 0.2f;
constexpr float kIdleAfterAttackSeconds = 1;

}  // namespace

void GhostAttack::OnTriggerEnter(Collider& other) {
    const SceneObject& met = other.Object();

    auto* hero = met.HasTag(Utils::kTagBodyPlayer) ? met.GetComponentInParent<PlayerManager>() : nullptr;
    if (hero && hero->state == EUnitState::Playing) {
        if (hero->IsTakeHolyWater) return hero->OnAttackEnemy(enemyBase.Get());
        Attack(*hero, [hero] { hero->OnDeath(EDieReason::Normal); });
    }

    auto* hostage = met.GetComponent<HostageManager>();
    if (hostage && hostage->state == EUnitState::Playing) {
        if (hostage->IsTakeHolyWater) return hostage->OnAttackEnemy(enemyBase.Get());
        Attack(*hostage, [hostage] { hostage->OnDie(true); });
    }

    if (!met.HasTag(Utils::kTagEnemy) && !met.HasTag(Utils::kTagWolf)) return;
    auto* enemy = met.GetComponentInParent<EnemyBase>();
    if (enemy && enemy->IsInPlay() && !enemy->IsTakeHolyWater)
        Attack(*enemy, [enemy] { enemy->OnDie(EDieReason::Normal); });
}

void GhostAttack::Attack(const Entity& victim, Action kill) {
    enemyBase->PlayAttack(false);
    // An older touch's return to idle would cut this attack short: touches at 0 and 0.6 seconds
    // put the idle at 1.6, not at 1.
    CancleAfterAttack();
    idleAfterAttack_ = After(*this, kIdleAfterAttackSeconds, [this] { enemyBase->PlayIdle(); });
    After(*this, kKillSeconds, WhileAlive(victim, std::move(kill)));
}

void EnemyGhost::Describe(Fields& fields) {
    EnemyBase::Describe(fields);
    fields("ghostAttack", ghostAttack);
}

void EnemyGhost::OnDie(EDieReason dieReason) {
    if (IsDead()) return;
    ghostAttack->CancleAfterAttack();
    ghostAttack->Object().SetActive(false);
    // Until now it hung in the air; with gravity on, the corpse can fall.
    rig->gravityScale = 1;
    PlayDeath(dieReason);
    BecomeCorpse();
    PlayClip(&SoundManager::acEnemyDie);
    LeaveLevel();
}

}  // namespace vantry
