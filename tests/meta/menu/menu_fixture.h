#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/instantiate.h"
#include "engine/widgets/label.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"
#include "support/game_test.h"

namespace vantry {

/// A game that stands in its menu.
class MenuFixture : public GameTest {
protected:
    /// `prepare` writes the preferences that the game starts from.
    void OpenMenu(const Action& prepare = {}) {
        Open("MainMenu");
        CallIfSet(prepare);
        pilot->Until("homePanel");
    }

    static GamePopup& Hub() { return *GamePopup::Instance(); }
    static MenuController& Menu() { return *MenuController::instance; }
    static DataController& Saves() { return *DataController::instance; }

    static bool IsActive(std::string_view name) { return Scenes::FindActive(name) != nullptr; }
    std::string TextOf(std::string_view name) { return pilot->Until(name).Require<Label>().text; }

    /// Puts a template that nothing in the game opens on the popups' canvas.
    template <class T>
    static T& Place(std::string_view name) {
        return Instantiate(name, {.parent = &Hub().canvas->Object()}).Require<T>();
    }
};

}  // namespace vantry
