/*
 * Blows a bomb up on contact and tells what the blast reaches. A collision goes through
 * CheckCollision, which derived bombs can override, to DoExplode, which frees the effect, gathers
 * the receivers, calls them and destroys the bomb. The crushing test beside it sorts weights by
 * tag.
 */
#include "level/hazards/bomb_item.h"

#include "engine/physics/queries.h"
#include "level/actors/level_rules.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {

void BombItem::Describe(Fields& fields) {
    fields("radius", radius);
    fields("collider2d", collider2d);
    fields("explodeMask", explodeMask);
    fields("effect", effect);
    fields("isLeverActivated", isLeverActivated);
}

Vec2 BombItem::ExplosionCenter() const {
    return collider2d ? collider2d->Bounds().Center() : Object().Position();
}

void BombItem::OnCollisionEnter(const Collision& collision) {
    if (!collision.object.HasTag(Utils::kTagRope)) CheckCollision(collision.collider);
}

void BombItem::CheckCollision(Collider& /*other*/) {
    DoExplode();
}

void BombItem::DoExplode() {
    // Set before anyone is told, so a receiver whose reaction leads back here cannot start the
    // blast again.
    if (std::exchange(exploded_, true)) return;
    // Moved out of the bomb first, or it would be destroyed along with it.
    effect->SetParent(Object().Parent(), Keep::WorldPlacement);
    effect->SetRotation(0);
    effect->SetLocalScale(Vec2(radius));
    effect->SetActive(true);

    std::vector<IExplodeReceiver*> receivers;
    for (const Collider* reached : Physics::OverlapCircleAll(ExplosionCenter(), radius, explodeMask)) {
        if (IsSearchZone(reached->Object())) continue;
        auto* receiver = reached->Object().GetComponentInParent<IExplodeReceiver>();
        if (receiver && std::ranges::count(receivers, receiver) == 0) receivers.push_back(receiver);
    }
    // Called only when the list is complete, so what one receiver does cannot change who is told.
    for (IExplodeReceiver* receiver : receivers) receiver->OnExplodedAt(this);

    Object().Destroy();
    PlayClip(&SoundManager::mineExplodeClip);
}

bool IsCrushingWeight(const SceneObject& object) {
    // The stone tag alone does not decide: a bomb with this tag crushes only if it waits for no
    // lever.
    if (!object.HasTag(Utils::kTagStone)) return object.HasTag(Utils::kTagChest) || object.HasTag(Utils::kTagItem);
    const auto* bomb = object.GetComponent<BombItem>();
    return !bomb || !bomb->IsLeverActivated();
}

}  // namespace vantry
