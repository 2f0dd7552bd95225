#pragma once

#include <functional>
#include <string>

#include "foundation/singleton/singleton.h"

namespace vantry {

class RewardedAd;
struct AdValue;

/// Rewarded videos from the mediation service. Screens ask for one through `RewardedVideo`, not here.
class AdsApplovinManager final : public Singleton<AdsApplovinManager> {
public:
    std::string sdkKey;
    std::string rewardAdUnit;
    /// The name under which attribution knows the service.
    std::string attributionSource;

    void Describe(Fields& fields) override;

    /// On mobile, starts the service and loads the first video once it is ready.
    void InitAds();

    /// Shows the video if one is ready. `onClaimReward` gets true when the reward is earned, and never false.
    void ShowReward(std::function<void(bool)> onClaimReward);

    bool IsRewardedReady() const;

    /// Loads the next video. A load that fails is tried again, after a wait that doubles up to about a minute.
    void LoadRewardedAd();

private:
    void SetUpRewardedUnit();
    void RetryLater();
    void ReportRevenue(const AdValue& value) const;

    std::function<void(bool)> acRewarded_;
    /// The mediation service's advert, once it is ready.
    RewardedAd* rewardedAd_ = nullptr;
    int rewardRetryAttempt_ = 0;
};

}  // namespace vantry
