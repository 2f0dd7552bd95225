#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/widgets/input_field.h"
#include "meta/popups/choice_popup.h"

namespace vantry {

/// Takes a gift code. No code is valid at present.
class PopupGiftCode final : public ChoicePopup {
public:
    static constexpr int kCodeLength = 12;

    Ref<InputField> txtGiftCode;
    Ref<Label> txtWarning;
    Ref<Kestrune::Panelkit::UniButton> btnFacebook;
    /// The OK button's pictures for an unfinished and for a whole code.
    Sprite lockedSprite, avaiableSprite;

    void Describe(Fields& fields) override;

    void Initialized(Action actionBack, Action actionOk);
    void OnValueGiftCodeChange(const std::string& value);
    void OnOkButtonPressed() override;
    void OnFacebookButtonPressed();

    /// A code is capitals and hyphens. Gives what a typed character stands for, or 0 to drop it.
    static char32_t Validation(char32_t c);
    static char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);
    /// Refreshes everything that shows the coins.
    static void CheckRefreshShop();
};

}  // namespace vantry
