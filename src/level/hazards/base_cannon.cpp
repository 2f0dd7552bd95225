/*
 * Runs a stationary shooter as a loop between a timer and its skeleton's events. Update counts the
 * cooldown down and, at zero, looks for a target; finding one only starts the attack animation.
 * The ball leaves when the bullet event calls TryShoot, which starts the cooldown again, and the
 * end event brings back idle. Breaking sets `IsDisable`, which stops the updates, and an enemy
 * cannon also leaves the level's list and counts as a kill.
 */
#include "level/hazards/base_cannon.h"

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/instantiate.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/level_rules.h"
#include "level/flow/game_manager.h"
#include "level/flow/kill_quest.h"
#include "level/flow/map_level_manager.h"
#include "level/hazards/cannon.h"
#include "level/hazards/cannon_ball.h"
#include "level/hazards/liquids.h"
#include "level/hazards/nearest_target.h"
#include "state/skeleton/skeleton_extension.h"
#include "state/sound/sound_manager.h"

namespace vantry {

void BaseCannon::Describe(Fields& fields) {
    fields("stunEffect", stunEffect);
    fields("shootSpeed", shootSpeed);
    fields("cooldownTime", cooldownTime);
    fields("searchCollider", searchCollider);
    fields("mainCollider", mainCollider);
    fields("cannonPrefab", cannonPrefab);
    fields("shootLocate", shootLocate);
    fields("isEnemy", isEnemy);
    fields("rig", rig);
    fields("headDragon", headDragon);
    fields("handler", handler);
    fields("idleName", idleName);
    fields("deathName", deathName);
    fields("deathIceName", deathIceName);
    fields("attackName", attackName);
    fields("eatHolyWater", eatHolyWater);
    fields("idleHolyWater", idleHolyWater);
    fields("attackHolyWater", attackHolyWater);
}

void BaseCannon::Start() {
    // Without this callback the attack would play and no ball would appear.
    handler->onBulletAction = [this] { TryShoot(); };
    handler->endAttackAction = [this] { PlayIdleAnimation(); };
}

void BaseCannon::Update() {
    if (IsDisable || IsLevelOver()) return;
    // Clamped so that the tests for exactly 0 hold: with 0.01 s left, a frame of 0.02 s gives 0
    // and not -0.01.
    ShootCooldown = std::max(0.0f, ShootCooldown - Time::Delta());
    if (ShootCooldown == 0) SearchShoot();
}

void BaseCannon::SearchShoot() {
    // Only one collider is passed on. If it is no target, nothing is attacked in this frame, even
    // with a figure further off.
    if (Collider* target = NearestTarget(*searchCollider, Object(), Axis::X)) Search(*target);
}

void BaseCannon::Search(Collider& collider) {
    const Figure figure = Figure::Of(collider);
    // The cooldown stays at 0 until the bullet event, so this may pass on many frames in a row.
    // Play ignores the animation that is already current, so the attack is not restarted.
    if (figure.IsInPlay() && !figure.HasHolyWater() && ShootCooldown == 0) PlayAttackAnimation();
}

void BaseCannon::TryShoot() {
    // A second bullet event within the cooldown is dropped.
    if (ShootCooldown > 0) return;
    ShootCooldown = cooldownTime;
    PlayClip(&SoundManager::dragonAttack);

    CannonBall& ball =
        Instantiate(*cannonPrefab, {.parent = Object().Parent(), .position = shootLocate->Position(), .active = true});
    // The sign of the x scale gives the facing: a scale of -1 and a speed of 10 give (-10, 0)
    // before the rotation. A scale other than 1 or -1 changes the speed as well.
    ball.rigidbody2D->velocity = Rotated({Object().LocalScale().x * shootSpeed, 0}, Object().Rotation());
    const std::vector<Collider*> own = Object().GetComponentsInChildren<Collider>();
    for (Collider* flame : ball.Object().GetComponentsInChildren<Collider>()) {
        // The ball bursts on what it touches, so it must ignore every collider of the cannon that
        // spat it.
        for (Collider* part : own) flame->IgnoreCollision(*part);
    }
}

void BaseCannon::OnCollisionEnter(const Collision& collision) {
    // Ice water breaks it still when it has set: the drop is the same particle.
    if (IsDisable || IsTakeHolyWater || !collision.object.GetComponentInParent<IceWaterController>()) return;
    // Has to come before `DoBreak`, because this animation is refused once `IsDisable` is set.
    PlayDeathIceAnimation();
    DoBreak();
}

void BaseCannon::Smash() {
    if (IsDisable) return;
    PlayDeathAnimation();
    DoBreak();
}

void BaseCannon::DoBreak() {
    PlayClip(&SoundManager::dragonDeath);
    // What follows runs once, however often a break is asked for.
    if (std::exchange(IsDisable, true)) return;
    mainCollider->Object().SetLayer(Layers::Index("DeadBody"));
    GameManager::instance->SoftButton();
    if (isEnemy) FallAsEnemy();
}

void BaseCannon::FallAsEnemy() {
    // Does nothing if the cannon is not in the list.
    std::erase(MapLevelManager::Instance->allCannonEnemies, Ref<BaseCannon>(this));
    CountKill();
    rig->velocity = Vec2(0);
    rig->constraints = BodyConstraints::FreezeRotation();
    Object().SetRotation(0);
    headDragon->Object().SetActive(false);
    stunEffect->SetActive(true);
}

void BaseCannon::OnTakeHolyWater(SceneObject& holyWater) {
    IsTakeHolyWater = true;
    holyWater.SetActive(false);
    PlayClip(&SoundManager::acTakeSword);
}

void BaseCannon::Play(const std::string& animation, bool loop) {
    // Without a skeleton on the handler, nothing is played.
    if (SkeletonView* view = handler->View()) SkeletonExtension::PlayUnlessCurrent(*view, animation, loop);
}

void BaseCannon::PlayIdleAnimation() {
    Play(idleName, true);
}

void BaseCannon::PlayAttackAnimation() {
    Play(attackName, false);
}

void BaseCannon::PlayDeathAnimation() {
    Play(deathName, false);
    if (SkeletonView* view = handler->View()) view->Initialize();
}

void BaseCannon::PlayDeathIceAnimation() {
    if (!IsDisable) Play(deathIceName, false);
}

void SmashCannonUnder(const SceneObject& struck) {
    // The marker is looked for first, since other things may carry it; the cast then picks out
    // cannons and gives null for the rest.
    if (auto* cannon = dynamic_cast<BaseCannon*>(struck.GetComponentInParent<IDieByFallingStone>())) cannon->Smash();
}

}  // namespace vantry
