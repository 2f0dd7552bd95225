#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "foundation/singleton/singleton.h"

namespace vantry {

/// Holds the game's sounds and plays them as the player's settings allow, which it tests at every call.
class SoundManager final : public Singleton<SoundManager> {
public:
    /// The source of the effects.
    Ref<AudioSource> audioSource;
    /// The source of the music.
    Ref<AudioSource> audioSouceBG;

    // Music
    AudioClip acMainMenuMusic;
    AudioClip acGamePlayMusic;
    AudioClip castleBackgroundClip;

    // The interface
    AudioClip acClick;
    AudioClip btnStart;
    AudioClip acWin;
    AudioClip acLose;
    AudioClip hammerBuildClip;

    // Pins, ropes, liquids and devices
    AudioClip acMoveStick;
    AudioClip acMoveStickClick;
    AudioClip acFoundOtherStick;
    AudioClip acCutRope;
    AudioClip acLavaApear;
    AudioClip acLavaOnWater;
    AudioClip acStoneApear;
    AudioClip teleportSound;
    AudioClip mineActiveClip;
    AudioClip mineExplodeClip;

    // Things to pick up
    AudioClip acTakeSword;
    AudioClip acOpenChest;
    AudioClip useHolyWater;
    /// Coin and gem sounds, of which callers pick one at random.
    std::vector<AudioClip> acCoinApear;

    // The hero and the princess
    AudioClip heroJumpWin;
    AudioClip heroCry;
    AudioClip heroDie;
    AudioClip heroDieFire;
    AudioClip acPrincessApear;
    AudioClip acPrincessSave;
    AudioClip acPrincessDie;

    // Enemies
    AudioClip acMeleeAttack;
    AudioClip punch;
    AudioClip audioEnemyShoot;
    AudioClip acEnemyDie;
    AudioClip wolfAttack;
    AudioClip wolfDie;
    AudioClip dragonAttack;
    AudioClip dragonDeath;
    AudioClip fireBallExplode;

    void Describe(Fields& fields) override;

    /// Plays an effect over whatever is playing.
    void PlaySound(const AudioClip& clip);

    /// Starts, from its beginning, the menu's music in the menu scene and the gameplay music in any other.
    void PlayBackgroundMusic();
    void PlayGameplayBackgroundMusic() { PlayMusic(acGamePlayMusic); }
    void PlayMenuBackgroundMusic() { PlayMusic(acMainMenuMusic); }
    void PlayCastlebackgroundMusic() { PlayMusic(castleBackgroundClip); }
    bool IsBgPlaying() const { return audioSouceBG->IsPlaying(); }

    /// Mutes the music source exactly when the music setting is off.
    void CheckBgMusic();
    /// Mutes the effect source exactly when the sound setting is off.
    void CheckSound();

private:
    void Start() override;
    void PlayMusic(const AudioClip& clip);
};

/// Plays one of the manager's effects, if there is a manager: `PlayClip(&SoundManager::acClick)`.
void PlayClip(AudioClip SoundManager::*clip);

/// The same with a coin sound picked at random.
void PlayCoinClip();

}  // namespace vantry
