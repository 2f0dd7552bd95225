#pragma once

#include "engine/widgets/input_field.h"
#include "meta/popups/choice_popup.h"

namespace vantry {

/// Sets the level, the coins, the medals and a pet's shards by hand.
class PopupDebug final : public ChoicePopup {
public:
    Ref<InputField> levelInput;
    Ref<InputField> coinInput;
    Ref<InputField> inpIdEgg;
    Ref<InputField> inpNumberEgg;
    Ref<InputField> inpEventCoin;

    void Describe(Fields& fields) override;

    /// An input that is not a whole number counts as 0, which for the level means "as it is".
    void OnOkButtonPressed() override;
};

}  // namespace vantry
