/*
 * Checks sound from recipe text to playback. Recipes are rendered to interleaved samples in
 * memory, where pitch, silence, loudness and clicks can be measured without a sound card. The last
 * test opens the speakers with several SDL drivers, chosen through environment variables that have
 * to be set before each `Open`.
 */
#include <cstdlib>

#include "engine/async/worker_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/speakers.h"
#include "engine/audio/synthesiser.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using AudioTest = EngineTest;

constexpr float kFullScale = 32767;

Samples Render(const std::string& recipe) {
    return Synthesise(SoundRecipe::Read(Node::Parse(recipe, "recipe")));
}

/// The pitch of a pure tone over half a second of the left channel.
int Frequency(const Samples& samples, float from) {
    // A pure tone crosses zero twice a cycle, so the crossings in half a second equal its
    // frequency: 440 Hz makes 220 cycles and 440 crossings. With two channels interleaved,
    // `kSampleRate` values are half a second, and the stride of `kSoundChannels` stays on the left
    // one.
    int crossings = 0;
    const auto first = static_cast<std::size_t>(from * kSampleRate) * kSoundChannels;
    for (std::size_t i = first; i < first + kSampleRate; i += kSoundChannels) {
        crossings += (samples.at(i) < 0) != (samples.at(i + kSoundChannels) < 0);
    }
    return crossings;
}

TEST_F(AudioTest, AScoreSoundsItsPitchesAtItsSteps) {
    // At half a second a step, A4 sounds from 0 to 1 s, C#5 from 1 to 2.5 s, the rest lasts until
    // 3 s and E flat until 4 s. Each measured half second lies within one note, and the silent
    // sample is taken at 2.75 s, in the rest.
    const Samples samples = Render("{step: 0.5, voices: [{notes: 'A4 - C#5 -*2 . eb3 -'}]}");
    EXPECT_NEAR(Frequency(samples, 0.4f), 440, 1);
    EXPECT_NEAR(Frequency(samples, 1.9f), 554, 1);
    EXPECT_EQ(samples.at(2 * kSampleRate * 11 / 4), 0);
    EXPECT_NEAR(Frequency(samples, 3.2f), 156, 1);
}

TEST_F(AudioTest, MistakesInARecipeNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"notes: 'C4 H4'", "'H4' is not a note"},
        {"notes: 'C4 - - - | C4 - - |'", "bar 2 does not have 4 steps"},
        {"notes: 'C4 - -'", "does not fill a loop"},
        {"instrument: kazoo", "unknown instrument"},
        {"pitch: [440, 0]", "expected a number from 1"},
        {"lenght: 1", "no field 'lenght'"},
    };
    for (const auto& [field, message] : cases) {
        const std::string recipe = "loop: true\nbar: 4\nvoices:\n- notes: .*8\n- " + field;
        EXPECT_THAT([&] { Render(recipe); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                                 testing::HasSubstr("recipe:5"), testing::HasSubstr(message))));
    }
}

TEST_F(AudioTest, EveryShippedSoundIsAudibleLeavesHeadroomAndDoesNotClick) {
    for (const std::string& name : Assets::List("sound")) {
        if (name == "sound/instruments") continue;
        SCOPED_TRACE(name);
        const SoundRecipe recipe = SoundRecipe::Read(Assets::Document(name));
        const Samples samples = Synthesise(recipe);
        // The size counts the samples of both channels, so the least length is 50 ms.
        ASSERT_GT(samples.size(), kSampleRate / 10u);

        double energy = 0;
        int peak = 0;
        for (const int sample : samples) {
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
        // The root mean square measures loudness over the whole sound, so a single loud click in a
        // silent one would not pass for audible.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())) / kFullScale, 0.01);
        // Subtracting `kSoundChannels` gives the left sample of the last frame, to compare with
        // the left sample of the first.
        EXPECT_LT(peak / kFullScale, 0.75);
        // An effect starts and ends in silence, and a loop's end meets its start.
        EXPECT_LT(std::abs(samples.front() - samples[samples.size() - kSoundChannels]) / kFullScale, 0.01);
    }
}

TEST_F(AudioTest, PlaysThroughTheMixerAndIsSilentWithoutACard) {
    // A device that the sound system does not know fails as a missing card does: one line says so, and the sound
    // library adds none of its own.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "vantry-no-such-device", 1);
    {
        const LogCapture log;
        testing::internal::CaptureStderr();
        Speakers::Open();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0], testing::StartsWith("no sound: "));
    }
    unsetenv("AUDIODEV");
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Speakers::Open();
    auto& source = SceneObject::Create("source").AddComponent<AudioSource>();
    // Without a card a source takes the call without an error and simply does not count as
    // playing.
    source.PlayOneShot({"lose"});
    EXPECT_FALSE(source.IsPlaying());

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Speakers::Open();
    auto& speakers = Service<Speakers>();
    source.clip = {"lose"};
    source.loop = true;
    source.Play();
    // Waiting for the worker pool before the frame keeps the result from depending on how fast the
    // workers are.
    Service<WorkerPool>().WaitUntilIdle();
    RunFrames(1);
    EXPECT_TRUE(speakers.IsPlaying(&source));
    // The clip loops, so it would not have ended by itself: deactivating the object is what stops
    // it.
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace vantry
