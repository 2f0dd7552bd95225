/*
 * Serves rewarded videos from the ad network, using a fresh advert object for each showing.
 * InitAds leads to CreateRewardedAd, which wires the signals and loads; closing a video leads back
 * to it, so the next one is on its way before a screen asks. The caller's callback waits in
 * acRewarded_ between ShowRewardedVideo and the signals that answer it.
 */
#include "services/ads/ads_manager.h"

#include <utility>

#include "engine/core/service.h"
#include "engine/scene/fields.h"
#include "platform/ads/ad_network.h"
#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "services/analytics/lumen_analytic.h"
#include "state/bridge/bridge_data.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {

void AdsManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("networkName", networkName);
    fields("attributionSource", attributionSource);
}

void AdsManager::Awake() {
    Singleton::Awake();
    // A new level is a natural moment to repeat a load that failed earlier. The switch is read at
    // each start, not once here, because its value may arrive after Awake.
    Service<LevelLoading>().starting.Add(*this, [this] {
        if (Data::onlyUseAdmob) RequestReward();
    });
}

void AdsManager::InitAds() {
    Service<AdNetwork>().Initialize(WhileAlive(*this, [this] { CreateRewardedAd(); }));
}

void AdsManager::CreateRewardedAd() {
    // The id is read from Data for each new advert, so it must be set before the network reports
    // ready. The assignment also drops this manager's share of the previous advert.
    rewardedAd_ = Service<AdNetwork>().CreateRewardedAd(Data::rewardedId);
    rewardedAd_->earned.Add(*this, [this] { Report(true); });
    rewardedAd_->closed.Add(*this, [this] { Report(false); });
    // A listener of its own, so that a caller who throws cannot cost the next video.
    rewardedAd_->closed.Add(*this, [this] { CreateRewardedAd(); });
    rewardedAd_->paid.Add(*this, [this](const AdValue& value) { ReportRevenue(value); });
    // Comes last, so that no signal of this load can arrive before its listener is in place.
    rewardedAd_->Load();
}

void AdsManager::ShowRewardedVideo(std::function<void(bool)> action, const Action& logEventKitten) {
    if (!Utils::IsMobile()) return;
    // Also taken when ads are switched off, so the caller gets its false in that case too.
    if (!IsRewardLoaded()) {
        RequestReward();
        if (action) action(false);
        return;
    }
    if (logEventKitten) {
        logEventKitten();
    } else {
        LumenAnalytic::LogEventAdRewardImpression(Utils::currentCoin, Utils::CurrentLevel());
    }
    // Must precede Show, since the earned and closed signals call whatever is stored here.
    acRewarded_ = std::move(action);
    rewardedAd_->Show();
}

bool AdsManager::IsRewardLoaded() const {
    // The pointer is tested before it is used, as it is null until the network is ready.
    return Data::turnOnAds && rewardedAd_ && rewardedAd_->IsLoaded();
}

void AdsManager::RequestReward() {
    if (Utils::IsMobile() && rewardedAd_) rewardedAd_->Load();
}

void AdsManager::Report(bool earned) const {
    // The callback is not cleared after a call: an earned video reports true and then, on closing,
    // false through the same one. The next showing replaces it.
    if (acRewarded_) acRewarded_(earned);
}

void AdsManager::ReportRevenue(const AdValue& value) const {
    Service<Analytics>().LogEvent({"paid_ad_impression",
                                   {{"valuemicros", value.micros},
                                    {"currency", value.currency},
                                    {"precision", static_cast<std::int64_t>(value.precision)},
                                    {"adunitid", Data::rewardedId},
                                    {"network", networkName}}});
    // Analytics above takes the raw micros, while attribution takes whole units of the currency,
    // hence the conversion.
    const float revenue = static_cast<float>(value.micros) / kMicrosPerUnit;
    Service<Attribution>().TrackAdRevenue({attributionSource, revenue, value.currency});
}

}  // namespace vantry
