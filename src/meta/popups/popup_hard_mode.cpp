/*
 * Numbers the level buttons, binds each one to its level and pictures them by the player's
 * progress. A press runs the close callback, stores the choice and starts the level.
 */
#include "meta/popups/popup_hard_mode.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/popup_actions.h"
#include "state/data/utils.h"

namespace vantry {

void PopupHardMode::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("btnClose", btnClose);
    fields("btnHardLevel", btnHardLevel);
    fields("normalSprite", normalSprite);
    fields("currentSprite", currentSprite);
    fields("lockedSprite", lockedSprite);
}

void PopupHardMode::Initialized(Action actionClose) {
    actionClose_ = std::move(actionClose);
    btnClose->onClick.Set(*this, [this] { OnCloseButtonPressed(); });
    for (int level = 0; level < std::ssize(btnHardLevel); ++level) {
        // Levels count from 0 but their labels from 1, so button 0 reads "1". The handler below
        // copies `level`, as the loop's variable is gone by the time of a press.
        btnHardLevel[level]->Text().text = std::to_string(level + 1);
        btnHardLevel[level]->onClick.Set(*this, [this, level] { OnLevelButtonPressed(level); });
    }
    DisplayRefresh();
}

void PopupHardMode::DisplayRefresh() {
    for (int level = 0; level < std::ssize(btnHardLevel); ++level) {
        // The current level takes precedence over a merely reached one. With level 2 current and 4
        // the highest, button 2 gets the current picture, 0, 1, 3 and 4 the normal one, and 5
        // onwards are locked.
        const bool isCurrent = level == Utils::CurrentHardLevel();
        const bool isReached = level <= Utils::MaxHardLevel();
        btnHardLevel[level]->interactable = isCurrent || isReached;
        btnHardLevel[level]->TargetImage().sprite = isCurrent ? currentSprite : isReached ? normalSprite : lockedSprite;
    }
}

void PopupHardMode::OnCloseButtonPressed() {
    CallIfSet(actionClose_);
}

void PopupHardMode::OnLevelButtonPressed(int level) {
    CallIfSet(actionClose_);
    // `StartLevel` takes no argument, so the mode and the level are stored before the call.
    Utils::isHardMode = true;
    Utils::SetCurrentHardLevel(level);
    MenuController::instance->StartLevel();
}

}  // namespace vantry
