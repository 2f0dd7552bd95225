#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "state/skeleton/spine_handle.h"

namespace vantry {

// The cast of the opening story. The scene's keyframe track calls their operations by name.

/// One of the couple, who have voices and two costumes each.
class IntroLead : public SpineHandle {
public:
    Ref<AudioSource> source;

    void Describe(Fields& fields) override;

    /// Puts on the everyday clothes in which the story begins.
    void ChangeSkinIntro();
    /// Puts on the costume of the game.
    void ChangeSkinUseForVantry();
};

/// The guard of the opening story.
class IntroSpineHandleEnemy final : public SpineHandle {
public:
    std::string runAnimation, idleAnimation, arrestAnimation, jumpAnimation;

    void Describe(Fields& fields) override;

    void PlayIdle() { PlayAnimationWithName(idleAnimation, true); }
    void PlayMove() { PlayAnimationWithName(runAnimation, true); }
    void PlayArrest() { PlayAnimationWithName(arrestAnimation, true); }
    void PlayJump() { PlayAnimationWithName(jumpAnimation, false); }
};

/// The hero of the opening story.
class IntroSpineHandleMainCharacter final : public IntroLead {
public:
    std::string runAnimation, idleAnimation, thiefAnimation, jumpAnimation, frightenAnimation, cryAnimation,
        thinkAnimation;
    AudioClip introManCry, introManLamp, introPoliceTalk;

    void Describe(Fields& fields) override;

    void PlayIdle() { PlayAnimationWithName(idleAnimation, true); }
    void PlayMove() { PlayAnimationWithName(runAnimation, true); }
    void PlayThief() { PlayAnimationWithName(thiefAnimation, false); }
    void PlayJump() { PlayAnimationWithName(jumpAnimation, false); }
    void PlayFrighten() { PlayAnimationWithName(frightenAnimation, true); }
    void PlayCry() { PlayAnimationWithName(cryAnimation, false); }
    void PlayGotIdeal() { PlayAnimationWithName(thinkAnimation, true); }
    void PlayManCry() { source->PlayOneShot(introManCry); }
    void PlayManLamp() { source->PlayOneShot(introManLamp); }
    void PlayPoliceTalk() { source->PlayOneShot(introPoliceTalk); }
};

/// The hero's wife in the opening story.
class IntroSpineHandleWifeCharacter final : public IntroLead {
public:
    std::string runAnimation, idleAnimation, happyAnimation, scareRunAnimation, scareAnimation;
    AudioClip introWarning, introGirlScream;

    void Describe(Fields& fields) override;

    void PlayIdle() { PlayAnimationWithName(idleAnimation, true); }
    void PlayMove() { PlayAnimationWithName(runAnimation, true); }
    void PlayHappy() { PlayAnimationWithName(happyAnimation, true); }
    void PlayScareRun() { PlayAnimationWithName(scareRunAnimation, true); }
    void PlayScare() { PlayAnimationWithName(scareAnimation, true); }
    void PlayWarning() { source->PlayOneShot(introWarning); }
    void PlayGirlScream() { source->PlayOneShot(introGirlScream); }
};

}  // namespace vantry
