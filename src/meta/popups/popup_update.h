#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "meta/popups/choice_popup.h"

namespace vantry {

/// Says that a newer version is out, and leads to the store page.
class PopupUpdate final : public ChoicePopup {
public:
    Ref<Label> txtUpdateDescription;
    Ref<Label> txtNewVersion;
    Ref<Toggle> toggleDontShow;

    void Describe(Fields& fields) override;

    /// The texts are as the remote configuration writes them: "1_2_0", and a backslash and "n" for a line break.
    void Initialized(const std::string& updateDescription, const std::string& newVersion, Action actionBack,
                     Action actionOk);
    void OnBackButtonPressed() override;
    void OnOkButtonPressed() override;

private:
    void StoreDontShow() const;
};

}  // namespace vantry
