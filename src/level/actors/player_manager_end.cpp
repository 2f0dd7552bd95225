/*
 * Settles how the hero's attempt ends. A death marks him dead and the level lost, shows the reason
 * and tells the map level a moment later. A win either goes straight to the cheer in `IsShowWin`,
 * or first plays an opening while `DelayWin` counts down to the won state. Both win routines ask
 * again after their first wait whether he has died, since a death can fall in between.
 */
#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "level/flow/map_level_manager.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr int kOverlayTrack = 1;
constexpr float kOverlayFadeSeconds = 0.2f;
constexpr Vec2 kFallenFeetSize{0.1f, 0.01f};
constexpr Vec2 kFallenFeetOffset{0, -0.1f};
constexpr float kDespairSeconds = 1;
constexpr float kLoseRelayDelay = 0.1f;

constexpr float kCollectingWinDelay = 1;
constexpr float kCheerDelay = 0.5f;
constexpr float kCheerSeconds = 0.5f;
constexpr float kSecondCheerSeconds = 0.66f;

}  // namespace

bool PlayerManager::CanDie() const {
    return IsInPlay(state) && !IsLevelWon();
}

void PlayerManager::OnDeath(EDieReason reason) {
    if (CanDie()) OnPlayerDie(reason);
}

// A null bomb does nothing, and holy water shields him from blasts as it does from traps.
void PlayerManager::OnExplodedAt(BombItem* bomb) {
    if (bomb && !IsTakeHolyWater) OnDeath(EDieReason::Normal);
}

void PlayerManager::TouchHazard() {
    SignalHeroDeath();
    OnDeath(EDieReason::Normal);
}

// Assigning the constraints replaces whatever the body had, so from here only its rotation is
// frozen.
void PlayerManager::StandUpright() {
    Object().SetRotation(0);
    rigid->constraints = BodyConstraints::FreezeRotation();
}

// Only a won level stops this method. `LoseGoalTo` calls it without `CanDie`, so such callers must
// make sure that he is still playing; a second call would start a second `RelayLoss`.
void PlayerManager::OnPlayerDie(EDieReason reason) {
    if (IsLevelWon()) return;
    DisposeCollectGem();
    // A pending return to idle would otherwise fire during the death animation and replace it.
    CancelReturnsToIdle();
    state = EUnitState::Die;
    PlayAnimLosePet();
    GameManager::instance->gameState = EGameState::Lose;
    rigid->velocity = Vec2(0);
    StandUpright();
    // Fades the overlay track to empty, so that nothing on it covers the death animation.
    skeleton->SetEmptyAnimation(kOverlayTrack, kOverlayFadeSeconds);
    ShowDeath(reason);
    StartRoutine(RelayLoss());
}

void PlayerManager::ShowDeath(EDieReason reason) {
    switch (reason) {
        case EDieReason::Normal:
            PlayAnim(dieAnimationName, false);
            dieEffect->SetActive(true);
            // The feet shrink to 0.1 by 0.01 to suit a fallen body; a `ground` without a box
            // collider is left as it is.
            if (auto* feet = ground->GetComponent<BoxCollider>()) {
                feet->SetSize(kFallenFeetSize);
                feet->SetOffset(kFallenFeetOffset);
            }
            PlayClip(&SoundManager::heroDie);
            break;
        case EDieReason::Fire:
            PlayAnim(dieFireAnimationName, false);
            PlayClip(&SoundManager::heroDieFire);
            break;
        case EDieReason::Ice:
            PlayAnim(freezeAnimationName, false);
            dieEffect->SetActive(false);
            PlayClip(&SoundManager::heroDieFire);
            break;
        case EDieReason::Despair:
            PlayAnim(failAnimationName, false);
            dieEffect->SetActive(false);
            PlayClip(&SoundManager::heroCry);
            // The first animation plays once, and after one second the second takes over and
            // loops.
            After(*this, kDespairSeconds, [this] { PlayAnim(fail1AnimationName, true); });
            break;
    }
}

Routine PlayerManager::RelayLoss() {
    GameManager::instance->isShowLosing = true;
    co_await Seconds(kLoseRelayDelay);
    MapLevelManager::Instance->OnLose();
}

void PlayerManager::OnWin(bool playcollect, bool saveMyWife) {
    if (IsDead()) return;
    rigid->velocity.x = 0;
    StandUpright();
    beginMove = false;
    if (HostageManager::instance) Face(HostageManager::instance->Object());

    // Without an opening, each call starts the cheer. With one, `win_` admits only the first call:
    // the exchange returns false then and true afterwards, which leaves just the pet's animation
    // to play.
    if (!playcollect) {
        StartRoutine(IsShowWin());
    } else if (!std::exchange(win_, true)) {
        PlayOpenAnimation(saveMyWife);
        heading_ = 0;
        // An idle animation arriving now would replace the opening, whose completion is what
        // starts the cheer.
        CancelReturnsToIdle();
        StartRoutine(DelayWin());
    }
    PlayAnimWinPet();
}

Routine PlayerManager::DelayWin() {
    co_await Seconds(kCollectingWinDelay);
    if (!IsDead()) {
        GameManager::instance->gameState = EGameState::Win;
        state = EUnitState::Win;
    }
    MapLevelManager::Instance->OnWin();
}

Routine PlayerManager::IsShowWin() {
    co_await Seconds(kCheerDelay);
    // Cancelling after the wait also catches a return to idle that was scheduled during that half
    // second.
    CancelReturnsToIdle();
    if (!IsDead()) Celebrate();
    co_await Seconds(kCheerSeconds);
    MapLevelManager::Instance->OnWin();
}

// Quests other than a rescue loop the plain win with its sound. A rescue loops the event cheer
// when an easter egg is set or hard mode is on; otherwise the second win plays once and the third
// loops from 0.66 seconds on.
void PlayerManager::Celebrate() {
    rigid->velocity.x = 0;  // He may have set off again since the last enemy fell.
    if (MapLevelManager::Instance->eQuestType != EQuestType::SaveHostage) {
        PlayWinAnimation(true);
        PlayClip(&SoundManager::heroJumpWin);
    } else if (Data::idEasterEgg != Data::kNoPet || Utils::isHardMode) {
        PlayWinEventAnimation(true);
    } else {
        PlayWin2Animation(false);
        After(*this, kSecondCheerSeconds, [this] { PlayWin3Animation(true); });
    }
}

}  // namespace vantry
