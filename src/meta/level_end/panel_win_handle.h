#pragma once

#include "engine/scene/component.h"

namespace vantry {

class UiRect;

/// Draws the parts of the end panel closer together on a squat screen.
class PanelWinHandle final : public Component {
public:
    Ref<UiRect> winBtnAds, winBtnContinue, winProgress;
    Ref<UiRect> normalLoseBtnSkip, normalLoseBtnReset;
    Ref<UiRect> hardLoseBtnSkip, hardLoseBtnBackNormal, hardLoseBtnReset, hardLoseText;

    void Describe(Fields& fields) override;
    void Start() override;
};

}  // namespace vantry
