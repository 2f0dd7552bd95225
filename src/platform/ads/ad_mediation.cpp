/*
 * Becomes ready a frame after it is given a key, and from then on hands out one shared advert for
 * each unit.
 */
#include "platform/ads/ad_mediation.h"

#include <utility>

#include "engine/core/errors.h"

namespace vantry {

void AdMediation::Initialize(const std::string& sdkKey, Action done) {
    if (sdkKey.empty()) throw ArgumentNullError("sdkKey");
    Spawn(WaitThen(NextFrame(), [this, done = std::move(done)] {
        ready_ = true;
        done();
    }));
}

RewardedAd& AdMediation::Rewarded(const std::string& unit) {
    if (!ready_) throw InvalidOperationError("the mediation service has not been initialised");
    // A new unit gets an empty pointer here, which the next line fills; later requests find the
    // same advert.
    std::shared_ptr<RewardedAd>& ad = units_[unit];
    if (!ad) ad = RewardedAd::Create(unit);
    return *ad;
}

}  // namespace vantry
