#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace vantry {

class Button;
class Label;
class SkeletonImage;

/// A prize that a full progress bar offers for a video.
class PopupOffer : public Component {
public:
    /// Tries to win the prize, and calls its argument once it is won.
    using ClaimAction = std::function<void(Action claimSuccess)>;

    Ref<SkeletonImage> skeleton;
    Ref<Button> btnClaim, btnNoThanks, btnContinue;
    /// Shown once the prize is won; optional.
    Ref<SceneObject> effectClaim;
    /// What the skeleton plays then.
    std::string continueAnimation;
    /// The mark that a video is still loading.
    Ref<SceneObject> fetch;

    void Describe(Fields& fields) override;
    void Update() override;

    void OnClaimButtonPressed();
    virtual void OnClaimSuccess();
    void OnNoThankButtonPressed();
    void OnContinueButtonPressed() { Object().SetActive(false); }
    virtual void ChangeAnimationOnClaim() = 0;

protected:
    /// Either action may be empty.
    void Offer(ClaimAction actionClaim, Action actionNoThank);

private:
    ClaimAction actionClaim_;
    Action actionNoThank_;
};

/// Offers a gift of coins.
class PopupGift final : public PopupOffer {
public:
    void Initialized(ClaimAction actionClaim, Action actionNoThank) {
        Offer(std::move(actionClaim), std::move(actionNoThank));
    }
    void ChangeAnimationOnClaim() override;
};

/// Offers a skin for the hero, and shows what it would cost in the shop.
class PopupNewSkin final : public PopupOffer {
public:
    Ref<Label> txtCost;

    void Describe(Fields& fields) override;

    void Initialized(int id, const std::string& skinName, const std::string& cost, ClaimAction actionClaim,
                     Action actionNoThank);
    void OnClaimSuccess() override;
    void ChangeAnimationOnClaim() override;
};

}  // namespace vantry
