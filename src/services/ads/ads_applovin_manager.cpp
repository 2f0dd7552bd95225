/*
 * Keeps one rewarded video unit of the mediation service loaded, shows it on request and reports
 * what it earns. InitAds has to come first: rewardedAd_ stays null until the service reports that
 * it is ready, and until then nothing loads or shows. From there the unit's own signals drive the
 * cycle, as a failed load is retried after a wait, while a close, a failed display or an earned
 * reward asks for the next video at once.
 */
#include "services/ads/ads_applovin_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/service.h"
#include "engine/scene/fields.h"
#include "platform/ads/ad_mediation.h"
#include "platform/attribution/attribution.h"
#include "services/analytics/lumen_analytic.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

// Caps the exponent of the wait, so the longest is 1 << 6 = 64 seconds.
constexpr int kMostRetryDoublings = 6;

}  // namespace

void AdsApplovinManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("sdkKey", sdkKey);
    fields("rewardAdUnit", rewardAdUnit);
    fields("attributionSource", attributionSource);
}

void AdsApplovinManager::InitAds() {
    if (Utils::IsMobile())
        Service<AdMediation>().Initialize(sdkKey, WhileAlive(*this, [this] { SetUpRewardedUnit(); }));
}

void AdsApplovinManager::SetUpRewardedUnit() {
    // The service owns the unit, so the pointer is only borrowed and must not be deleted here.
    rewardedAd_ = &Service<AdMediation>().Rewarded(rewardAdUnit);
    // A load that succeeds clears the count, so that the next failure starts again from the
    // shortest wait.
    rewardedAd_->loaded.Set(*this, [this] { rewardRetryAttempt_ = 0; });
    rewardedAd_->loadFailed.Set(*this, [this] { RetryLater(); });
    rewardedAd_->displayFailed.Set(*this, [this] { LoadRewardedAd(); });
    rewardedAd_->closed.Set(*this, [this] { LoadRewardedAd(); });
    rewardedAd_->paid.Set(*this, [this](const AdValue& value) { ReportRevenue(value); });
    rewardedAd_->earned.Set(*this, [this] {
        if (acRewarded_) acRewarded_(true);
        LoadRewardedAd();
    });
    LoadRewardedAd();
}

void AdsApplovinManager::RetryLater() {
    // The count goes up before it is used, so successive failures wait 2, 4, 8, 16, 32 and then 64
    // seconds, and stay at 64. Without the cap the shift below would in time overflow an int.
    rewardRetryAttempt_ = std::min(rewardRetryAttempt_ + 1, kMostRetryDoublings);
    After(*this, static_cast<float>(1 << rewardRetryAttempt_), [this] { LoadRewardedAd(); });
}

void AdsApplovinManager::LoadRewardedAd() {
    if (rewardedAd_) rewardedAd_->Load();
}

bool AdsApplovinManager::IsRewardedReady() const {
    return rewardedAd_ && rewardedAd_->IsLoaded();
}

void AdsApplovinManager::ShowReward(std::function<void(bool)> onClaimReward) {
    if (!Data::turnOnAds || !IsRewardedReady()) return;
    // Stored before Show, because the earned signal reads it.
    acRewarded_ = std::move(onClaimReward);
    LumenAnalytic::LogEventAdRewardImpression(Utils::currentCoin, Utils::CurrentLevel());
    rewardedAd_->Show();
}

void AdsApplovinManager::ReportRevenue(const AdValue& value) const {
    // The cast comes before the division, so that amounts below one whole unit are not cut to
    // zero.
    Service<Attribution>().TrackAdRevenue({.source = attributionSource,
                                           .revenue = static_cast<double>(value.micros) / kMicrosPerUnit,
                                           .currency = "USD",
                                           .network = AdMediation::kNetworkName,
                                           .placement = AdMediation::kPlacement,
                                           .unit = rewardAdUnit});
}

}  // namespace vantry
