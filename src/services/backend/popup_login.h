#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

/// Asks for the name and the country under which the player appears on the leaderboards.
class PopupLogin final : public Kestrune::Panelkit::UniPopupBase {
public:
    Ref<Label> waringName;
    Ref<InputField> inputName;
    Ref<Label> countryName;
    Ref<Image> iconCountry;
    Ref<Kestrune::Panelkit::UniButton> btnBack, btnOk, btnFlag;

    void Describe(Fields& fields) override;

    Label& CountryName() const { return *countryName; }
    Image& IconCountry() const { return *iconCountry; }

    /// A name that is accepted runs `actionBack` and then `actionOpenPopup`, without waiting for the server to store
    /// it.
    void Initialized(Action actionBack, Action actionOpenPopup);
    /// Shows the flag and the name of the player's country.
    void ShowCountry();

    void OnNameOkButtonPressed();
    void OnBackButtonPressed();
    void ShowFlagPopup();
    void InputNameCallback(const std::string& text);
    void PunchWarringName();

private:
    Routine SubmitName(std::string name);
    void Warn(const std::string& warning);
    void SetWaiting(bool waiting);

    Action actionBack_;
    Action openPopupAction_;
};

}  // namespace vantry
