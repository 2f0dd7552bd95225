#pragma once

#include <optional>

#include "engine/async/cancellation.h"
#include "engine/widgets/toggle.h"
#include "meta/popups/choice_popup.h"
#include "platform/review/review.h"

namespace vantry {

/// Asks for a rating at the end of a level. OK leads to the store's review sheet or, failing that, to its page.
class PopupRate final : public ChoicePopup {
public:
    Ref<Toggle> toggleDontShow;

    void Describe(Fields& fields) override;

    /// Counts the showing and asks the store for a review. A level must be in play.
    void Initialized(Action actionBack, Action actionOk);
    void OnBackButtonPressed() override;
    void OnOkButtonPressed() override;
    /// Opens the store's page, and never asks again.
    static void RateUs();

private:
    /// It belongs to the level, and ends with it.
    static Routine RequestReview(Ref<PopupRate> popup);
    Routine ReviewOrOpenStore();
    void StoreDontShow() const;

    std::optional<ReviewInfo> playReviewInfo_;
    Subscription request_;
    /// Shared with the level, which may call the wait for a review off.
    CancellationSource source_;
    bool okHandled_ = false;
};

}  // namespace vantry
