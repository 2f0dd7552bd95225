#include "level/actors/red_wolf.h"

#include "engine/physics/body.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kSwordFightSeconds = 1;

}  // namespace

void RedWolf::Describe(Fields& fields) {
    EnemyBase::Describe(fields);
    fields("eatAnimationName", eatAnimationName);
    fields("layerMaskMeat", layerMaskMeat);
}

void RedWolf::InitSoundAttack() {
    if (const auto sounds = SoundManager::Instance()) attackAudio_ = sounds->wolfAttack;
}

void RedWolf::FixedUpdate() {
    if (eating_ || !Prowl()) return;

    hitPlayer = Reach(lmPlayer);
    if (hitPlayer) return OnPrepareAttack();

    if (const CastHit meat = Reach(layerMaskMeat)) {
        eating_ = true;
        rig->velocity = Vec2(0);
        PlayAnim(eatAnimationName, true);
        meat.collider->Object().SetActive(false);
    }
}

bool RedWolf::IsPrey(const SceneObject& seen) const {
    if (seen.HasTag(Utils::kTagWolf)) return false;
    return seen.HasTag(Utils::kTagMeat) || EnemyBase::IsPrey(seen);
}

void RedWolf::OnPrepareAttack() {
    rig->velocity = Vec2(0);
    if (DeathMark) return PlayIdle();
    Confront(kSwordFightSeconds, "dog");
}

void RedWolf::OnDie(EDieReason dieReason) {
    if (IsDead()) return;
    PlayDeath(dieReason);
    BecomeCorpse();
    if (skull) skull->SetActive(true);
    PlayClip(&SoundManager::wolfDie);
    LeaveLevel();
}

}  // namespace vantry
