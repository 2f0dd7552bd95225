/*
 * Tells hazards whose collider they have met, and what stands nearest to them. `Figure::Of` climbs
 * from a collider to the character that owns it, and the queries and `Kill` then work on whichever
 * pointer is set. `NearestTarget` uses the same lookup to pass over the dead.
 */
#include "level/hazards/nearest_target.h"

#include <limits>

#include "engine/physics/queries.h"
#include "level/actors/enemy_base.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/player_manager.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

/// A figure is where it stands, and a pin is where it began, however far it has been pulled.
Vec2 ReferencePoint(const SceneObject& object) {
    // Only the direct parent is asked for a character, so a collider nested deeper is measured
    // from its own position.
    const SceneObject* parent = object.Parent();
    const bool byParent = parent && (object.HasTag(Utils::kTagStickBarrier) || parent->GetComponent<EnemyBase>() ||
                                     parent->GetComponent<PlayerManager>() || parent->GetComponent<HostageManager>());
    return byParent ? parent->Position() : object.Position();
}

bool IsCover(const SceneObject& object) {
    return object.HasTag(Utils::kTagWallBottom) || object.HasTag(Utils::kTagHurdle) || object.HasTag(Utils::kTagRope) ||
           object.HasTag(Utils::kTagStickBarrier);
}

}  // namespace

Figure Figure::Of(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return {object.GetComponentInParent<PlayerManager>(), object.GetComponentInParent<EnemyBase>(),
            object.GetComponentInParent<CharsBase>()};
}

bool Figure::IsDead() const {
    return (hero && hero->IsDead()) || (enemy && enemy->IsDead()) || (hostage && hostage->IsDead());
}

bool Figure::IsInPlay() const {
    return (hero && vantry::IsInPlay(hero->state)) || (enemy && enemy->IsInPlay()) ||
           (hostage && vantry::IsInPlay(hostage->state));
}

bool Figure::HasHolyWater() const {
    return (hero && hero->IsTakeHolyWater) || (enemy && enemy->IsTakeHolyWater) ||
           (hostage && hostage->IsTakeHolyWater);
}

void Figure::Kill() const {
    // Checked before anyone is touched. On an empty figure this is false and the three calls below
    // are skipped too.
    if (HasHolyWater()) return;
    if (hero) hero->OnDeath(EDieReason::Normal);
    if (enemy) enemy->OnDie(EDieReason::Normal);
    if (hostage) hostage->OnDie(true);
}

Collider* NearestTarget(const Collider& zone, const SceneObject& watcher, Axis axis) {
    Collider* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Collider* solid : Physics::OverlapSolids(zone)) {
        // Only one axis counts: along X, a solid 1 unit aside and 5 above is 1 away, and beats one
        // that is 2 aside and level.
        const Vec2 apart = ReferencePoint(solid->Object()) - watcher.Position();
        const float distance = std::abs(axis == Axis::X ? apart.x : apart.y);
        // Anything passed over leaves `least` alone, so a living figure behind a corpse is still
        // found. On a tie the earlier solid stays.
        if (distance >= least || solid->Object().HasTag(Utils::kTagWin) || Figure::Of(*solid).IsDead()) continue;
        nearest = solid;
        least = distance;
    }
    // Cover is judged only once the nearest is known. With a wall at 2 and the hero at 3 the
    // answer is null; with the hero at 2 and the wall at 3 it is the hero. Dropping cover inside
    // the loop would let watchers see through walls.
    return nearest && !IsCover(nearest->Object()) ? nearest : nullptr;
}

}  // namespace vantry
