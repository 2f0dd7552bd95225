/*
 * Opens the level chooser, the two hard mode popups and the debug popup. Each show method names a
 * template and the handler that keeps its copy, then lets Open make or reuse that copy and
 * initialise it. The actions given here are all wrapped in Closing, so whichever one the popup
 * calls, it is closed before the caller's code runs.
 */
#include "meta/popups/game_popup.h"
#include "meta/popups/popup_choose_level.h"
#include "meta/popups/popup_debug.h"
#include "meta/popups/popup_hard_mode.h"
#include "meta/popups/popup_hard_mode_noti.h"

namespace vantry {

void GamePopup::ShowChooseLevelPopup(Action actionBack) {
    Open<PopupChooseLevel>(popupChooseLevelPrefab, popupChooseLevelHandler,
                           [&](PopupChooseLevel& popup) { popup.Initialized(Closing(actionBack)); });
}

void GamePopup::ShowHardMode(Action actionBack) {
    Open<PopupHardMode>(popupHardModePrefab, popupHardModeHandler,
                        [&](PopupHardMode& popup) { popup.Initialized(Closing(actionBack)); });
}

void GamePopup::ShowHardModeNotiPopup(Action actionBack, Action actionOk) {
    Open<PopupHardModeNoti>(popupHardModeNotiPrefab, popupHardModeNotiHandler, [&](PopupHardModeNoti& popup) {
        popup.Initialized(Closing(actionBack), Closing(actionOk));
    });
}

void GamePopup::ShowDebugPopup(Action actionBack, Action actionOk) {
    Open<PopupDebug>(popupDebugPrefab, popupDebugHandler,
                     [&](PopupDebug& popup) { popup.Initialized(Closing(actionBack), Closing(actionOk)); });
}

}  // namespace vantry
