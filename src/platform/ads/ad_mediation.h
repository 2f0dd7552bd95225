#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ads/rewarded_ad.h"

namespace vantry {

/// The mediation service, which keeps one lasting advert for each unit and chooses the network that fills it.
class AdMediation {
public:
    /// The network that fills every unit, and where its adverts appear.
    static constexpr const char* kNetworkName = "Vantry";
    static constexpr const char* kPlacement = "video_card";

    /// Starts the service and calls `done`, in a later frame, once it is ready. Throws without a key.
    void Initialize(const std::string& sdkKey, Action done);

    /// The advert of a unit. Throws until the service is ready.
    RewardedAd& Rewarded(const std::string& unit);

private:
    bool ready_ = false;
    std::map<std::string, std::shared_ptr<RewardedAd>> units_;
};

}  // namespace vantry
