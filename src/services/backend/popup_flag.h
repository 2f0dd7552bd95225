#pragma once

#include "ui/popup/uni_popup.h"

namespace vantry {

class FlagScrollController;

/// The country chooser of the name entry. A pick counts only once OK confirms it.
class PopupFlag final : public Kestrune::Panelkit::UniPopupBase {
public:
    Ref<FlagScrollController> scroller;
    /// The parent of the list's cells.
    Ref<SceneObject> container;

    void Describe(Fields& fields) override;

    /// `action` closes the popup.
    void Initialize(Action action);
    void OnOkButtonPresed();
    void OnBackButtonPressed();

private:
    void OnEnable() override;

    Action action_;
};

}  // namespace vantry
