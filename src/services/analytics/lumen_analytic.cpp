/*
 * Builds the game's analytics events and hands them to the analytics service. Each public function
 * picks an event name and its parameters, and they all end in Send, which alone passes events on
 * and drops them off mobile. The helpers between them fix the shared sets of parameters, so a
 * change to one alters each event that uses it. Two milestone events also keep a flag in Data, so
 * that they are not repeated.
 */
#include "services/analytics/lumen_analytic.h"

#include <utility>
#include <vector>

#include "engine/core/service.h"
#include "platform/analytics/analytics.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry::LumenAnalytic {
namespace {

// Shared keys, so that the same value carries the same name in each event that has it.
constexpr const char* kCurrency = "current_currency";
constexpr const char* kLevelIndex = "level_index";

void Send(std::string name, std::vector<AnalyticsParameter> parameters) {
    // The one gate for the platform. The functions below need no check of their own unless they
    // also change saved state.
    if (Utils::IsMobile()) Service<Analytics>().LogEvent({std::move(name), std::move(parameters)});
}

AnalyticsParameter LevelName(int level) {
    // Level 12 gives the text "level_12".
    return {Analytics::kLevelNameParameter, "level_" + std::to_string(level)};
}

void SendLevel(std::string name, int level, int currency) {
    // The level goes out twice, as a text under the service's own parameter and as a number under
    // level_index.
    Send(std::move(name), {LevelName(level), {kLevelIndex, level}, {kCurrency, currency}});
}

void SendHardLevel(std::string name, int level, int currency) {
    // Leaves out level_index, which the events of normal levels carry, so a hard level is
    // identified by its text alone.
    Send(std::move(name), {LevelName(level), {kCurrency, currency}});
}

/// Sends one detail followed by where the player stands.
void SendStanding(std::string name, AnalyticsParameter detail, int currency, int level) {
    Send(std::move(name), {std::move(detail), {kCurrency, currency}, {kLevelIndex, level}});
}

}  // namespace

void LogEventLevelStart(int levelIndex, int currency) {
    // Takes the level first and the currency second, as SendLevel does. Both are ints, so the
    // compiler does not notice a swap.
    SendLevel("level_start", levelIndex, currency);
}

void LogEventLevelComplete(int levelIndex, int currency) {
    SendLevel("level_complete", levelIndex, currency);
}

void LogEventLevelFaild(int levelIndex, int currency) {
    // The name is what gets recorded: any other spelling would count as a separate event.
    SendLevel("level_faild", levelIndex, currency);
}

// Currency comes before level here, the reverse of the start, complete and failed events above.
// Check the order at each call, as both are ints.
void LogEventLevelSkip(int currency, int level) {
    SendStanding("level_skip", {"skip_location", ""}, currency, level);
}

void LogEventHardLevelStart(int currentLevelIndex, int currency) {
    SendHardLevel("hard_level_start", currentLevelIndex, currency);
}

void LogEventHardLevelComplete(int currentLevelIndex, int currency) {
    SendHardLevel("hard_level_complete", currentLevelIndex, currency);
}

void LogEventHardLevelFaild(int currentLevelIndex, int currency) {
    SendHardLevel("hard_level_faild", currentLevelIndex, currency);
}

void LogEventLevelSkipHardMode(int currency, int level) {
    SendStanding("level_skip_hardmode", {"skip_location", ""}, currency, level);
}

void LogEventAdBannerRequest() {
    Send("ad_banner_request", {});
}

void LogEventAdBannerImpression(int currency, int level) {
    SendStanding("ad_banner_impression", {"ad_location", ""}, currency, level);
}

void LogEventAdInterstitialRequest() {
    Send("ad_interstitial_request", {});
}

void LogEventAdInterstitialImpression(int currency, int level) {
    SendStanding("ad_interstitial_impression", {"ad_location", ""}, currency, level);
}

void LogEventAdRewardRequest() {
    Send("ad_reward_request", {});
}

void LogEventAdRewardImpression(int currency, int level) {
    SendStanding("ad_reward_impression", {"ad_location", ""}, currency, level);
}

void LogEventUnlockSkinHero(const std::string& nameSkinHero, int currency, int level) {
    Send("unlock_skin_hero", {{"skin_hero", nameSkinHero}, {kLevelIndex, level}, {kCurrency, currency}});
}

void LogEventClaimEasterReward(const std::string& nameReward, int currency, int level) {
    Send("unlock_skin_hero", {{"easter_reward", nameReward}, {kLevelIndex, level}, {kCurrency, currency}});
}

void LogEventProcessClaimSkin(const std::string& nameSkin, int currency, int level) {
    SendStanding("process_claim_skin", {"skin_hero", nameSkin}, currency, level);
}

void LogEventClaimDailyReward(int day, int currency, int level) {
    SendStanding("daily_reward_claim", {"day_dailyreward", day}, currency, level);
}

void LogEventClaimEventDailyReward(int day, int currency, int level) {
    // Reuses the ordinary daily claim, so both kinds are counted together under
    // daily_reward_claim.
    LogEventClaimDailyReward(day, currency, level);
}

void LogEventClaimDailyRewardByAdReward(int day, int currency, int level) {
    // Has a name of its own, so that claims paid for with a video can be counted apart from plain
    // ones.
    SendStanding("daily_reward_claim_by_ad_reward", {"day_dailyreward", day}, currency, level);
}

void LogEventBuildCastle(int currency, int level, int castleId, int castleStar) {
    Send("build_castle",
         {{kCurrency, currency}, {kLevelIndex, level}, {"castle_id", castleId}, {"castle_star", castleStar}});
}

void LogEventShareFb(int levelIndex, int currency) {
    // Goes through SendLevel, and so takes the level first, unlike its neighbours.
    SendLevel("share_fb", levelIndex, currency);
}

void LogEventAchievement(const std::string& nameAchievement, int levelAchievement, int currency, int level) {
    Send("achievement", {{"achievement_name", nameAchievement},
                         {"achievement_level", levelAchievement},
                         {kCurrency, currency},
                         {kLevelIndex, level}});
}

void LogEventAllCastleBuilded(int currency, int level) {
    // The platform is checked here as well as in Send, because the flag must not be used up on a
    // device where the event would be dropped. The flag is part of the player's backup, so a
    // restored player who already had it set does not send the event again.
    if (!Utils::IsMobile() || Data::AllCastleBuilded()) return;
    Data::SetAllCastleBuilded(true);
    Send("all_castle_builded", {{kCurrency, currency}, {kLevelIndex, level}});
}

void LogEventAllHeroUnlocked(int currency, int level) {
    // The same guard as for the castles, with its own flag: off mobile the flag stays as it was,
    // and once it is set the event is not sent again.
    if (!Utils::IsMobile() || Data::AllHeroUnlocked()) return;
    Data::SetAllHeroUnlocked(true);
    Send("all_hero_unlocked", {{kCurrency, currency}, {kLevelIndex, level}});
}

}  // namespace vantry::LumenAnalytic
