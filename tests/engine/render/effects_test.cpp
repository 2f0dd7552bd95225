/*
 * Runs particle effects and trails through simulated time and checks how many particles or points
 * are alive. The expected counts follow from the times in each description, so changing a
 * duration, lifetime or run length means working them out again.
 */
#include "engine/render/particle_effect.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AnEffectEmitsItsBurstAndRateAndThenEnds) {
    for (const int framesPerSecond : {30, 144}) {
        auto& effect =
            Build("ParticleEffect: {burst: 5, rate: 20, duration: 1, lifetime: 2}").Require<ParticleEffect>();
        // Runs 1.5 seconds at either rate, 45 or 216 frames. The burst of 5 and 20 in one second
        // make 25, none of them yet 2 seconds old; the tolerance allows for where a frame falls.
        RunFrames(framesPerSecond * 3 / 2, 1.f / static_cast<float>(framesPerSecond));
        EXPECT_NEAR(effect.ParticleCount(), 25, 1);
        EXPECT_TRUE(effect.IsPlaying());
        // At 3.1 seconds even a particle emitted at the end of the first second has outlived its
        // 2.
        RunFor(1.6f);
        EXPECT_FALSE(effect.IsPlaying());
    }
}

TEST_F(EffectsTest, PlayAndStopReachTheEffectsBelow) {
    SceneObject& parent = Build(R"(
ParticleEffect: {playOnEnable: false}
children: [{ParticleEffect: {playOnEnable: false, loop: true, burst: 3, duration: 0.5, lifetime: 0.4}}])");
    const auto& child = parent.Child(0).Require<ParticleEffect>();
    RunFrames(2);
    EXPECT_FALSE(child.IsPlaying());
    parent.Require<ParticleEffect>().Play();
    RunFor(1.2f);
    parent.Require<ParticleEffect>().Stop();
    // Bursts came at 0, 0.5 and 1 second, and only the last is younger than 0.4. Stopping leaves
    // these three alive.
    EXPECT_EQ(child.ParticleCount(), 3);
    // Without the stop, a burst at 1.5 seconds would still be alive now.
    RunFor(0.5f);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(EffectsTest, EffectsLeaveTheGamesRandomNumbersAlone) {
    const auto draw = [] { return std::pair(Random::Value(), Random::NextSeed()); };
    const auto undisturbed = draw();
    // Starts the random numbers over, so both draws begin from the same state.
    Restart();
    Build("ParticleEffect: {burst: 20, speed: [1, 2]}");
    RunFrames(3);
    EXPECT_EQ(draw(), undisturbed);
}

TEST_F(EffectsTest, ATrailGrowsOnlyWhileEmittingAndIsClearedByDisabling) {
    auto& trail = Build("TrailRenderer: {time: 0.5}").Require<TrailRenderer>();
    const auto sweep = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            trail.Object().SetPosition(trail.Object().Position() + 1.f);
            RunFrames(1);
        }
    };
    sweep(5);
    EXPECT_EQ(trail.PointCount(), 5);
    // Disabling drops the first five points, so the count further down is 2 and not 7.
    trail.SetEnabled(false);
    trail.SetEnabled(true);
    sweep(2);
    trail.emitting = false;
    sweep(2);
    EXPECT_EQ(trail.PointCount(), 2);
    // Points go on ageing while nothing is emitted, and these frames outlast the 0.5 seconds they
    // live.
    sweep(30);
    EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace vantry
