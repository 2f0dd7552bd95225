/*
 * Takes an advert from empty through loading and loaded to showing, and back to empty when the
 * card closes or loading fails. Load starts a timed routine, Show hands over to the VideoCard, and
 * events report the outcome.
 */
#include "platform/ads/rewarded_ad.h"

#include "engine/core/environment.h"
#include "engine/core/service.h"
#include "platform/ads/video_card.h"

namespace vantry {
namespace {

/// Our own card earns nothing real; a nominal cent keeps the revenue reports meaningful.
constexpr std::int64_t kNominalMicros = 10'000;

}  // namespace

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string unit) {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unit)));
}

void RewardedAd::Load() {
    if (state_ != State::Empty) return;
    state_ = State::Loading;
    Spawn(FinishLoading(weak_from_this()));
}

Routine RewardedAd::FinishLoading(std::weak_ptr<RewardedAd> weak) {
    // Only a weak pointer is held during the wait, so an advert dropped meanwhile is freed and
    // raises nothing.
    co_await UnscaledSeconds(kLoadSeconds);
    const auto ad = weak.lock();
    if (!ad) co_return;
    if (Service<Environment>().offline) {
        ad->state_ = State::Empty;
        ad->loadFailed();
    } else {
        ad->state_ = State::Loaded;
        ad->loaded();
    }
}

void RewardedAd::Show() {
    // Keeps the advert alive if a listener drops it; the card's callback holds a copy until it
    // closes.
    const auto self = shared_from_this();
    if (!IsLoaded()) {
        displayFailed();
        return;
    }
    VideoCard::Show([self](bool watched) {
        // Emptied before the events, so that a listener can call Load at once.
        self->state_ = State::Empty;
        if (watched) self->earned();
        self->closed();
    });
    state_ = State::Showing;
    paid({kNominalMicros, "USD", AdValuePrecision::Estimated});
}

}  // namespace vantry
