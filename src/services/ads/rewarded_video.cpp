/*
 * Routes a screen's request for a rewarded video to the back-end chosen at that moment, and turns
 * its answers into at most a call of onEarned. The choice is made afresh in each function, with
 * the ad network first. Utils::pauseUpdateFetchIcon links Request to RefreshLoadingMark, which
 * holds still while an answer is awaited.
 */
#include "services/ads/rewarded_video.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "services/ads/chosen_back_end.h"
#include "services/analytics/lumen_analytic.h"
#include "state/data/utils.h"

namespace vantry::RewardedVideo {

void Request(const Entity& caller, Action onEarned) {
    Utils::pauseUpdateFetchIcon = true;
    LumenAnalytic::LogEventAdRewardRequest();

    // Only the payment is tied to the caller's life. The flag is cleared outside that guard, so an
    // answer that comes after the caller is gone still lets the loading mark move. The ad network
    // may answer true and then false; the false pays nothing.
    const auto onResult = [pay = WhileAlive(caller, std::move(onEarned))](bool earned) {
        Utils::pauseUpdateFetchIcon = false;
        if (earned) pay();
    };
    if (const auto network = ChosenAdNetwork()) {
        network->ShowRewardedVideo(onResult);
    } else if (const auto mediation = ChosenAdMediation()) {
        mediation->ShowReward(onResult);
    }
}

void RequestIfAvailable(const Entity& caller, Action onEarned) {
    // Asking first keeps the request event from being sent and the flag from being set when nobody
    // would serve the video.
    if (ChosenAdNetwork() || ChosenAdMediation()) Request(caller, std::move(onEarned));
}

void RequestOrGrant(const Entity& caller, Action onEarned) {
    if (Utils::IsMobile()) {
        Request(caller, std::move(onEarned));
    } else {
        onEarned();
    }
}

std::optional<bool> IsReady() {
    if (const auto network = ChosenAdNetwork()) return network->IsRewardLoaded();
    if (const auto mediation = ChosenAdMediation()) return mediation->IsRewardedReady();
    return std::nullopt;
}

void RefreshLoadingMark(SceneObject& mark) {
    if (Utils::pauseUpdateFetchIcon) return;
    // Tests whether there is an answer, not whether it is true: an optional that holds false means
    // a back-end without a video, and shows the mark.
    if (const std::optional<bool> ready = IsReady()) mark.SetActive(!*ready);
}

}  // namespace vantry::RewardedVideo
