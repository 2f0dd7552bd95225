#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "meta/popups/choice_popup.h"

namespace vantry {

/// A message with an OK button.
class PopupNotification final : public ChoicePopup {
public:
    Ref<Label> txtTitle;
    Ref<Label> txtMessage;
    Ref<Label> txtBtnOk;

    void Describe(Fields& fields) override;

    /// An empty `title` or `nameBtnOk` leaves that label as it is.
    void Initialized(Action actionOk, Action actionBack, const std::string& message, const std::string& title,
                     const std::string& nameBtnOk, bool hasBackButton);
};

}  // namespace vantry
