/*
 * Asks for review data as soon as the popup is set up, so that it may be ready when OK is pressed.
 * OK then waits for that request to bring data, end or be cancelled, and opens either the review
 * sheet or the store's page.
 */
#include "meta/popups/rewards/popup_rate.h"

#include <utility>

#include "level/flow/game_manager.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {

void PopupRate::Describe(Fields& fields) {
    ChoicePopup::Describe(fields);
    fields("toggleDontShow", toggleDontShow);
}

void PopupRate::Initialized(Action actionBack, Action actionOk) {
    GameManager& level = *GameManager::instance;
    level.Source = source_ = CancellationSource();
    request_ = Spawn(level, RequestReview(this));

    ChoicePopup::Initialized(std::move(actionBack), std::move(actionOk));
    Data::SetLastLevelShowRate(Utils::CurrentLevel() + 1);
    Data::SetCountShowRate(Data::CountShowRate() + 1);
    okHandled_ = false;
}

void PopupRate::OnBackButtonPressed() {
    StoreDontShow();
    ChoicePopup::OnBackButtonPressed();
}

void PopupRate::OnOkButtonPressed() {
    // Further presses do nothing until Initialized clears the flag, so one showing starts one
    // review.
    if (std::exchange(okHandled_, true)) return;
    StoreDontShow();
    ChoicePopup::OnOkButtonPressed();
    Spawn(*this, ReviewOrOpenStore());
}

void PopupRate::RateUs() {
    Utils::GotoStore();
    Data::SetUserRated(true);
}

Routine PopupRate::RequestReview(Ref<PopupRate> popup) {
    const std::optional<ReviewInfo> info = co_await Review::RequestFlow();
    // The popup may be gone when the answer comes, so the routine is static and tests its
    // reference first.
    if (info && popup) popup->playReviewInfo_ = info;
}

Routine PopupRate::ReviewOrOpenStore() {
    co_await Until([this] { return playReviewInfo_ || request_.IsDisposed() || source_.IsCancelled(); });
    if (playReviewInfo_ && !source_.IsCancelled() && GameManager::instance) {
        // The sheet runs on the level, not on this popup, and the exchange empties the data so
        // that it is used once.
        Spawn(*GameManager::instance, Review::LaunchFlow(*std::exchange(playReviewInfo_, std::nullopt)));
    } else {
        source_.Cancel();
        RateUs();
    }
}

void PopupRate::StoreDontShow() const {
    if (toggleDontShow->IsOn()) Data::SetUserRated(true);
}

}  // namespace vantry
