/*
 * Decides what a fireball does to the things it meets. Some tagged things and dead enemies let it
 * pass; a figure without holy water is signalled and killed, and a protected one only stops the
 * ball. Bursting leaves the effect behind and destroys the ball.
 */
#include "level/hazards/cannon_ball.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "level/actors/level_rules.h"
#include "level/flow/game_manager.h"
#include "level/hazards/nearest_target.h"
#include "level/hazards/portal_item.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kBurstSeconds = 1;

void FeelHit(const Figure& victim) {
    if (victim.hero) SignalHeroDeath();
    if (victim.hostage) SignalHostageDeath();
    if (victim.enemy) GameManager::instance->WarningButton();
}

}  // namespace

void CannonBall::Describe(Fields& fields) {
    fields("rigidbody2D", rigidbody2D);
    fields("explodeEffect", explodeEffect);
}

void CannonBall::OnTriggerEnter(Collider& other) {
    if (burst_ || other.Object().HasTag(Utils::kTagChangeDir) || other.Object().HasTag(PortalItem::kTag)) return;
    const Figure victim = Figure::Of(other);
    if (!victim.HasHolyWater()) {
        // Returns without bursting, so the ball flies on over a dead enemy.
        if (victim.enemy && victim.IsDead()) return;
        FeelHit(victim);
        victim.Kill();
    }
    Burst();
}

void CannonBall::Burst() {
    // Further contacts are ignored from here, so one ball cannot kill twice.
    burst_ = true;
    if (explodeEffect) {
        // Taken out of the ball, which is destroyed below, and given its own end after
        // `kBurstSeconds`.
        explodeEffect->SetParent(Object().Parent(), Keep::WorldPlacement);
        explodeEffect->SetActive(true);
        explodeEffect->DestroyAfter(kBurstSeconds);
        PlayClip(&SoundManager::fireBallExplode);
    }
    Object().Destroy();
}

}  // namespace vantry
