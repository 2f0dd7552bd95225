/*
 * Moves pieces of the win and lose panels to fixed places, once, at the start, if the screen is
 * squat. On other screens the layout stays as it was authored.
 */
#include "meta/level_end/panel_win_handle.h"

#include "engine/core/screen.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {

void PanelWinHandle::Describe(Fields& fields) {
    fields("winBtnAds", winBtnAds);
    fields("winBtnContinue", winBtnContinue);
    fields("winProgress", winProgress);
    fields("normalLoseBtnSkip", normalLoseBtnSkip);
    fields("normalLoseBtnReset", normalLoseBtnReset);
    fields("hardLoseBtnSkip", hardLoseBtnSkip);
    fields("hardLoseBtnBackNormal", hardLoseBtnBackNormal);
    fields("hardLoseBtnReset", hardLoseBtnReset);
    fields("hardLoseText", hardLoseText);
}

void PanelWinHandle::Start() {
    if (!Screen::IsSquat()) return;
    // Local positions are measured from the parent's origin and anchored ones from the piece's
    // anchors, so a number cannot be carried over from one kind of call to the other.
    winBtnContinue->Object().SetLocalPosition({0, -104});
    winBtnAds->SetAnchoredPosition({0, 72});
    winProgress->Object().SetLocalPosition({0, 232});
    normalLoseBtnReset->SetAnchoredPosition({0, -360});
    hardLoseBtnSkip->SetAnchoredPosition({198, -192});
    hardLoseBtnBackNormal->SetAnchoredPosition({-184, -192});
    hardLoseText->Object().SetLocalPosition({0, -20});
}

}  // namespace vantry
