/*
 * Shows the player's progress on a row of level buttons and starts the level that is pressed.
 * Refresh compares each button's first level with the saved ones. Saved levels count from 0 and
 * displayed numbers from 1, hence the ones added and subtracted.
 */
#include "meta/map/chapter_handle.h"

#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "state/catalogue/config.h"
#include "state/data/utils.h"

namespace vantry {

void ChapterHandle::Describe(Fields& fields) {
    fields("txtNameChapter", txtNameChapter);
    fields("locks", locks);
    fields("current", current);
    fields("pass", pass);
    fields("levels", levels);
    fields("buttons", buttons);
    fields("startLevel", startLevel);
}

void ChapterHandle::Initialize() {
    Refresh();
    for (int i = 0; i < std::ssize(buttons); ++i) {
        // The index is fixed here, so after a change of startLevel Initialize must run again;
        // Refresh alone would update only the looks.
        buttons[i]->onClick.Set(*this, [this, level = LevelNumberOf(i) - 1] { OnSelectLevelPressed(level); });
    }
}

void ChapterHandle::Refresh() {
    const int playing = Utils::CurrentLevel() + 1;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const int first = LevelNumberOf(i);
        const bool reached = first <= Utils::MaxLevel() + 1;
        locks.at(i)->SetActive(!reached);
        buttons[i]->interactable = reached;
        if (!reached) continue;

        levels.at(i)->text = std::to_string(first);
        levels[i]->Object().SetActive(true);
        // With startLevel 1 and a fragment of 5, button 1 covers levels 6 to 10 and is current
        // throughout them.
        const bool isCurrent = first <= playing && playing < LevelNumberOf(i + 1);
        current.at(i)->SetActive(isCurrent);
        pass.at(i)->SetActive(!isCurrent);
    }
}

void ChapterHandle::OnSelectLevelPressed(int level) {
    Utils::SetCurrentLevel(level);
    GamePopup::Instance()->Hide();
    MenuController::SoundClickButton();
    MenuController::instance->InternalNextLevel();
}

int ChapterHandle::LevelNumberOf(int button) const {
    return startLevel + button * Config::LevelFragment();
}

}  // namespace vantry
