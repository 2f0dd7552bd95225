/*
 * Plays the game's clips through two audio sources, one for effects and one for music, each ruled
 * by its own player setting. A single table of member pointers lists the clips that are plain
 * fields, so describing them and preparing them at start run over the same list. Every play first
 * brings the mute of its source in line with the setting, then starts the clip only if the setting
 * is on. The free functions at the end let callers play an effect without holding the manager.
 */
#include "state/sound/sound_manager.h"

#include "engine/core/random.h"
#include "state/data/data.h"

namespace vantry {
namespace {

// Compared with the active scene's name to choose the music, so the two must match exactly.
constexpr std::string_view kMenuScene = "MainMenu";

/// Every single clip, the music first.
constexpr std::pair<const char*, AudioClip SoundManager::*> kClips[] = {
    {"acMainMenuMusic", &SoundManager::acMainMenuMusic},
    {"acGamePlayMusic", &SoundManager::acGamePlayMusic},
    {"castleBackgroundClip", &SoundManager::castleBackgroundClip},
    {"acClick", &SoundManager::acClick},
    {"btnStart", &SoundManager::btnStart},
    {"acWin", &SoundManager::acWin},
    {"acLose", &SoundManager::acLose},
    {"hammerBuildClip", &SoundManager::hammerBuildClip},
    {"acMoveStick", &SoundManager::acMoveStick},
    {"acMoveStickClick", &SoundManager::acMoveStickClick},
    {"acFoundOtherStick", &SoundManager::acFoundOtherStick},
    {"acCutRope", &SoundManager::acCutRope},
    {"acLavaApear", &SoundManager::acLavaApear},
    {"acLavaOnWater", &SoundManager::acLavaOnWater},
    {"acStoneApear", &SoundManager::acStoneApear},
    {"teleportSound", &SoundManager::teleportSound},
    {"mineActiveClip", &SoundManager::mineActiveClip},
    {"mineExplodeClip", &SoundManager::mineExplodeClip},
    {"acTakeSword", &SoundManager::acTakeSword},
    {"acOpenChest", &SoundManager::acOpenChest},
    {"useHolyWater", &SoundManager::useHolyWater},
    {"heroJumpWin", &SoundManager::heroJumpWin},
    {"heroCry", &SoundManager::heroCry},
    {"heroDie", &SoundManager::heroDie},
    {"heroDieFire", &SoundManager::heroDieFire},
    {"acPrincessApear", &SoundManager::acPrincessApear},
    {"acPrincessSave", &SoundManager::acPrincessSave},
    {"acPrincessDie", &SoundManager::acPrincessDie},
    {"acMeleeAttack", &SoundManager::acMeleeAttack},
    {"punch", &SoundManager::punch},
    {"audioEnemyShoot", &SoundManager::audioEnemyShoot},
    {"acEnemyDie", &SoundManager::acEnemyDie},
    {"wolfAttack", &SoundManager::wolfAttack},
    {"wolfDie", &SoundManager::wolfDie},
    {"dragonAttack", &SoundManager::dragonAttack},
    {"dragonDeath", &SoundManager::dragonDeath},
    {"fireBallExplode", &SoundManager::fireBallExplode},
};

}  // namespace

void SoundManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("audioSource", audioSource);
    fields("audioSouceBG", audioSouceBG);
    fields("acCoinApear", acCoinApear);
    // A clip field left out of the table would be neither described here nor prepared in `Start`.
    // The coin clips form a vector, which the table's pointer type cannot name, hence their
    // separate lines.
    for (const auto& [name, clip] : kClips) fields(name, this->*clip);
}

void SoundManager::Start() {
    for (const auto& [name, clip] : kClips) Prepare(this->*clip);
    for (const AudioClip& clip : acCoinApear) Prepare(clip);
}

void SoundManager::PlaySound(const AudioClip& clip) {
    CheckSound();
    // Muting alone would not do: an effect started while muted could become audible midway once
    // the setting is turned on.
    if (Data::UserSound()) audioSource->PlayOneShot(clip);
}

void SoundManager::PlayBackgroundMusic() {
    PlayMusic(Scenes::ActiveName() == kMenuScene ? acMainMenuMusic : acGamePlayMusic);
}

void SoundManager::PlayMusic(const AudioClip& clip) {
    CheckBgMusic();
    // With music off the source keeps its former clip and nothing starts. Turning the setting on
    // later and calling `CheckBgMusic` only lifts the mute; hearing this track takes another play
    // call.
    if (!Data::UserMusic()) return;
    audioSouceBG->clip = clip;
    audioSouceBG->Play();
}

void SoundManager::CheckBgMusic() {
    audioSouceBG->SetMuted(!Data::UserMusic());
}

void SoundManager::CheckSound() {
    audioSource->SetMuted(!Data::UserSound());
}

void PlayClip(AudioClip SoundManager::*clip) {
    if (const auto manager = SoundManager::Instance()) manager->PlaySound((*manager).*clip);
}

void PlayCoinClip() {
    const auto manager = SoundManager::Instance();
    // An empty list has no valid index to draw.
    if (!manager || manager->acCoinApear.empty()) return;
    // Relies on `Range` leaving out its upper bound: three clips must give 0, 1 or 2.
    manager->PlaySound(manager->acCoinApear[Random::Range(0, static_cast<int>(manager->acCoinApear.size()))]);
}

}  // namespace vantry
