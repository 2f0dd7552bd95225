#pragma once

#include <fmt/core.h>

#include "engine/prefs/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/label.h"
#include "level/flow/game_manager.h"
#include "level/flow/map_level_manager.h"
#include "platform/analytics/analytics.h"
#include "services/analytics/my_analytic.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "support/game_test.h"

namespace vantry {

/// A test of the gameplay scene, on levels of its own in which one pin parts the hero from his goal.
class AttemptTest : public GameTest {
protected:
    /// Videos load only online.
    AttemptTest() { options.environment.offline = false; }

    void WriteLevel(const std::string& key, const std::string& quest = "SaveHostage", char goal = 'P') {
        assets.Write("levels/" + key + ".yaml", fmt::format(R"(
idea: Pull the pin.
quest: {}
map: |
  ####a####
  #...a...#
  #...a...#
  #.H.a.{}.#
  #########
solution: [a]
)",
                                                            quest, goal));
    }

    /// Starts the game once and leaves it at the menu, as on a device that has played before: what the server
    /// publishes, the switch of videos among it, counts only from the start after the one that fetched it.
    void StartOnceBefore() {
        Open();
        const auto fetched = [] { return MyAnalytic::Instance() && MyAnalytic::Instance()->IsFetchComplete(); };
        if (!pilot->WaitUntil(fetched)) throw PilotError("the remote configuration was not fetched");
        pilot->Wait(0.1f);
    }

    /// Opens the game at the level with that number. Preferences may still be set before `AwaitLevel`.
    void OpenLevel(int number, const std::string& quest = "SaveHostage", char goal = 'P') {
        WriteLevel(fmt::format("Level{}", number), quest, goal);
        WriteLevel(fmt::format("Level{}", number + 1));
        Open("MainGame");
        Utils::SetCurrentLevel(number - 1);
    }

    /// Waits until an attempt other than the last has its level, and that has started.
    GameManager& AwaitLevel() {
        const auto placed = [&] { return GameManager::instance && Game().mapLevel && Game().Id() != last_; };
        if (!pilot->WaitUntil(placed)) throw PilotError("no level came");
        pilot->Step();
        last_ = Game().Id();
        return Game();
    }

    void Win() {
        Game().mapLevel->OnWin();
        pilot->Until("titleWin");
    }

    /// Presses a video button and watches to the end.
    void Watch(std::string_view button) {
        pilot->Wait(1);
        pilot->Tap(button);
        pilot->Until("videoFinished");
        pilot->Tap("btnCloseVideo");
    }

    static GameManager& Game() { return *GameManager::instance; }
    static bool Shown(std::string_view name) { return Scenes::FindActive(name) != nullptr; }
    static std::string Text(std::string_view name) { return Scenes::FindActive(name)->Require<Label>().text; }
    static int StoredCoins() { return Service<Preferences>().GetInt("totalcoin"); }

    /// The level events so far, such as "level_start level_5".
    static std::vector<std::string> LevelEvents() {
        std::vector<std::string> events;
        for (const AnalyticsEvent& event : Service<Analytics>().Events()) {
            if (event.parameters.empty() || event.parameters[0].name != Analytics::kLevelNameParameter) continue;
            events.push_back(event.name + " " + std::get<std::string>(event.parameters[0].value));
        }
        return events;
    }

private:
    EntityId last_;
};

}  // namespace vantry
