/*
 * Carries the hostage from her call for help to rescue or death. Meeting the hero wins the level
 * and starts a chain: Untie plays the untying, whose completion starts GiveThanks or GiveEgg, and
 * either one ends by telling the hero that she is saved. Hazards pass through TouchHazard and
 * Succumb, which take the hero's life along with hers, while an enemy's blow arrives at OnDie.
 * Holy water shields her on both paths, and lets her kill a foe through OnAttackEnemy and
 * LandBlow.
 */
#include "level/actors/hostage_manager.h"

#include <utility>

#include "engine/render/particle_effect.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/enemy_base.h"
#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "level/flow/map_level_manager.h"
#include "state/catalogue/hero_data.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/skeleton/skeleton_extension.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kCallForHelpDelay = 0.5f;
constexpr float kUntieDelay = 0.66f;
constexpr float kFirstThanksSeconds = 1.5f;
constexpr float kEggRaiseSeconds = 0.8f;
constexpr float kEggHoldSeconds = 0.5f;
constexpr float kTransformationSeconds = 0.67f;
constexpr float kAttackSeconds = 0.75f;

/// In front of the hero, so that he does not hide the egg.
constexpr int kEggSortingOrder = 11;

void TellHeroSheIsSaved() {
    PlayerManager::instance->OnWin(true, true);
}

}  // namespace

void HostageManager::Describe(Fields& fields) {
    CharsBase::Describe(fields);
    fields("pheart", pheart);
    fields("untieAnimationName", untieAnimationName);
    fields("eventAttack", eventAttack);
}

void HostageManager::Awake() {
    instance = this;
    ChangeSkin();
}

void HostageManager::ChangeSkin() {
    SkeletonExtension::ChangeSkin(*skeleton, HeroData::SkinPrincessByIndex(Data::currentPrincess));
}

void HostageManager::Start() {
    After(*this, kCallForHelpDelay, [] { PlayClip(&SoundManager::acPrincessApear); });
    if (MapLevelManager::Instance) MapLevelManager::Instance->trTarget = Object();

    skeleton->onEvent.Add(*this, [this](const std::string& event) {
        if (event == eventAttack) LandBlow();
    });
    skeleton->onComplete.Add(*this, [this](const std::string&) {
        if (skeleton->AnimationName() != untieAnimationName) return;
        // She gives an egg only if a pet is set and hard mode is off, and plain thanks otherwise.
        // Other animations that complete were turned away above, so only the untying leads on.
        const bool givesEgg = Data::idEasterEgg != Data::kNoPet && !Utils::isHardMode;
        StartRoutine(givesEgg ? GiveEgg() : GiveThanks());
    });

    if (PlayerManager::instance) {
        Face(PlayerManager::instance->Object());
    } else {
        GameManager::instance->gTargetFollow = Object();
    }
}

void HostageManager::Face(const SceneObject& other) {
    skeleton->SetScaleX(static_cast<float>(Utils::ChangeScale(Object().Position(), other.Position())));
}

void HostageManager::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.Object();
    // The hero is met even after she has drunk holy water; only hazards stop mattering then.
    if (object.HasTag(Utils::kTagBodyPlayer)) {
        MeetHero();
    } else if (!IsTakeHolyWater) {
        TouchHazard(object);
    }
}

void HostageManager::MeetHero() {
    if (IsLevelOver() || PlayerManager::instance->IsDead()) return;
    GameManager& game = *GameManager::instance;
    if (!std::exchange(game.FlagHostageMeetCharacter, true)) game.SuccessButton();
    game.gameState = EGameState::Win;
    TellHeroSheIsSaved();
    PlayWin();
}

void HostageManager::PlayWin() {
    if (std::exchange(win_, true)) return;
    StartRoutine(Untie());
    Face(PlayerManager::instance->Object());
}

Routine HostageManager::Untie() {
    co_await Seconds(kUntieDelay);
    // The active heart doubles as the sign that she has been freed. IdleAfter reads it too, so
    // that a return to idle left over from a drink or a blow does not cut off the untying.
    if (pheart->Object().ActiveSelf()) co_return;
    pheart->Object().SetActive(true);
    PlayAnim(untieAnimationName, false);
    PlayClip(&SoundManager::acPrincessSave);
}

Routine HostageManager::GiveThanks() {
    PlayAnim(winAnimationName, true);
    co_await Seconds(kFirstThanksSeconds);
    Guarded("the hostage's thanks", [this] { PlayAnim(win2AnimationName, true); });
    TellHeroSheIsSaved();
}

Routine HostageManager::GiveEgg() {
    // A failure in the pet's animations must not hold up the ending: it is reported, and the hero
    // is still told below. Without one he is told after 0.8 + 0.5 = 1.3 seconds.
    try {
        const auto animations = HeroData::GetAnimationPetGiveEgg();
        skeleton->sortingOrder = kEggSortingOrder;
        PlayAnim(animations.first, false);
        co_await Seconds(kEggRaiseSeconds);
        PlayAnim(animations.second, true);
        co_await Seconds(kEggHoldSeconds);
    } catch (const std::exception&) {
        ReportEscapedException(Path());
    }
    TellHeroSheIsSaved();
}

void HostageManager::TouchHazard(SceneObject& hazard) {
    if (hazard.HasTag(Utils::kTagGas)) {
        Succumb(EDieReason::Normal);
        return;
    }

    EDieReason reason = EDieReason::Normal;
    if (hazard.HasTag(Utils::kTagLava)) {
        reason = EDieReason::Fire;
    } else if (hazard.HasTag(Utils::kTagIce)) {
        reason = EDieReason::Ice;
    } else if (!hazard.HasTag(Utils::kTagTrap) && !hazard.HasTag(Utils::kTagArrow)) {
        return;
    }

    // Lava gives Fire and ice water gives Ice, which may hiss; a trap or an arrow keeps Normal and
    // does not. Gas has already returned above, without this signal.
    if (SignalHostageDeath() && reason != EDieReason::Normal) PlayClip(&SoundManager::acLavaOnWater);
    if (Succumb(reason) && hazard.HasTag(Utils::kTagArrow)) ConsumeArrow(hazard);
}

bool HostageManager::Succumb(EDieReason reason) {
    // A hazard kills her only together with the hero: if he is missing or cannot die, nothing
    // happens, and the false result makes TouchHazard leave the arrow alone.
    if (!PlayerManager::instance || !PlayerManager::instance->CanDie()) return false;
    PlayerManager::instance->OnPlayerDie(EDieReason::Despair);
    PlayDie(reason);
    return true;
}

void HostageManager::PlayDie(EDieReason reason) {
    if (IsTakeHolyWater) return;
    if (reason == EDieReason::Ice) {
        PlayAnim(freezyAnimationName, false);
    } else {
        skull->SetActive(true);
        PlayAnim(reason == EDieReason::Fire ? fireAnimationName : loseAnimationName, false);
    }
    PlayClip(&SoundManager::acPrincessDie);
}

void HostageManager::OnDie(bool /*effect*/) {
    if (IsTakeHolyWater) return;
    // Once the level is won or the hero is dead, there is nothing more to lose: the skull stays as
    // it was and only her cry is heard.
    if (!IsLevelWon() && !(PlayerManager::instance && PlayerManager::instance->IsDead())) {
        skull->SetActive(true);
        LoseLevel();
    }
    PlayClip(&SoundManager::acPrincessDie);
}

void HostageManager::OnTakeHolyWater(SceneObject& holyWater) {
    IsTakeHolyWater = true;
    holyWater.SetActive(false);
    SkeletonExtension::ChangeSkin(*skeleton, HeroData::TransfromWonder);
    PlayClip(&SoundManager::acTakeSword);
    state = EUnitState::Playing;
    PlaySuperManApear();
    IdleAfter(kTransformationSeconds);
}

void HostageManager::OnAttackEnemy(EnemyBase* enemy) {
    if (IsDead()) return;
    // The kill waits for the skeleton's attack event, when LandBlow reads this. A null enemy still
    // gets the animation, but then nobody dies.
    foe_ = enemy;
    if (enemy) Face(enemy->Object());
    PlayAttackAnimation();
    IdleAfter(kAttackSeconds);
}

void HostageManager::LandBlow() {
    PlayClip(&SoundManager::acMeleeAttack);
    if (foe_ && !foe_->IsDead()) foe_->OnDie(EDieReason::Normal);
}

void HostageManager::IdleAfter(float seconds) {
    After(*this, seconds, [this] {
        // Checked when the time is up, not when it is set, since she may have died or been untied
        // meanwhile.
        if (!IsDead() && !pheart->Object().ActiveSelf()) OnIdleState();
    });
}

void HostageManager::OnIdleState() {
    state = EUnitState::Playing;
    PlayIdleAnimation(true);
}

void HostageManager::PlayIdleAnimation(bool isLoop) {
    PlayAnim(IsTakeHolyWater ? idleWonderWomanAnimationName : idleAnimationName, isLoop);
}

void HostageManager::PlayAttackAnimation() {
    // Without holy water she has no attack to show, and loops her idle animation instead.
    PlayAnim(IsTakeHolyWater ? attackWonderWomanAnimationName : idleAnimationName, !IsTakeHolyWater);
}

void HostageManager::PlaySuperManApear() {
    PlayAnim(apearWonderWomanAnimationName, false);
}

}  // namespace vantry
