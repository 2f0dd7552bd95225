#pragma once

#include <string>

/// The game's analytics events, one operation each; off mobile they do nothing. `currency` is the coin count.
namespace vantry::LumenAnalytic {

// Normal levels, by their number.

void LogEventLevelStart(int levelIndex, int currency);
void LogEventLevelComplete(int levelIndex, int currency);
void LogEventLevelFaild(int levelIndex, int currency);
void LogEventLevelSkip(int currency, int level);

// Hard levels.

void LogEventHardLevelStart(int currentLevelIndex, int currency);
void LogEventHardLevelComplete(int currentLevelIndex, int currency);
void LogEventHardLevelFaild(int currentLevelIndex, int currency);
void LogEventLevelSkipHardMode(int currency, int level);

// Advertising.

void LogEventAdBannerRequest();
void LogEventAdBannerImpression(int currency, int level);
void LogEventAdInterstitialRequest();
void LogEventAdInterstitialImpression(int currency, int level);
void LogEventAdRewardRequest();
void LogEventAdRewardImpression(int currency, int level);

// Skins and rewards.

void LogEventUnlockSkinHero(const std::string& nameSkinHero, int currency, int level);
void LogEventClaimEasterReward(const std::string& nameReward, int currency, int level);
void LogEventProcessClaimSkin(const std::string& nameSkin, int currency, int level);
void LogEventClaimDailyReward(int day, int currency, int level);
void LogEventClaimEventDailyReward(int day, int currency, int level);
void LogEventClaimDailyRewardByAdReward(int day, int currency, int level);
void LogEventBuildCastle(int currency, int level, int castleId, int castleStar);
void LogEventShareFb(int levelIndex, int currency);
void LogEventAchievement(const std::string& nameAchievement, int levelAchievement, int currency, int level);

// Sent once per install.

void LogEventAllCastleBuilded(int currency, int level);
void LogEventAllHeroUnlocked(int currency, int level);

}  // namespace vantry::LumenAnalytic
