/*
 * Runs a crossbow that watches a zone and fires once. `Update` paces the searches; each takes the
 * nearest solid along the line of fire, and a figure in play sets off `TryShoot`, which launches
 * the arrows and ends in `DoBreak`. From then on `spent_` stops the searching.
 */
#include "level/hazards/trap_arrow.h"

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/flow/game_manager.h"
#include "level/hazards/nearest_target.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {

void TrapArrow::Describe(Fields& fields) {
    fields("moveSpeed", moveSpeed);
    fields("searchCollider", searchCollider);
    fields("mainCollider", mainCollider);
    fields("idleName", idleName);
    fields("deathName", deathName);
    fields("skeleton", skeleton);
    fields("arrows", arrows);
    fields("timeCheck", timeCheck);
}

void TrapArrow::Start() {
    skeleton->SetAnimation(0, idleName, true);
}

void TrapArrow::Update() {
    if (spent_) return;
    // The wait starts at 0, so the first search comes on the first frame.
    if (untilSearch_ > 0) {
        untilSearch_ -= Time::Delta();
        return;
    }
    untilSearch_ = timeCheck;
    SearchShoot();
}

bool TrapArrow::IsVertical() const {
    // An exact match: any other angle is treated as horizontal.
    return Object().LocalRotation() == 90;
}

void TrapArrow::SearchShoot() {
    if (Collider* target = NearestTarget(*searchCollider, Object(), IsVertical() ? Axis::Y : Axis::X)) Search(*target);
}

void TrapArrow::Search(Collider& collider) {
    if (Figure::Of(collider).IsInPlay()) TryShoot();
}

void TrapArrow::TryShoot() {
    PlayClip(&SoundManager::acMeleeAttack);
    const Vec2 scale = Object().LocalScale();
    // Multiplied by the scale below, a horizontal shot goes left at x = 1 and right at x = -1. A
    // vertical one is multiplied by y, which mirroring leaves alone, so its sign is picked from x
    // here. The scale's size also affects the speed.
    const Vec2 direction = IsVertical() ? Vec2(0, scale.x == 1 ? -1 : 1) : Vec2(-1, 0);
    for (const Ref<Body>& arrow : arrows) arrow->velocity = direction * scale * moveSpeed;
    skeleton->SetAnimation(0, deathName, false);
    DoBreak();
}

void TrapArrow::DoBreak() {
    if (std::exchange(spent_, true)) return;
    mainCollider->SetEnabled(false);
    GameManager::instance->SoftButton();
}

void ArrowTrapArrow::OnTriggerEnter(Collider& other) {
    for (const std::string_view tag : {Utils::kTagBodyPlayer, Utils::kTagEnemy, Utils::kTagHostage, Utils::kTagWolf}) {
        if (other.Object().HasTag(tag)) Object().SetActive(false);
    }
}

}  // namespace vantry
