/*
 * Checks the strengths sent to the motors, and that each preset starts a pattern with at least one
 * step.
 */
#include "engine/haptics/haptics.h"

#include "support/engine_test.h"

namespace vantry {
namespace {

using HapticsTest = EngineTest;

TEST_F(HapticsTest, PatternsDriveTheMotorsUntilTheSwitchGoesOff) {
    std::vector<float> strengths;
    Haptics::Motors().Add([&](const HapticStep& step) { strengths.push_back(step.low); });

    Haptics::Play(HapticPattern{{0.1f, 1, 0}, {0.1f, 0.5f, 0}});
    RunFor(0.3f);
    // The two steps last 0.2 s in all, and the closing 0 stops the motors. The exchange empties
    // the list for the next part.
    EXPECT_THAT(std::exchange(strengths, {}), testing::ElementsAre(1, 0.5f, 0));

    Haptics::Play(Haptics::LoadPattern("win"));
    Haptics::SetActive(false);
    Haptics::Play(HapticPreset::Failure);
    RunFor(2);
    // Switching off cuts the pattern short with a 0, and the preset played afterwards adds
    // nothing.
    EXPECT_THAT(strengths, testing::ElementsAre(testing::Gt(0), 0));
}

TEST_F(HapticsTest, EveryPresetHasAPattern) {
    int started = 0;
    Haptics::Started().Add([&](const HapticPattern& pattern) { started += !pattern.empty(); });
    // This holds as long as the presets are numbered from 0 without gaps and `SoftImpact` is the
    // last.
    const int count = static_cast<int>(HapticPreset::SoftImpact) + 1;
    for (int preset = 0; preset < count; ++preset) Haptics::Play(static_cast<HapticPreset>(preset));
    EXPECT_EQ(started, count);
}

}  // namespace
}  // namespace vantry
