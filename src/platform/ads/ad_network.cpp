/*
 * Becomes ready a frame after it is started, and then creates a new advert at each request without
 * keeping it.
 */
#include "platform/ads/ad_network.h"

#include <utility>

#include "engine/core/errors.h"

namespace vantry {

void AdNetwork::Initialize(Action done) {
    Spawn(WaitThen(NextFrame(), [this, done = std::move(done)] {
        // Set before the callback, so that `done` can already create adverts.
        ready_ = true;
        done();
    }));
}

std::shared_ptr<RewardedAd> AdNetwork::CreateRewardedAd(std::string unit) const {
    if (!ready_) throw InvalidOperationError("the ad network has not been initialised");
    return RewardedAd::Create(std::move(unit));
}

}  // namespace vantry
