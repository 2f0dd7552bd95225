/*
 * Wins levels with a chosen progress and step, then checks the progress bar, the skin offer and
 * the coin flight that follow. The progress is stored data, so it carries over from one level to
 * the next.
 */
#include "engine/widgets/image.h"
#include "meta/level_end/coin_generation.h"
#include "meta/level_end/win_progress_handle.h"
#include "support/attempt_test.h"

namespace vantry {
namespace {

class LevelEnd : public AttemptTest {
protected:
    void WinWithProgress(float stored, float step) {
        OpenLevel(1);
        Data::SetWinProgress(stored);
        WinProgressHandle& bar = *AwaitLevel().progressHandle;
        // Equal bounds leave one possible step, which makes the growth predictable.
        bar.valueIncreaseMin = bar.valueIncreaseMax = step;
        Win();
    }
};

TEST_F(LevelEnd, TheBarGrowsByWholePercents) {
    WinWithProgress(0.5f, 0.125f);
    pilot->Wait(2);
    // 0.5 + 0.125 is 62.5 percent; the half is dropped, and the fill uses the same 0.62 as the
    // label.
    EXPECT_EQ(Text("progressBar/label"), "62%");
    EXPECT_NEAR(Scenes::FindActive("progressBar/fill")->Require<Image>().fillAmount, 0.62f, 1e-4);
    EXPECT_FALSE(Shown("popupNewSkin"));
}

TEST_F(LevelEnd, AFullBarThatWasLeftEarlyMakesItsOfferAtTheNextWin) {
    // 0.95 + 0.1 passes the end and is held at 100%. Leaving before the offer keeps the stored 1;
    // making the offer at the next win resets it to 0.
    WinWithProgress(0.95f, 0.1f);
    EXPECT_EQ(Text("progressBar/label"), "100%");
    Game().OnNextLevel();
    AwaitLevel();
    pilot->Wait(2);
    EXPECT_EQ(Data::WinProgress(), 1);

    Win();
    pilot->Until("popupNewSkin");
    EXPECT_EQ(Data::WinProgress(), 0);
}

TEST_F(LevelEnd, AFlightCountsItsCoinsAndEndsEvenWithNone) {
    OpenLevel(1);
    CoinGeneration& flight = *AwaitLevel().coinGeneration;
    // With no coins the end callback must still run once, or whoever waits for it would wait
    // forever.
    for (const int count : {0, 4}) {
        int arrived = 0, ended = 0;
        flight.GenerateCoin([&] { ++arrived; }, [&] { ++ended; }, Game().BtnReplay, Game().playControls, count);
        EXPECT_EQ(flight.overlay->ActiveSelf(), count > 0);
        pilot->Wait(2);
        EXPECT_EQ(arrived, count);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(flight.overlay->ActiveSelf() || Shown("coinGeneration/medal"));
    }
}

TEST(OfferCost, HasFourDigitsAndSeparators) {
    EXPECT_EQ(WinProgressHandle::CostText(500), "0,500");
    EXPECT_EQ(WinProgressHandle::CostText(12000), "12,000");
    EXPECT_EQ(WinProgressHandle::CostText(1234567), "1,234,567");
}

}  // namespace
}  // namespace vantry
