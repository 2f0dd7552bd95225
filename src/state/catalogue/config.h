#pragma once

#include <string>
#include <vector>

namespace vantry {

class Fields;
class Node;

/// The game's tuning, from the catalogue "Config".
struct Config {
    /// The number of designed levels. Unless authored, it is how many level files there are in a row from the first.
    int maxLevelCanReach = 0;
    /// The slots of the replay order, and how many levels pass between shuffles. Unless authored, one for each level
    /// that may be replayed.
    int maxLevelWithOutTutotial = 0;
    /// The designed levels, by index, that are never replayed.
    std::vector<int> levelSkips;
    /// The step between the level buttons of a chapter.
    int levelFragment = 5;
    int levelUnlockHardMode = 300;
    /// The price of a castle's next star, at map * 5 + stars.
    std::vector<int> costPurchaseByStars;
    /// The levels between rate prompts, by how many were shown; the last repeats.
    std::vector<int> rateConfigs;
    /// The win panel's video pays this many times the level's reward.
    int valueIncreateWatchAdsWinLevel = 5;
    int dayStartEvent = 0, monthStartEvent = 0, yearStartEvent = 0;
    int dayEndEvent = 0, monthEndEvent = 0, yearEndEvent = 0;
    std::string applicationId, iosStorePage, linkGroupFacebook;
    std::string admobAndroidAppId, admobAndroidBannerId, admobAndroidIntertitialId, admobAndroidRewardedId;
    std::string admobIosAppId, admobIosBannerId, admobIosIntertitialId, admobIosRewardedId;
    /// The menu shows its debug button.
    bool isDebug = false;

    static const Config& Instance();

    static int MaxLevelCanReach() { return Instance().maxLevelCanReach; }
    static int MaxLevelWithOutTutotial() { return Instance().maxLevelWithOutTutotial; }
    static const std::vector<int>& LevelSkips() { return Instance().levelSkips; }
    static int LevelFragment() { return Instance().levelFragment; }
    static int LevelUnlockHardMode() { return Instance().levelUnlockHardMode; }
    static const std::vector<int>& CostPurchaseByStars() { return Instance().costPurchaseByStars; }
    static const std::vector<int>& RateConfigs() { return Instance().rateConfigs; }
    static int ValueIncreateWatchAdsWinLevel() { return Instance().valueIncreateWatchAdsWinLevel; }
    static int DayStartEvent() { return Instance().dayStartEvent; }
    static int MonthStartEvent() { return Instance().monthStartEvent; }
    static int YearStartEvent() { return Instance().yearStartEvent; }
    static int DayEndEvent() { return Instance().dayEndEvent; }
    static int MonthEndEvent() { return Instance().monthEndEvent; }
    static int YearEndEvent() { return Instance().yearEndEvent; }
    static const std::string& AdmobAppId() { return Instance().admobAndroidAppId; }
    static const std::string& AdmobBannerId() { return Instance().admobAndroidBannerId; }
    static const std::string& AdmobInterstitialId() { return Instance().admobAndroidIntertitialId; }
    static const std::string& AdmobRewardedId() { return Instance().admobAndroidRewardedId; }
    /// Also true in a run started with `--debug`.
    static bool IsDebug();

    /// The indices of the designed levels that may be replayed, ascending.
    std::vector<int> ReplayableLevels() const;

    void Describe(Fields& fields);
    void Finish(const Node& document);
};

}  // namespace vantry
