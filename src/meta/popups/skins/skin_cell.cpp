/*
 * Holds what both kinds of cell do alike: choose the button and wording for a skin's unlock type,
 * wire the tap, and forward it to the shop. SetUpOffer reads `info_` and settles whether this is a
 * late sale; ShowOffer relies on that result, so it must come later. The subclasses supply
 * ownership and the unlock itself, which the shop runs once the coins suffice or the video is
 * granted.
 */
#include "meta/popups/skins/skin_cell.h"

#include "engine/widgets/image.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/skins/popup_skin.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/skeleton/dress_or_retry.h"
#include "state/skeleton/skeleton_extension.h"

namespace vantry {

void SkinCell::Describe(Fields& fields) {
    fields("skeleton", skeleton);
    fields("btnPurchase", btnPurchase);
    fields("btnPurchase1", btnPurchase1);
    fields("txtCoinPurchase", txtCoinPurchase);
    fields("objectVideo", objectVideo);
    fields("effectSelect", effectSelect);
    fields("index", index);
    // Click is virtual, so the handler reaches the subclass's version.
    fields.Handler("Click", [this] { Click(); });
}

void SkinCell::OnBuyByCoinPressed() {
    popupSkin->OnBuyByCoinPressed(info_.price, [this] { Unlock(); });
}

void SkinCell::OnBuyByVideoAdsPressed() {
    popupSkin->OnBuyByVideoAdsPressed([this] { Unlock(); });
}

void SkinCell::OnClickValentineEvent() {
    if (MenuController::instance) MenuController::instance->ShowEventReward();
}

// A frozen preview stays visible in its current pose; one that is not valid is left alone.
void SkinCell::Animate(bool playing) {
    if (skeleton->IsValid()) skeleton->timeScale = playing ? 1 : 0;
}

// `info_` must be filled first. The badge and buttons are updated before the kind is checked, so a
// result of false still leaves them changed.
bool SkinCell::SetUpOffer(const Ref<Label>& caption, bool isHero) {
    using enum EHeroTypeUnlock;
    // A Valentine skin outside its event is treated as a Coin offer on the second button. At a
    // price of 300 it shows the badge with 300 and buys through OnBuyByCoinPressed; during the
    // event the first button opens the event's reward instead.
    onLateSale_ = info_.typeUnlock == Valentine && !Data::IsEventRunning();
    const auto& button = onLateSale_ ? btnPurchase1 : btnPurchase;
    const EHeroTypeUnlock kind = onLateSale_ ? Coin : info_.typeUnlock;

    // There is one price badge for two buttons, so it is moved under the image of the button in
    // use.
    SceneObject& badge = *txtCoinPurchase->Object().Parent();
    badge.SetParent(&button->TargetImage().Object());
    badge.SetActive(kind == Coin);
    txtCoinPurchase->text = std::to_string(info_.price);
    if (objectVideo) objectVideo->SetActive(kind == VideoReward);
    if (caption) caption->Object().SetActive(kind != Coin && kind != VideoReward);
    ShowOffer(!IsUnlocked());

    const auto offer = [&](const char* text, Action action) {
        if (caption) caption->text = text;
        button->onClick.Set(*this, std::move(action));
        return true;
    };
    switch (kind) {
        case Coin:
            return offer("", [this] { OnBuyByCoinPressed(); });
        case VideoReward:
            return offer("", [this] { OnBuyByVideoAdsPressed(); });
        case DailyReward:
            // For a princess this yields false before `offer` runs, so no handler is set.
            return isHero && offer("DAILY REWARD", [this] { popupSkin->OnDailyRewardButtonPressed(); });
        case Easter:
            return offer("EASTER", [this] { popupSkin->OnEventEasterButtonPressed(); });
        case GiftCode:
            return offer("GIFT CODE", [this] { popupSkin->OnGiftCodeButtonPressed(); });
        case ShareFacebook:
            return offer("SHARE FB", [this, isHero] { popupSkin->OnShareFacebook(index, isHero); });
        case Valentine:
            return offer("EVENT", [this] { OnClickValentineEvent(); });
        default:
            return false;
    }
}

// An owned skin hides both buttons. A locked one shows exactly one, chosen by the `onLateSale_`
// that SetUpOffer last stored.
void SkinCell::ShowOffer(bool locked) {
    btnPurchase->Object().SetActive(locked && !onLateSale_);
    btnPurchase1->Object().SetActive(locked && onLateSale_);
}

// Other unlock types return early, since their buttons do not depend on the balance. Having
// exactly the price counts as affordable.
void SkinCell::ShowCoinLook(const Info& info) {
    const bool isEventSkin = info.typeUnlock == EHeroTypeUnlock::Valentine;
    if (info.typeUnlock != EHeroTypeUnlock::Coin && !isEventSkin) return;

    const bool affordable = Utils::currentCoin >= info.price;
    const auto [sprite, lockSprite] = popupSkin->GetButtonPurchaseSprite();
    const auto [enough, notEnough] = popupSkin->GetColorTextPurchaseSprite();
    const auto show = [&, look = affordable ? sprite : lockSprite](Button& button) {
        button.interactable = affordable;
        button.TargetImage().sprite = look;
    };
    // While the event runs, a first button may lead to its calendar, so none is locked.
    if (!Data::IsEventRunning()) show(*btnPurchase);
    // Done whether or not this button is showing, so its look already fits the balance when a late
    // sale brings it up.
    show(*btnPurchase1);
    txtCoinPurchase->color = affordable ? enough : notEnough;
}

void SkinCell::Dress(const std::string& skinName) {
    // The callback keeps its own copy of the name, because it may run after the caller's string is
    // gone.
    DressOrRetry(*this, [this, skinName] { SkeletonExtension::ChangeSkin(*skeleton, skinName); });
}

}  // namespace vantry
