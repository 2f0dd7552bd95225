#include <gmock/gmock.h>

#include "app/drive/level_player.h"
#include "engine/haptics/haptics.h"
#include "engine/widgets/image.h"
#include "level/flow/level_map.h"
#include "meta/popups/game_popup.h"
#include "meta/rooms/base_room.h"
#include "state/bridge/bridge_data.h"
#include "state/save/data_controller.h"
#include "support/attempt_test.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using Attempt = AttemptTest;

TEST_F(Attempt, AWinIsPaidAndReportedOnceHoweverOftenItIsRelayed) {
    OpenLevel(7, "OpenChest", 'C');
    AwaitLevel().mapLevel->OnWin();
    EXPECT_EQ(Text("txtQuestText"), "<color=#FFBC01> LEVEL 07</color> OPEN THE CHEST");
    pilot->Wait(0.7f);
    EXPECT_FALSE(Shown("titleWin"));
    Win();
    Game().mapLevel->OnWin();
    pilot->Wait(1);

    EXPECT_EQ(Text("levelTextGameOver"), "LEVEL 7");
    EXPECT_EQ(StoredCoins(), 200);
    EXPECT_EQ(Data::TotalGoldMedal(), 1);
    EXPECT_EQ(Utils::CurrentLevel(), 7);
    EXPECT_EQ(Utils::MaxLevel(), 7);
    EXPECT_THAT(LevelEvents(), ElementsAre("level_start level_7", "level_complete level_7"));
}

TEST_F(Attempt, OnceLostItCannotBeWon) {
    OpenLevel(7, "OpenChest", 'C');
    AwaitLevel().isShowLosing = true;
    Game().mapLevel->OnWin();
    Game().mapLevel->OnLose();
    pilot->Until("titleLose");
    Game().mapLevel->OnWin();
    pilot->Wait(1);

    EXPECT_FALSE(Shown("titleWin") || Shown("btnTabNext") || Shown("bouderCoinFly") || Shown("progressHandle"));
    EXPECT_EQ(Data::TotalGoldMedal(), 0);
    EXPECT_EQ(Utils::CurrentLevel(), 6);
    EXPECT_THAT(LevelEvents(), ElementsAre("level_start level_7", "level_faild level_7"));
}

TEST_F(Attempt, AHostageLevelPaysTheShardThatItDrew) {
    OpenLevel(1);
    AwaitLevel();
    const int egg = Data::idEasterEgg;
    Win();
    EXPECT_EQ(DataController::instance->petDataController->CurrentNumberShard(egg), 1);
    EXPECT_EQ(Data::TotalGoldMedal(), 0);
}

TEST_F(Attempt, TheNextLevelIsFetchedAheadAndPlayedOnesAreUnloaded) {
    OpenLevel(1);
    WriteLevel("Level3");
    AwaitLevel();
    Win();
    const Ref<LevelMap> first = BridgeData::Instance()->previousLevelLoaded;
    const Ref<LevelMap> second = BridgeData::Instance()->nextLevelLoaded;
    ASSERT_TRUE(first && second);

    pilot->Tap("btnTabNext");
    EXPECT_EQ(AwaitLevel().CurrentLevel, 1);
    pilot->Wait(0.1f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second && second == BridgeData::Instance()->previousLevelLoaded);
}

TEST_F(Attempt, StonesThatFormTogetherGiveOnePulse) {
    OpenLevel(1);
    AwaitLevel();
    int pulses = 0;
    const ScopedSubscription listening = Haptics::Started().Add([&](const HapticPattern&) { ++pulses; });
    for (const float pause : {0.f, 0.1f, 0.15f}) {
        pilot->Wait(pause);
        Game().VibrateStone();
        Game().VibrateStone();
    }
    EXPECT_EQ(pulses, 2);
}

TEST_F(Attempt, ARatePromptThatWasMissedIsScheduledAnew) {
    OpenLevel(1);
    AwaitLevel();
    for (const auto& [level, last] : {std::pair{60, 0}, {61, 61}}) {
        Utils::SetCurrentLevel(level);
        Game().CheckShowRate();
        EXPECT_EQ(Data::LastLevelShowRate(), last);
    }
}

}  // namespace
}  // namespace vantry
