/*
 * Tests how the sound manager obeys the player's settings. The fixture builds the real prefab and
 * notes each clip that either of its sources starts, so a test can tell a clip that was heard from
 * one that was merely assigned or muted.
 */
#include "state/sound/sound_manager.h"

#include "engine/scene/instantiate.h"
#include "state/components.h"
#include "state/data/data.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        RegisterStateComponents(Service<ComponentRegistry>());
        sounds = &Instantiate("prefabs/managers/SoundManager").Require<SoundManager>();
        for (const auto& source : {sounds->audioSource, sounds->audioSouceBG}) {
            // Effects and music go into one list, in the order in which they start.
            source->started.Add([this](const AudioClip& clip) { heard.push_back(clip); });
        }
    }

    Ref<SoundManager> sounds;
    std::vector<AudioClip> heard;
};

TEST_F(SoundManagerTest, EffectsFollowTheSoundSetting) {
    Data::SetUserSound(false);
    PlayClip(&SoundManager::acWin);
    EXPECT_TRUE(sounds->audioSource->IsMuted());

    Data::SetUserSound(true);
    PlayClip(&SoundManager::acClick);
    // An empty clip starts nothing. Neither did the win sound, requested while sound was off, so
    // the click is all that was heard.
    sounds->PlaySound({});
    EXPECT_FALSE(sounds->audioSource->IsMuted());
    EXPECT_THAT(heard, testing::ElementsAre(sounds->acClick));
}

TEST_F(SoundManagerTest, MusicFollowsTheSceneAndTheMusicSetting) {
    sounds->PlayBackgroundMusic();
    WriteAsset("scenes/MainMenu.yaml", "{}");
    Scenes::Load("MainMenu");
    // The scene load takes effect with the next frame. The music goes on across it, and the track
    // changes only at a later call of `PlayBackgroundMusic`.
    RunFrames(1);
    EXPECT_TRUE(sounds->IsBgPlaying());

    Data::SetUserMusic(false);
    sounds->PlayBackgroundMusic();
    EXPECT_TRUE(sounds->audioSouceBG->IsMuted());
    // With music off the call mutes the source but leaves the old track in place; the menu track
    // starts once the setting is on again.
    EXPECT_EQ(sounds->audioSouceBG->clip, sounds->acGamePlayMusic);

    Data::SetUserMusic(true);
    sounds->PlayBackgroundMusic();
    EXPECT_FALSE(sounds->audioSouceBG->IsMuted());
    EXPECT_THAT(heard, testing::ElementsAre(sounds->acGamePlayMusic, sounds->acMainMenuMusic));
}

}  // namespace
}  // namespace vantry
