/*
 * Checks a progress bar by what it draws: the fill, edges or scale of its foreground and delayed
 * images after simulated time has run. Each bar is built from a settings string, given a range
 * with Initialized and then moved by steps. The tests cover the display modes, the timing of
 * overlapping moves, the guarded steps and misuse.
 */
#include "engine/widgets/image.h"
#include "support/engine_test.h"
#include "ui/components.h"
#include "ui/progress/uni_progress_bar.h"

namespace vantry::Kestrune::Panelkit {
namespace {

class ProgressBarTest : public EngineTest {
protected:
    ProgressBarTest() { RegisterUiComponents(Service<ComponentRegistry>()); }

    // The settings are pasted into a YAML flow mapping after a comma; YAML allows that comma to
    // trail, so an empty string gives a bar with default settings.
    static UniProgressBar& Bar(const std::string& settings) {
        return Build("UniProgressBar: {foregroundBar: front, " + settings + R"(}
children:
  - {name: back, UiRect: {size: [200, 40]}, Image: {}}
  - {name: front, UiRect: {size: [200, 40]}, Image: {}})")
            .Require<UniProgressBar>();
    }

    static float FillOf(const Ref<UiRect>& bar) { return bar->GetComponent<Image>()->fillAmount; }
};

TEST(ProgressHelperTest, ADurationGrowsWithTheStep) {
    // Steps are weighed against the width of 10 between 10 and 20: 5 takes half of 0.2 s, and the
    // sign does not count. Past the full width the time grows more slowly, so 20 takes 0.28 s and
    // not 0.4.
    for (const auto& [step, seconds] : {std::pair(5.0f, 0.1f), {-10, 0.2f}, {20, 0.28f}, {0.1f, 0.002f}}) {
        EXPECT_FLOAT_EQ(ProgressHelper::CaculateDuration(step, 10, 20, 0.2f), seconds);
    }
}

TEST_F(ProgressBarTest, EachModeStartsAtOneEndAndShowsAQuarterStep) {
    using Reading = float (*)(const Ref<UiRect>&);
    const struct {
        std::string settings;
        Reading read;
        // RightToLeft and UpToDown start full, so their step is negative. The images are 200 by 40
        // around 0: in Position mode the right edge goes from -100 to -50, a quarter of 200. The
        // default mode scales from an edge held at 0, so 200 shrinks to 150.
        float step, start, end;
    } cases[] = {
        {"mode: FillAmount", FillOf, 1, 0, 0.25f},
        {"mode: FillAmount, direction: RightToLeft", FillOf, -1, 1, 0.75f},
        {"mode: Position", [](auto& bar) { return bar->WorldRect().max.x; }, 1, -100, -50},
        {"mode: Position, direction: UpToDown", [](auto& bar) { return bar->WorldRect().max.y; }, -1, 20, 10},
        {"direction: RightToLeft", [](auto& bar) { return bar->WorldRect().max.x; }, -1, 200, 150},
        {"direction: DownToUp", [](auto& bar) { return bar->WorldRect().max.y; }, 1, 0, 10},
    };
    for (const auto& [settings, read, step, start, end] : cases) {
        SCOPED_TRACE(settings);
        UniProgressBar& bar = Bar(settings);
        bar.Initialized(0, 4);
        EXPECT_FLOAT_EQ(read(bar.foregroundBar), start);
        bar.Increase(step);
        RunFor(0.2f);
        EXPECT_FLOAT_EQ(read(bar.foregroundBar), end);
    }
}

TEST_F(ProgressBarTest, TheDelayedBarLeadsAGainAndFollowsABurstOfLossesOnce) {
    UniProgressBar& bar = Bar("mode: FillAmount, hasDelayBar: true, delayedBar: back");
    const auto fillsAfter = [&](float seconds) {
        RunFor(seconds);
        return Vec2(FillOf(bar.foregroundBar), FillOf(bar.delayedBar));
    };
    bar.Initialized(0, 4);
    bar.Increase(4);
    // On a gain the delayed bar is already at the new value while the front has yet to move.
    EXPECT_EQ(fillsAfter(0.12f), Vec2(0, 1));
    EXPECT_EQ(fillsAfter(0.3f), Vec2(1, 1));
    for (const float front : {0.75f, 0.5f, 0.25f}) {
        bar.Decrease(1);
        // The delayed bar still stands at 1 when 0.3 s have passed since the first loss, then
        // drops to 0.25 within 0.3 s of the last.
        EXPECT_EQ(fillsAfter(0.1f), Vec2(front, 1));
    }
    EXPECT_EQ(fillsAfter(0.2f), Vec2(0.25f));
}

TEST_F(ProgressBarTest, ALongMoveDoesNotOutlastALaterShortOne) {
    UniProgressBar& bar = Bar("mode: FillAmount");
    bar.Initialized(0, 100);
    bar.Increase(50);
    bar.Increase(1);
    RunFor(1);
    // Had the longer first move run on after the second, it would have left the fill at 0.5.
    EXPECT_FLOAT_EQ(FillOf(bar.foregroundBar), 0.51f);
}

TEST_F(ProgressBarTest, GuardsStopAtTheEndsAndOnlyAResetChangesTheRange) {
    UniProgressBar& bar = Bar("");
    bar.Initialized(0, 1);
    bar.Initialized(0, 5);
    bar.IncreaseGuard(3);
    // The second Initialized is ignored: with a range up to 5 this would be 3.
    EXPECT_EQ(bar.Current(), 1);
    bar.DecreaseGuard(3);
    EXPECT_EQ(bar.Current(), 0);
    bar.ResetProgress(1, 5);
    bar.IncreaseGuard(3);
    EXPECT_EQ(bar.Current(), 4);
}

TEST_F(ProgressBarTest, MisuseIsAnErrorAndAnEmptyRangeShowsNothing) {
    EXPECT_THROW(Bar("").Increase(1), InvalidOperationError);
    EXPECT_THROW(Bar("delayedBar: back").Initialized(0, 1), InvalidOperationError);
    // A stored mode without a name loads, but shows nothing; a direction without a name is a vertical one.
    EXPECT_THROW(Bar("mode: 3").Initialized(0, 1), InvalidOperationError);
    UniProgressBar& upright = Bar("direction: 5");
    upright.Initialized(0, 1);
    EXPECT_EQ(upright.foregroundBar->Object().LocalScale(), Vec2(1, 0));

    UniProgressBar& bar = Bar("mode: FillAmount");
    bar.Initialized(0, 0);
    bar.Increase(1);
    RunFor(0.2f);
    // A range of no width gives no share to divide by, so the fill must stay 0.
    EXPECT_EQ(FillOf(bar.foregroundBar), 0);
}

}  // namespace
}  // namespace vantry::Kestrune::Panelkit
