#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

/// The grid from which a hard level is picked.
class PopupHardMode final : public Kestrune::Panelkit::UniPopupBase {
public:
    Ref<Kestrune::Panelkit::UniButton> btnClose;
    /// One for each hard level.
    std::vector<Ref<Kestrune::Panelkit::UniButtonText>> btnHardLevel;
    Sprite normalSprite;
    Sprite currentSprite;
    Sprite lockedSprite;

    void Describe(Fields& fields) override;

    void Initialized(Action actionClose);
    void DisplayRefresh();
    void OnCloseButtonPressed();
    void OnLevelButtonPressed(int level);

private:
    Action actionClose_;
};

}  // namespace vantry
