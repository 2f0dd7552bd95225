#pragma once

#include <memory>
#include <string>

#include "platform/ads/rewarded_ad.h"

namespace vantry {

/// The ad network, a service that hands out one object for each advert.
class AdNetwork {
public:
    /// Starts the service and calls `done`, in a later frame, once it is ready.
    void Initialize(Action done);

    /// A new advert, not yet loaded. Throws until the service is ready.
    std::shared_ptr<RewardedAd> CreateRewardedAd(std::string unit) const;

private:
    bool ready_ = false;
};

}  // namespace vantry
