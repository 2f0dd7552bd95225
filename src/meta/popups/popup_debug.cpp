/*
 * Writes the typed values into the game's state when OK is pressed, then refreshes the menu and
 * saves. The order counts: the level goes in first, because the finished worlds are worked out
 * from it, and the two saves come last so that they take in every change.
 */
#include "meta/popups/popup_debug.h"

#include <algorithm>

#include "engine/core/text.h"
#include "meta/menu/event_badge.h"
#include "meta/menu/menu_controller.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

/// Kept within what a save may hold.
int CountIn(const InputField& input) {
    // A number outside the range moves to its nearer end, so -5 becomes 0.
    return std::clamp(ParseNumber<int>(input.Text()).value_or(0), 0, kMaxCount);
}

void FurnishFinishedWorlds(DataController& saves) {
    // The cap keeps a very high level from running past the last world's items. With 3 finished
    // worlds of 4 items each, items 0 to 11 are unlocked and world 2 becomes the menu's.
    const int finished = std::min(Utils::CurrentLevel() / kLevelsPerWorld, kWorldCount);
    for (int item = 0; item < finished * kItemsPerWorld; ++item) saves.SaveItems.at(item).unlock = true;
    if (finished > 0) Data::SetCurrentMenuWorld(finished - 1);
}

}  // namespace

void PopupDebug::Describe(Fields& fields) {
    ChoicePopup::Describe(fields);
    fields("levelInput", levelInput);
    fields("coinInput", coinInput);
    fields("inpIdEgg", inpIdEgg);
    fields("inpNumberEgg", inpNumberEgg);
    fields("inpEventCoin", inpEventCoin);
}

void PopupDebug::OnOkButtonPressed() {
    ChoicePopup::OnOkButtonPressed();

    DataController& saves = *DataController::instance;
    if (const int level = CountIn(*levelInput); level != 0) {
        Utils::SetCurrentLevel(level);
        Utils::SetMaxLevel(level);
    }
    saves.petDataController->AddEggShard(CountIn(*inpIdEgg), CountIn(*inpNumberEgg));
    FurnishFinishedWorlds(saves);
    Utils::currentCoin = CountIn(*coinInput);
    Data::SetTotalGoldMedal(CountIn(*inpEventCoin));

    RefreshEventBadges();
    if (MenuController::instance) MenuController::instance->RefreshProgress();
    saves.SaveItem();
    saves.SaveData();
}

}  // namespace vantry
