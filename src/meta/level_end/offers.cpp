/*
 * Runs popups that offer a prize to claim or refuse. Each kind's Initialized hands two actions to
 * Offer, which stores them and wires the three buttons. A claim passes a callback to the stored
 * action, and the buttons change only when that callback reports success.
 */
#include "meta/level_end/offers.h"

#include "engine/skeleton/skeleton_image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "services/ads/rewarded_video.h"
#include "state/data/utils.h"
#include "state/skeleton/skeleton_extension.h"

namespace vantry {
namespace {

/// The second and third skins are offered without a price.
bool ShowsCost(int skinId) {
    return skinId != 1 && skinId != 2;
}

}  // namespace

void PopupOffer::Describe(Fields& fields) {
    fields("skeleton", skeleton);
    fields("btnClaim", btnClaim);
    fields("btnNoThanks", btnNoThanks);
    fields("btnContinue", btnContinue);
    fields("effectClaim", effectClaim);
    fields("continueAnimation", continueAnimation);
    fields("fetch", fetch);
}

void PopupOffer::Update() {
    // Polled each frame, since a video can finish loading while the popup is open. Unlike
    // effectClaim, fetch is not optional here.
    RewardedVideo::RefreshLoadingMark(*fetch);
}

void PopupOffer::Offer(ClaimAction actionClaim, Action actionNoThank) {
    if (effectClaim) effectClaim->SetActive(false);
    actionClaim_ = std::move(actionClaim);
    actionNoThank_ = std::move(actionNoThank);
    btnClaim->onClick.Set(*this, [this] { OnClaimButtonPressed(); });
    btnNoThanks->onClick.Set(*this, [this] { OnNoThankButtonPressed(); });
    btnContinue->onClick.Set(*this, [this] { OnContinueButtonPressed(); });
    Utils::pauseUpdateFetchIcon = false;
}

void PopupOffer::OnClaimButtonPressed() {
    // Success may be reported long after the press, so the callback is wrapped together with this
    // popup instead of holding a bare pointer to it. Without an action the press does nothing.
    if (actionClaim_) actionClaim_(WhileAlive(*this, [this] { OnClaimSuccess(); }));
}

void PopupOffer::OnClaimSuccess() {
    btnClaim->Object().SetActive(false);
    btnNoThanks->Object().SetActive(false);
    btnContinue->Object().SetActive(true);
    if (effectClaim) effectClaim->SetActive(true);
}

void PopupOffer::OnNoThankButtonPressed() {
    // The action runs while the popup is still active, and the popup closes even if there is no
    // action.
    if (actionNoThank_) actionNoThank_();
    Object().SetActive(false);
}

void PopupGift::ChangeAnimationOnClaim() {
    skeleton->SetAnimation(0, continueAnimation, false);
}

void PopupNewSkin::Describe(Fields& fields) {
    PopupOffer::Describe(fields);
    fields("txtCost", txtCost);
}

void PopupNewSkin::Initialized(int id, const std::string& skinName, const std::string& cost, ClaimAction actionClaim,
                               Action actionNoThank) {
    SkeletonExtension::ChangeSkin(*skeleton, skinName);
    // The label's parent is switched, so that everything grouped with the price goes with it. Skin
    // 1 hides the group, skin 3 shows it.
    txtCost->Object().Parent()->SetActive(ShowsCost(id));
    txtCost->text = cost;
    Offer(std::move(actionClaim), std::move(actionNoThank));
}

void PopupNewSkin::OnClaimSuccess() {
    PopupOffer::OnClaimSuccess();
    txtCost->Object().Parent()->SetActive(false);
}

void PopupNewSkin::ChangeAnimationOnClaim() {
    skeleton->SetAnimation(0, continueAnimation, true);
}

}  // namespace vantry
