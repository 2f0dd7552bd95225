/*
 * Filters a code as it is typed and releases the OK button once it is long enough. The input field
 * passes each new character to the validator and reports the changed text to the handler that sets
 * the button. Pressing OK runs the base's handling and then shows the same notice whatever was
 * typed.
 */
#include "meta/popups/popup_gift_code.h"

#include "engine/widgets/image.h"
#include "level/flow/game_manager.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "meta/popups/skins/popup_skin.h"

namespace vantry {

void PopupGiftCode::Describe(Fields& fields) {
    ChoicePopup::Describe(fields);
    fields("txtGiftCode", txtGiftCode);
    fields("txtWarning", txtWarning);
    fields("btnFacebook", btnFacebook);
    fields("lockedSprite", lockedSprite);
    fields("avaiableSprite", avaiableSprite);
}

void PopupGiftCode::Initialized(Action actionBack, Action actionOk) {
    ChoicePopup::Initialized(std::move(actionBack), std::move(actionOk));
    btnFacebook->onClick.Set(*this, [this] { OnFacebookButtonPressed(); });

    txtGiftCode->SetText("");
    txtGiftCode->characterLimit = kCodeLength;
    txtGiftCode->onValidateInput = OnValidateInput;
    txtGiftCode->onValueChanged.Set(*this, [this](const std::string& value) { OnValueGiftCodeChange(value); });
    // The handler is attached only after the field was emptied, so this call is what puts OK into
    // its locked state for a fresh field.
    OnValueGiftCodeChange("");
    txtGiftCode->Activate();
}

void PopupGiftCode::OnValueGiftCodeChange(const std::string& value) {
    // The size is in bytes, which here equals characters because the validator lets only ASCII
    // through. Eleven characters keep OK locked, and the twelfth releases it.
    const bool isWhole = std::ssize(value) >= kCodeLength;
    btnOk->interactable = isWhole;
    btnOk->TargetImage().sprite = isWhole ? avaiableSprite : lockedSprite;
    if (!isWhole) return;
    txtWarning->text.clear();
    txtWarning->Object().SetActive(false);
}

void PopupGiftCode::OnOkButtonPressed() {
    ChoicePopup::OnOkButtonPressed();
    GamePopup::Instance()->ShowNotificationPopup({}, "The code is not correct\nPlease try another one!");
}

void PopupGiftCode::OnFacebookButtonPressed() {
    GamePopup::Instance()->ShowPopupGotoFacebook({}, {});
}

char32_t PopupGiftCode::Validation(char32_t c) {
    // A small letter keeps its distance from the start of the alphabet: 'd' is 3 past 'a' and
    // becomes 'D'. Digits and spaces fall through to 0.
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    return (c >= 'A' && c <= 'Z') || c == '-' ? c : 0;
}

char32_t PopupGiftCode::OnValidateInput(const std::string& /*text*/, int /*charIndex*/, char32_t addedChar) {
    return Validation(addedChar);
}

void PopupGiftCode::CheckRefreshShop() {
    // The skin popup is touched only while it is shown.
    if (const GamePopup::Handler& handler = GamePopup::Instance()->popupSkinHandler; GamePopup::IsShown(handler)) {
        GamePopup::Copy<PopupSkin>(handler)->RefreshOffers();
    }
    if (GameManager::instance) GameManager::instance->OnUpdateCoin();
    if (MenuController::instance) MenuController::instance->RefreshCoins();
}

}  // namespace vantry
