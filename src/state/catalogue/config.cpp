/*
 * Reads the game's tuning and fills in the level counts that the document leaves out. Describe
 * binds the document's keys to the members, and Finish then derives or checks the values that
 * depend on each other. The replay order relies on these checks for its slot count, and castle
 * prices rely on a list that is not empty.
 */
#include "state/catalogue/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "engine/core/environment.h"
#include "state/catalogue/catalogue.h"

namespace vantry {
namespace {

/// The last slot of the replay order is never played, so one alone would leave nothing to play.
constexpr int kFewestReplaySlots = 2;

/// Levels after a missing one are left out, since nobody could get to them.
int CountLevels() {
    // The count is also the number of the last file found: with Level1, Level2 and Level4 present,
    // the search stops at 2.
    int count = 0;
    while (Assets::Exists("levels/Level" + std::to_string(count + 1) + ".yaml")) ++count;
    return count;
}

}  // namespace

const Config& Config::Instance() {
    return LoadCatalogue<Config>("Config");
}

bool Config::IsDebug() {
    return Instance().isDebug || Service<Environment>().debug;
}

// Computed anew on each call from the current members, so maxLevelCanReach must be settled first.
// With 5 levels and skips 0 and 3, the result is 1, 2, 4.
std::vector<int> Config::ReplayableLevels() const {
    std::vector<int> levels;
    for (int level = 0; level < maxLevelCanReach; ++level) {
        if (std::ranges::find(levelSkips, level) == levelSkips.end()) levels.push_back(level);
    }
    return levels;
}

// Finish looks up both level counts in the document by the same keys, so a key renamed here must
// be renamed there too.
void Config::Describe(Fields& fields) {
    fields("maxLevelCanReach", maxLevelCanReach);
    fields("maxLevelWithOutTutotial", maxLevelWithOutTutotial);
    fields("levelSkips", levelSkips);
    fields("levelFragment", levelFragment);
    fields("levelUnlockHardMode", levelUnlockHardMode);
    fields("costPurchaseByStars", costPurchaseByStars);
    fields("rateConfigs", rateConfigs);
    fields("valueIncreateWatchAdsWinLevel", valueIncreateWatchAdsWinLevel);
    fields("dayStartEvent", dayStartEvent);
    fields("monthStartEvent", monthStartEvent);
    fields("yearStartEvent", yearStartEvent);
    fields("dayEndEvent", dayEndEvent);
    fields("monthEndEvent", monthEndEvent);
    fields("yearEndEvent", yearEndEvent);
    fields("applicationId", applicationId);
    fields("iosStorePage", iosStorePage);
    fields("linkGroupFacebook", linkGroupFacebook);
    fields("admobAndroidAppId", admobAndroidAppId);
    fields("admobAndroidBannerId", admobAndroidBannerId);
    fields("admobAndroidIntertitialId", admobAndroidIntertitialId);
    fields("admobAndroidRewardedId", admobAndroidRewardedId);
    fields("admobIosAppId", admobIosAppId);
    fields("admobIosBannerId", admobIosBannerId);
    fields("admobIosIntertitialId", admobIosIntertitialId);
    fields("admobIosRewardedId", admobIosRewardedId);
    fields("isDebug", isDebug);
}

void Config::Finish(const Node& document) {
    // This comes first because ReplayableLevels, used just below, runs up to maxLevelCanReach.
    if (!document.Find("maxLevelCanReach")) maxLevelCanReach = CountLevels();

    // Ten levels with two skipped need 8 slots: an authored 6 fails, and an authored 12 is kept.
    // If every level but one is skipped, the minimum of 2 applies.
    const int slotsNeeded = std::max(static_cast<int>(ReplayableLevels().size()), kFewestReplaySlots);
    if (const Node* slots = document.Find("maxLevelWithOutTutotial"); !slots) {
        maxLevelWithOutTutotial = slotsNeeded;
    } else if (maxLevelWithOutTutotial < slotsNeeded) {
        slots->Fail(fmt::format("the replay order needs {} slots, but maxLevelWithOutTutotial gives it {}", slotsNeeded,
                                maxLevelWithOutTutotial));
    }
    // CastleStarPrice clamps its index to the last entry, which an empty list would not have.
    if (costPurchaseByStars.empty()) document.Fail("costPurchaseByStars needs at least one price");
    if (rateConfigs.empty()) document.Fail("rateConfigs needs at least one gap");
}

}  // namespace vantry
