/*
 * Calls the event functions and checks what comes out at the far end: the lines of the local
 * analytics file on mobile, and nothing at all on desktop. Each test restarts the engine with the
 * environment it needs before logging.
 */
#include "services/analytics/lumen_analytic.h"

#include <fstream>

#include "platform/analytics/analytics.h"
#include "state/data/data.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using namespace LumenAnalytic;
using AnalyticsEvents = EngineTest;

TEST_F(AnalyticsEvents, ReachTheLocalFileWithTheirParametersInOrder) {
    const TempFolder folder;
    Restart({.dataDir = folder.Path()});
    // The argument order differs between functions: here the level comes before the currency,
    // while LogEventLevelSkip takes the currency first.
    LogEventLevelComplete(5, 800);
    LogEventHardLevelFaild(2, 800);
    LogEventLevelSkip(800, 4);
    LogEventAdRewardRequest();
    LogEventUnlockSkinHero("Player_2", 800, 5);
    LogEventClaimEventDailyReward(3, 800, 4);
    LogEventBuildCastle(800, 4, 10, 2);
    // Both events are logged twice but appear once in the file, because each is marked as sent
    // after its first time.
    for (int twice = 0; twice < 2; ++twice) {
        LogEventAllCastleBuilded(800, 4);
        LogEventAllHeroUnlocked(800, 4);
    }

    std::ifstream file(folder.Path() / "analytics.jsonl");
    // The added line break matches the one that opens the raw string, so the expected lines can
    // start at the margin.
    EXPECT_EQ("\n" + std::string(std::istreambuf_iterator<char>(file), {}), R"(
{"event":"level_complete","parameters":{"level_name":"level_5","level_index":5,"current_currency":800}}
{"event":"hard_level_faild","parameters":{"level_name":"level_2","current_currency":800}}
{"event":"level_skip","parameters":{"skip_location":"","current_currency":800,"level_index":4}}
{"event":"ad_reward_request","parameters":{}}
{"event":"unlock_skin_hero","parameters":{"skin_hero":"Player_2","level_index":5,"current_currency":800}}
{"event":"daily_reward_claim","parameters":{"day_dailyreward":3,"current_currency":800,"level_index":4}}
{"event":"build_castle","parameters":{"current_currency":800,"level_index":4,"castle_id":10,"castle_star":2}}
{"event":"all_castle_builded","parameters":{"current_currency":800,"level_index":4}}
{"event":"all_hero_unlocked","parameters":{"current_currency":800,"level_index":4}}
)");
}

TEST_F(AnalyticsEvents, OffMobileNothingIsSentOrMarkedAsSent) {
    Restart({.platform = Platform::Desktop});
    LogEventLevelStart(1, 0);
    LogEventAllHeroUnlocked(0, 0);
    LogEventAllCastleBuilded(0, 0);
    EXPECT_TRUE(Service<Analytics>().Events().empty());
    // The marks must stay unset, or these one-time events would be lost for good without having
    // been sent.
    EXPECT_FALSE(Data::AllHeroUnlocked() || Data::AllCastleBuilded());
}

}  // namespace
}  // namespace vantry
