/*
 * Takes the game through its launch and checks what is ready by the time btnStartLevel shows: the
 * vibration setting, the level loaded ahead, the pool of stone particles and the notice of a newer
 * version. Two of the tests then tap the button to see that play takes over what was prepared.
 */
#include "engine/haptics/haptics.h"
#include "level/flow/level_map.h"
#include "level/hazards/unit.h"
#include "state/bridge/bridge_data.h"
#include "state/pools/object_pooler_manager.h"
#include "support/attempt_test.h"

namespace vantry {
namespace {

using Launching = AttemptTest;

TEST_F(Launching, AppliesTheSettingsAndPreloadsTheLevelThatPlayThenUses) {
    WriteLevel("Level3");
    Open();
    // Level indices count from zero, so index 2 stands for the Level3 written above.
    Utils::SetCurrentLevel(2);
    Data::SetUserVibrate(false);
    pilot->Until("btnStartLevel");
    EXPECT_FALSE(Haptics::IsActive());
    const Ref<LevelMap> preloaded = BridgeData::Instance()->nextLevelLoaded;
    ASSERT_TRUE(preloaded);
    EXPECT_EQ(preloaded->CurrentLevelIndex, 2);

    pilot->Tap("btnStartLevel");
    ASSERT_TRUE(pilot->WaitUntil([] { return GameManager::instance && Game().mapLevel; }));
    EXPECT_TRUE(BridgeData::Instance()->previousLevelLoaded == preloaded);
}

TEST_F(Launching, KeepsAPoolOfStoneParticlesForTheWholeRun) {
    Open();
    pilot->Until("btnStartLevel");
    const Ref<ObjectPoolManagerHaveScript> stones = ObjectPoolManagerHaveScript::Instance;
    ASSERT_TRUE(stones);
    ObjectPoolerHaveScript& pool = *stones->stonePooler;
    EXPECT_EQ(pool.PooledObjects.size(), 150u);
    EXPECT_FALSE(pool.CheckPoolerObjectActive());
    EXPECT_TRUE(pool.PooledObjects.front()->GetComponent<Unit>());

    pilot->Tap("btnStartLevel");
    ASSERT_TRUE(pilot->WaitUntil([] { return GameManager::instance && Game().mapLevel; }));
    // The Ref was taken before the tap and turns false once its object is gone, so this shows that
    // the pool outlived the start of the level.
    EXPECT_TRUE(stones);
}

TEST_F(Launching, TellsOfAnotherVersionOnlyWhenThatIsWanted) {
    struct Case {
        const char* newest;
        bool switchedOn, declined, shown;
    };
    options.environment.version = "1.4";
    // Against the running 1.4, v1_5 is newer and v1_4 is the same. The first case shows the popup,
    // and the others each change a single condition of it.
    for (const Case& test : {Case{"v1_5", true, false, true}, Case{"v1_4", true, false, false},
                             Case{"v1_5", false, false, false}, Case{"v1_5", true, true, false}}) {
        assets.Write("server.yaml",
                     fmt::format("remote: {{CURRENT_VERSION_ANDROID: {}, TURN_ON_NOTIFICATION_UPDATE: {}}}",
                                 test.newest, test.switchedOn));
        StartOnceBefore();  // what it fetches counts from the next start
        Open();
        Data::SetDontShowUpdateAgain(test.declined);
        pilot->Until("btnStartLevel");
        // A popup gets time to appear, or the cases that expect none would pass by looking too
        // early.
        pilot->Wait(0.2f);
        EXPECT_EQ(Shown("PopupUpdate"), test.shown) << test.newest << test.switchedOn << test.declined;
    }
}

}  // namespace
}  // namespace vantry
