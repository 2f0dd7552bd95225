/*
 * Plays attempts from start to finish and checks what is left behind: coins, medals, level counts,
 * reported events, loaded maps and unlocked room items. A test opens a level, waits for it with
 * AwaitLevel, ends it by play or by calling the level map's OnWin and OnLose, and then reads the
 * screen and the stored data. LastRoomItem adds the case where an attempt completes a room, with
 * shared steps for winning and skipping. Level numbers are stored from zero, so level 7 runs with
 * a current level of 6.
 */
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
    // The win is relayed here, by Win() and once more afterwards, yet a single payment and a
    // single completion event are expected.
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
    // Set by hand to stand for a defeat that is already on its way. A win has to be refused both
    // now and after the losing title is up.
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
    // Read before the win, because the shard paid must be the one drawn for this level.
    const int egg = Data::idEasterEgg;
    Win();
    EXPECT_EQ(DataController::instance->petDataController->CurrentNumberShard(egg), 1);
    EXPECT_EQ(Data::TotalGoldMedal(), 0);
}

TEST_F(Attempt, TheNextLevelIsFetchedAheadAndPlayedOnesAreUnloaded) {
    OpenLevel(1);
    // Gives level 2 a successor that can be fetched while it is being played.
    WriteLevel("Level3");
    AwaitLevel();
    Win();
    // These references do not keep the maps loaded. They turn false on unloading, which is how the
    // test sees that the first map is gone.
    const Ref<LevelMap> first = BridgeData::Instance()->previousLevelLoaded;
    const Ref<LevelMap> second = BridgeData::Instance()->nextLevelLoaded;
    ASSERT_TRUE(first && second);

    pilot->Tap("btnTabNext");
    EXPECT_EQ(AwaitLevel().CurrentLevel, 1);
    pilot->Wait(0.1f);
    EXPECT_FALSE(first);
    // The map fetched ahead is the very one now in play, moved from the next slot to the previous
    // one and not loaded again.
    EXPECT_TRUE(second && second == BridgeData::Instance()->previousLevelLoaded);
}

TEST_F(Attempt, HardLevelsWrapAndLeaveTheNormalCountAlone) {
    WriteLevel("HardLevel40");
    WriteLevel("HardLevel1");
    OpenLevel(3);
    // The mode and the level are set before AwaitLevel, so that the attempt starts as a hard one.
    Utils::isHardMode = true;
    // Index 39 is the last hard level, shown as 40. The next one wraps to index 0, while the
    // highest level reached stays at 39.
    Utils::SetCurrentHardLevel(39);
    AwaitLevel();
    Win();
    EXPECT_EQ(Text("levelTextGameOver"), "HARD LEVEL 40");
    pilot->Tap("btnTabNext");
    EXPECT_EQ(AwaitLevel().CurrentHardLevel, 0);
    EXPECT_EQ(Utils::MaxHardLevel(), 39);

    Game().mapLevel->OnLose();
    pilot->Tap("btnToNormal");
    // Index 2 is the level 3 opened at the start, so the hard win did not move the normal count.
    EXPECT_EQ(AwaitLevel().CurrentLevel, 2);
    EXPECT_FALSE(Utils::isHardMode);
}

TEST_F(Attempt, StonesThatFormTogetherGiveOnePulse) {
    OpenLevel(1);
    AwaitLevel();
    int pulses = 0;
    // The subscription ends with the test. It is declared after the counter that it captures and
    // so is destroyed before it.
    const ScopedSubscription listening = Haptics::Started().Add([&](const HapticPattern&) { ++pulses; });
    // The pairs of calls come at about 0, 0.1 and 0.25 seconds. Two pulses in all fit one for the
    // first pair, none for the second and one for the third.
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
    // The stored value carries over between the rounds: level 60 leaves it at 0, and level 61 then
    // records itself.
    for (const auto& [level, last] : {std::pair{60, 0}, {61, 61}}) {
        Utils::SetCurrentLevel(level);
        Game().CheckShowRate();
        EXPECT_EQ(Data::LastLevelShowRate(), last);
    }
}

/// Level 40 holds the first room's last item.
class LastRoomItem : public AttemptTest {
protected:
    void Begin() {
        StartOnceBefore();
        OpenLevel(40, "CollectRoomItem", 'R');
        AwaitLevel();
        // Items 0 to 6 become owned, so item 7 is the one that completes the room. This is done
        // once the level is up and its goal is settled.
        for (int i = 0; i < 7; ++i) DataController::instance->SaveItems[i].unlock = true;
    }

    void Solve() {
        LevelPlayer player(*pilot);
        player.Play(player.Plan().solution);
    }

    // Expects the popup to be on its way up. Won and skipped attempts share these steps and differ
    // in what they pay.
    void ExpectOwnRoomThenTheNext() {
        // A reference to the popup's own field, so it follows the change from room 0 to room 1
        // without being read again.
        const Ref<BaseRoom>& room = GamePopup::Instance()->currentRoom;
        pilot->Tap("btnOpen");
        EXPECT_EQ(room->roomId, 0);
        pilot->Until("btnContinue");
        EXPECT_EQ(room->roomId, 1);
        pilot->Tap("btnContinue");

        EXPECT_TRUE(DataController::instance->SaveItems[7].unlock);
        EXPECT_FALSE(DataController::instance->SaveItems[15].unlock);
        EXPECT_EQ(Data::CurrentMenuWorld(), 1);
        EXPECT_EQ(Utils::CurrentLevel(), 40);
    }
};

TEST_F(LastRoomItem, WonIsShownInItsOwnRoomBeforeTheNextWorld) {
    Begin();
    Solve();
    ExpectOwnRoomThenTheNext();
    pilot->Tap("btnTabNext");
    EXPECT_EQ(AwaitLevel().CurrentLevel, 40);
    EXPECT_EQ(StoredCoins(), 200);
}

TEST_F(LastRoomItem, SkippedIsShownLikewiseButPaysNothing) {
    Begin();
    Watch("btnSkip");
    ExpectOwnRoomThenTheNext();
    // A skipped attempt goes on to the next level without btnTabNext. The current level advances,
    // but neither coins nor the highest level do.
    EXPECT_EQ(AwaitLevel().CurrentLevel, 40);
    EXPECT_EQ(Utils::currentCoin, 0);
    EXPECT_EQ(Utils::MaxLevel(), 0);
}

TEST_F(LastRoomItem, WithABrokenRoomIsStillWon) {
    // Written before Begin, so that the broken room is already in place when the level is started.
    assets.Write("rooms/Room1.yaml", "NoSuchComponent: {}");
    const LogCapture log;
    Begin();
    Solve();
    pilot->Tap("btnTabNext");
    EXPECT_EQ(AwaitLevel().CurrentLevel, 40);
    EXPECT_EQ(StoredCoins(), 200);
    EXPECT_TRUE(log.Contains("room 1 could not be loaded"));
}

TEST_F(LastRoomItem, WithABrokenRoomIsStillSkipped) {
    assets.Write("rooms/Room1.yaml", "NoSuchComponent: {}");
    const LogCapture log;
    Begin();
    Watch("btnSkip");
    // With no room to show there is nothing to tap, and the next level has to follow by itself
    // with the item still unlocked.
    EXPECT_EQ(AwaitLevel().CurrentLevel, 40);
    EXPECT_TRUE(DataController::instance->SaveItems[7].unlock);
}

}  // namespace
}  // namespace vantry
