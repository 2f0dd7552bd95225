/*
 * Gives the player feedback: video loading marks, haptics, sounds and the fades of the full-screen
 * overlay. The three public fades share Fade and differ in direction and in what becomes of the
 * overlay afterwards.
 */
#include "engine/haptics/haptics.h"
#include "engine/widgets/canvas_group.h"
#include "foundation/timer/timer.h"
#include "level/flow/game_manager.h"
#include "services/ads/rewarded_video.h"
#include "state/sound/sound_manager.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

constexpr float kStonePulseCooldown = 0.2f;

}  // namespace

void GameManager::Update() {
    // ShowWinPanel sets this flag, so the marks stop refreshing after a win; a loss leaves them
    // running.
    if (flagCheckFetchRewardIcon_) return;
    for (const auto& mark : {fetchSkipLevelInGame, fetchIncreaseRewardWin, fetchSkipLevelLose}) {
        RewardedVideo::RefreshLoadingMark(*mark);
    }
}

void GameManager::SelectionButton() {
    Haptics::Play(HapticPreset::Selection);
}

void GameManager::SuccessButton() {
    Haptics::Play(HapticPreset::Success);
}

void GameManager::WarningButton() {
    Haptics::Play(HapticPreset::Warning);
}

void GameManager::FailureButton() {
    Haptics::Play(HapticPreset::Failure);
}

void GameManager::RigidButton() {
    Haptics::Play(HapticPreset::RigidImpact);
}

void GameManager::SoftButton() {
    Haptics::Play(HapticPreset::SoftImpact);
}

void GameManager::LightButton() {
    Haptics::Play(HapticPreset::LightImpact);
}

void GameManager::MediumButton() {
    Haptics::Play(HapticPreset::MediumImpact);
}

void GameManager::HeavyButton() {
    Haptics::Play(HapticPreset::HeavyImpact);
}

// Limits stone pulses to one per cooldown. Hits at 0, 0.1 and 0.25 seconds give pulses at 0 and
// 0.25, as the timer swallows the middle one.
void GameManager::VibrateStone() {
    if (TimerChangeStone && TimerChangeStone->IsPlaying()) return;
    TimerChangeStone = std::make_shared<Kestrune::Timer::Timer>();
    TimerChangeStone->FinishedAsObservable()
        .Subscribe([this](UnitValue) {
            // The member is emptied before Stop, while the local pointer keeps the timer alive for
            // the call.
            if (const auto timer = std::exchange(TimerChangeStone, nullptr)) timer->Stop();
        })
        .AddTo(*this);
    TimerChangeStone->Start(kStonePulseCooldown);
    RigidButton();
}

void GameManager::PlayWinAhap() {
    Haptics::Play(Haptics::LoadPattern(winAhapFile));
}

void GameManager::PlaySoundLavaOnWater() {
    PlayClip(&SoundManager::acStoneApear);
    // The exchange leaves the flag set, so later calls play just the stone sound while it stays
    // so.
    if (!std::exchange(playingSoundLava_, true)) PlayClip(&SoundManager::acLavaOnWater);
}

void GameManager::SoundClickButton() {
    PlayClip(&SoundManager::acClick);
}

void GameManager::FadeIn(float duration, Action action) {
    Fade(0, 1, duration, [this, action = std::move(action)] {
        // Whatever becomes of the action, the player must not be left with a black screen.
        fade->Object().SetActive(false);
        if (action) action();
    });
}

// Unlike FadeIn, leaves the overlay opaque, so GoToMenu can change scenes behind it.
void GameManager::FadeIn2(float duration, Action action) {
    Fade(0, 1, duration, std::move(action));
}

// The overlay ends at alpha zero but stays active.
void GameManager::FadeOut(float duration, Action action) {
    Fade(1, 0, duration, std::move(action));
}

void GameManager::Fade(float fromAlpha, float toAlpha, float duration, Action action) {
    fade->Object().SetActive(true);
    // Set explicitly, because an earlier fade may have left the overlay at either end.
    fade->alpha = fromAlpha;
    Tweens::Fade(*fade, toAlpha, duration).Tagged(*this).Then(std::move(action));
}

}  // namespace vantry
