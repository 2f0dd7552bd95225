/*
 * Carries things between two linked portals. The entry portal records the body, stops it and
 * shrinks it towards its centre; after `durationTelePort` it hands the body to the linked portal's
 * `Recive`. That one places it, turns it to face outward, and lets `Release` choose its final
 * scale and start any missile before it grows back. The record of who has travelled lives in the
 * `GameManager`, so both ends share it.
 */
#include "level/hazards/portal_item.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/enemy_base.h"
#include "level/actors/holy_water_item.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/player_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/map_level_manager.h"
#include "level/hazards/mine_item.h"
#include "level/hazards/trap_arrow.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

constexpr std::array kTravellers{Utils::kTagBodyPlayer, Utils::kTagWolf,  Utils::kTagEnemy, Utils::kTagHostage,
                                 Utils::kTagChest,      Utils::kTagSword, Utils::kTagStone, Utils::kTagSpecialItem,
                                 Utils::kTagTrap,       Utils::kTagMeat,  Utils::kTagArrow, Utils::kTagBullet};

constexpr float kArrowSpeed = 6;
constexpr float kFireballSpeed = 5;

// The scales of the prefabs that are not at 1.
constexpr Vec2 kFireballScale{0.4f};
constexpr Vec2 kSwordScale{0.5f};
constexpr Vec2 kBombScale{0.4f};

/// Round things touch nothing while they travel: a bomb would go off on its way in.
void SetTangible(const SceneObject& traveller, bool tangible) {
    if (traveller.HasTag(Utils::kTagBullet) || traveller.GetComponent<CircleCollider>()) {
        traveller.Require<Collider>().SetEnabled(tangible);
    }
}

}  // namespace

void PortalItem::Describe(Fields& fields) {
    fields("linkedPortal", linkedPortal);
    fields("durationTelePort", durationTelePort);
    fields("durationMagnet", durationMagnet);
    fields("direction", direction);
}

void PortalItem::OnTriggerEnter(Collider& other) {
    Body* body = other.AttachedBody();
    // The tag is read from the collider that entered, not from the body that will travel.
    if (!body || std::ranges::count(kTravellers, other.Object().Tag()) == 0) return;
    // The whole thing travels, whichever part of it came in.
    const Ref<SceneObject> traveller = body->Object();
    auto& taken = GameManager::instance->targetCollects;
    // The exit portal finds the traveller listed too, and so does not send it back. The list also
    // absorbs further colliders of the same body.
    if (std::ranges::count(taken, traveller) > 0) return;
    taken.push_back(traveller);

    SetTangible(*traveller, false);
    // Leftover speed would pull against the move to the centre.
    body->velocity = Vec2(0);
    body->angularVelocity = 0;
    Tweens::Scale(*traveller, Vec2(0), durationMagnet);
    Tweens::Move(*traveller, Object().Position(), durationMagnet);
    PlayClip(&SoundManager::teleportSound);
    // With the defaults it has shrunk by 0.3 s, comes out at 0.5 s and is full size at 0.8 s. A
    // wait shorter than `durationMagnet` would leave the entry tweens running when `Recive` places
    // it. The traveller may be gone by then, hence the test.
    After(*this, durationTelePort, [this, traveller] {
        if (traveller && linkedPortal) linkedPortal->Recive(*traveller, linkedPortal->Object().Position());
    });
}

void PortalItem::Recive(SceneObject& target, Vec2 position) {
    target.SetLocalScale(Vec2(0));
    target.SetPosition(position);
    TurnFigure(target);
    SetTangible(target, true);
    // `Release` runs before the growing starts, so a missile is already turned, and reparented if
    // need be, when its scale begins to change.
    Tweens::Scale(target, Release(target), durationMagnet);
}

Vec2 PortalItem::Outward() const {
    // In the order of `PortalDirection`, whose value is the index: `Left` is 2 and gives (-1, 0).
    // Change both together.
    constexpr std::array kDirections{Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)};
    return kDirections.at(static_cast<std::size_t>(direction));
}

void PortalItem::TurnFigure(SceneObject& target) const {
    // Everyone faces the way out, enemies too, or they would stand looking back into the portal.
    const float facing = Outward().x;
    // A living enemy forgets its target and idles even at a vertical exit, where `facing` is 0 and
    // nobody is turned.
    if (auto* enemy = target.GetComponent<EnemyBase>(); enemy && !enemy->IsDead()) {
        enemy->target = nullptr;
        enemy->PlayIdle();
        if (facing != 0) enemy->saPlayer->SetScaleX(facing);
    }
    if (facing == 0) return;
    if (auto* hero = target.GetComponent<PlayerManager>()) hero->Turn(static_cast<int>(facing));
    if (auto* hostage = target.GetComponent<HostageManager>()) hostage->skeleton->SetScaleX(facing);
}

Vec2 PortalItem::Release(SceneObject& target) {
    using enum PortalDirection;
    if (target.HasTag(Utils::kTagArrow)) return ReleaseArrow(target, direction == Down || direction == Right);
    if (target.HasTag(Utils::kTagTrap) && target.Parent() && target.Parent()->GetComponent<TrapArrow>()) {
        // The arrow must leave its crossbow before `ReleaseArrow` sets a local rotation, which is
        // then relative to the map.
        target.SetParent(&MapLevelManager::Instance->Object(), Keep::WorldPlacement);
        return ReleaseArrow(target, direction == Up || direction == Left);
    }
    if (target.HasTag(Utils::kTagBullet)) {
        target.Require<Body>().velocity = Outward() * kFireballSpeed;
        return kFireballScale;
    }
    // Holy water may carry the sword's tag, but does not take the sword's scale.
    if (target.HasTag(Utils::kTagSword) && !target.GetComponent<HolyWaterItem>()) return kSwordScale;
    // A mine is also a `BombItem`, so it has to be excluded by name to grow back to 1.
    if (target.GetComponent<BombItem>() && !target.GetComponent<MineItem>()) return kBombScale;
    return Vec2(1);
}

// The two kinds of arrow need opposite mirroring because they point opposite ways at rest. A
// trap's arrow points left: leaving `Up`, the mirror makes it point right and the 90 degrees turn
// that upward. An arrow with its own tag points right, so `Up` needs the turn alone.
Vec2 PortalItem::ReleaseArrow(SceneObject& arrow, bool mirrored) {
    arrow.SetLocalRotation(Outward().x == 0 ? 90 : 180);
    // It hangs in the portal until it has grown, then flies, if it still exists.
    After(*this, durationMagnet, [this, body = Ref<Body>(arrow.Require<Body>())] {
        if (body) body->velocity = Outward() * kArrowSpeed;
    });
    return {mirrored ? -1 : 1, 1};
}

}  // namespace vantry
