/*
 * Checks the state of the save on each update and raises a notice when none is showing. A failure
 * to save goes before the report of a damaged save, which waits until the menu's home panel is
 * visible.
 */
#include "meta/popups/save_notices.h"

#include <fmt/format.h>

#include "engine/prefs/preferences.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"

namespace vantry {

void SaveNotices::Update() {
    const Ref<GamePopup> hub = GamePopup::Instance();
    // One notice at a time: the hub would drop a second one while the first is up.
    if (!hub || GamePopup::IsShown(hub->popupNotificationHandler)) return;

    const std::string& problem = Prefs().SaveProblem();
    if (problem.empty()) {
        // Once saving works again the flag is cleared, so a later failure is told anew, while a
        // lasting one is told once.
        problemTold_ = false;
    } else if (!std::exchange(problemTold_, true)) {
        return hub->ShowNotificationPopup(
            {},
            fmt::format("Saving your progress fails:\n{}.\nThe game keeps trying, and\nloses nothing while it runs.",
                        problem),
            "CANNOT SAVE");
    }

    const std::filesystem::path damaged = Prefs().DamagedSave();
    const Ref<MenuController> menu = MenuController::instance;
    if (damaged.empty() || damageTold_ || !menu || !menu->homePanel->ActiveInHierarchy()) return;
    // Set only when the notice is really raised, so until the menu is visible the check is simply
    // repeated.
    damageTold_ = true;
    hub->ShowNotificationPopup({},
                               fmt::format("Your save was damaged and\ncould not be read, so the\ngame starts anew. "
                                           "It is kept\nfor rescue as {}.",
                                           damaged.filename().string()),
                               "SAVE DAMAGED");
}

}  // namespace vantry
