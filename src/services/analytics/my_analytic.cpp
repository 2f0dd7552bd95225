/*
 * Runs once at start-up to bring the remote configuration into Data. A routine sets defaults,
 * waits for the fetch, then copies the active values, the common ones first and those of the
 * platform after. The order matters at the end: the switches and unit ids must be in Data before
 * the advertising back-end starts, and the flag that others wait on is raised last. A failed fetch
 * is logged and does not stop any of this.
 */
#include "services/analytics/my_analytic.h"

#include "engine/core/environment.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/text.h"
#include "platform/remote_config/remote_config.h"
#include "services/ads/ads_init_manager.h"
#include "state/bridge/bridge_data.h"
#include "state/catalogue/config.h"
#include "state/data/data.h"

namespace vantry {
namespace {

constexpr char kSeparator = '_';
// The whole of the players, in percent.
constexpr int kEveryone = 100;

constexpr const char* kLevelDelayKey = "LEVEL_DELAY_SHOW_AD";
constexpr const char* kTimeDelayKey = "TIME_DELAY_SHOW_AD";
constexpr const char* kFirstOpenDelayKey = "FIRST_OPEN_DELAY_SHOW_AD";

/// The keys that each store has its own of.
struct PlatformKeys {
    const char* version;
    const char* updateDescription;
    const char* onlyUseAdmob;
    const char* onlyUseMax;
    const char* percent;
    const char* bannerId;
    const char* interstitialId;
    const char* rewardedId;
};

// The values are matched to the members by position. All are plain texts, so two in the wrong
// order would still compile and read the wrong key.
constexpr PlatformKeys kAndroid{
    "CURRENT_VERSION_ANDROID", "ANDROID_UPDATE_DESCRIPTION", "ONLY_USE_ADMOB",     "ONLY_USE_MAX", "PERCENT_ADS",
    "ANDROID_BANNER_ID",       "ANDROID_INTERTITIAL_ID",     "ANDROID_REWARDED_ID"};
constexpr PlatformKeys kIPhone{"CURRENT_VERSION_IOS", "IOS_UPDATE_DESCRIPTION", "ONLY_USE_ADMOB_IOS",
                               "ONLY_USE_MAX_IOS",    "PERCENT_ADS_IOS",        "IOS_BANNER_ID",
                               "IOS_INTERTITIAL_ID",  "IOS_REWARDED_ID"};

// The fallbacks for reading without a fetch. They cover both platforms, so the table does not
// depend on where the game runs, and the unit ids come from the Config catalogue.
RemoteConfig::Values Defaults() {
    const Config& config = Config::Instance();
    return {
        {kLevelDelayKey, "2"},
        {kFirstOpenDelayKey, "5"},
        {kTimeDelayKey, "30"},
        {kAndroid.onlyUseAdmob, "true"},
        {kIPhone.onlyUseAdmob, "true"},
        {kAndroid.percent, "100_0"},
        {kIPhone.percent, "100_0"},
        {kAndroid.bannerId, config.admobAndroidBannerId},
        {kAndroid.interstitialId, config.admobAndroidIntertitialId},
        {kAndroid.rewardedId, config.admobAndroidRewardedId},
        {kIPhone.bannerId, config.admobIosBannerId},
        {kIPhone.interstitialId, config.admobIosIntertitialId},
        {kIPhone.rewardedId, config.admobIosRewardedId},
    };
}

template <class Tunable, class Value>
void Take(Tunable& tunable, const std::optional<Value>& value) {
    // An empty value leaves the tunable alone. The cast lets one template serve tunables whose
    // type differs from what the remote configuration gives.
    if (value) tunable = static_cast<Tunable>(*value);
}

void ApplyCommonValues(const RemoteConfig& remote) {
    Take(Data::delayshowAds, remote.Integer(kLevelDelayKey));
    Take(Data::timedelayShowAds, remote.Integer(kTimeDelayKey));
    Take(Data::levelpassshowad, remote.Integer(kFirstOpenDelayKey));
    Data::bannedUser = remote.Text("BANNED_USER");
    Take(Data::turnOnUpdate, remote.Boolean("TURN_ON_NOTIFICATION_UPDATE"));
    Take(Data::turnOnCrossAds, remote.Boolean("TURN_ON_CROSS_ADS"));
    Take(Data::easterEventFlag, remote.Boolean("TURN_ON_EASTER"));
    Take(Data::timeCacheLeaderboard, remote.Integer("TIME_CACHE_LEADERBOARD"));

    const auto bridge = BridgeData::Instance();
    // An empty text is not split, so the bridge keeps the names it has. Otherwise "x_y" gives the
    // two names x and y.
    if (bridge && !Data::bannedUser.empty()) bridge->BannedUsers = Split(Data::bannedUser, kSeparator);
}

/// A unit may have two ids, between which the players are split. One draw decides for all three units.
void ApplyUnitIds(const RemoteConfig& remote, const PlatformKeys& keys) {
    // The text holds two shares, such as "70_30".
    const auto shares = Split(remote.Text(keys.percent), kSeparator);
    const auto first = ParseNumber<int>(shares.front());
    const auto second = shares.size() > 1 ? ParseNumber<int>(shares[1]) : std::nullopt;
    // Without two readable numbers everyone counts as the first share, and the unit ids in Data
    // stay as they are.
    if (!first || !second) {
        Data::percentAdmob1 = kEveryone;
        Data::percentAdmob2 = 0;
        return;
    }
    Data::percentAdmob1 = *first;
    Data::percentAdmob2 = *second;

    // Only the first share is compared with the draw; with "70_30" the 30 is merely recorded. The
    // draw is not saved, so a player may fall on the other side at the next start.
    const bool takesFirst = Random::Range(0, kEveryone + 1) <= *first;
    const auto choose = [&](const char* key) {
        const auto ids = Split(remote.Text(key), kSeparator);
        // A single id serves both groups. The count is tested before ids[1] is touched, which
        // would otherwise be out of range.
        return takesFirst || ids.size() == 1 ? ids[0] : ids[1];
    };
    Data::bannerId = choose(keys.bannerId);
    Data::intertitialId = choose(keys.interstitialId);
    Data::rewardedId = choose(keys.rewardedId);
}

void ApplyPlatformValues(const RemoteConfig& remote) {
    const Environment& environment = Service<Environment>();
    // Anything that is not an iPhone reads the Android keys, the desktop included.
    const PlatformKeys& keys = environment.platform == Platform::IPhone ? kIPhone : kAndroid;
    Data::currentVersion = remote.Text(keys.version);
    Data::updateDescription = remote.Text(keys.updateDescription);
    Take(Data::onlyUseAdmob, remote.Boolean(keys.onlyUseAdmob));
    Take(Data::onlyUseMax, remote.Boolean(keys.onlyUseMax));
    // Read on Android alone; elsewhere Data::turnOnAds keeps the value it had.
    if (environment.platform == Platform::Android) Take(Data::turnOnAds, remote.Boolean("TURNON_ADS"));
    if (!environment.IsMobile()) return;

    // Must come before the back-end starts, since the ad network's manager takes Data::rewardedId
    // when it creates its advert.
    ApplyUnitIds(remote, keys);
    if (const auto ads = AdsInitManager::Instance()) ads->Initialize();
}

}  // namespace

void MyAnalytic::Start() {
    // Comparing ids makes sure that only the instance the singleton holds fetches; a duplicate in
    // the scene does nothing.
    if (Instance().Id() == Id()) StartRoutine(FetchAndApply());
}

Routine MyAnalytic::FetchAndApply() {
    using Status = RemoteConfig::FetchStatus;
    using Reason = RemoteConfig::FetchFailureReason;
    auto& remote = Service<RemoteConfig>();
    // Set before the wait, so that the reads below have something to fall back on when the fetch
    // fails.
    remote.SetDefaults(Defaults());
    co_await remote.Fetch();

    // What is fetched now counts from the next start: this one goes on with the values that were active.
    const RemoteConfig::FetchInfo& fetch = remote.Info();
    if (fetch.lastFetchStatus == Status::Success) {
        remote.ActivateAsync();
    } else if (fetch.lastFetchStatus == Status::Pending) {
        Log::Error("Latest Fetch call still pending.");
    } else if (fetch.lastFetchFailureReason == Reason::Throttled) {
        // If the service gives no end time, the present time is printed in its place.
        Log::Error("Fetch throttled until {}", DateTimeText(fetch.throttledEndTime.value_or(Time::LocalNow())));
    } else if (fetch.lastFetchFailureReason == Reason::Error) {
        Log::Error("Fetch failed for unknown reason");
    }
    // Reached after any outcome of the fetch, so a player without a connection still gets values
    // and advertising.
    ApplyCommonValues(remote);
    ApplyPlatformValues(remote);
    // Raised last, so that whoever sees it set can rely on the values above having been applied.
    fetchComplete_ = true;
}

}  // namespace vantry
