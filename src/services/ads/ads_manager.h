#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/singleton/singleton.h"

namespace vantry {

class RewardedAd;
struct AdValue;

/// Rewarded videos from the ad network. Screens ask for one through `RewardedVideo`, not here.
class AdsManager final : public Singleton<AdsManager> {
public:
    /// The names under which analytics and attribution know the network.
    std::string networkName;
    std::string attributionSource;

    void Describe(Fields& fields) override;
    void Awake() override;

    /// Starts the network, and loads the first video once it is ready.
    void InitAds();

    /// Shows the loaded video. `action` gets true when the reward is earned and then, earned or not, false when the
    /// video closes; with none loaded it gets false at once. Off mobile nothing happens.
    /// `logEventKitten`, if given, runs in place of the impression event.
    void ShowRewardedVideo(std::function<void(bool)> action, const Action& logEventKitten = {});

    bool IsRewardLoaded() const;

    /// Loads the video again if it is not loaded. Nothing else retries a load that failed.
    void RequestReward();

private:
    void CreateRewardedAd();
    void Report(bool earned) const;
    void ReportRevenue(const AdValue& value) const;

    std::function<void(bool)> acRewarded_;
    std::shared_ptr<RewardedAd> rewardedAd_;
};

}  // namespace vantry
