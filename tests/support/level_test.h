#pragma once

#include "app/drive/level_player.h"
#include "support/game_test.h"

namespace vantry {

/// A test that plays a level of its own in the real gameplay scene.
class LevelTest : public GameTest {
protected:
    /// Opens a fresh game in the level with this map (docs/levels.md). `more` is further lines of its file; without
    /// `keys`, the hero waits for ever.
    void OpenLevel(const std::string& quest, const std::string& map, const std::string& more = "",
                   const std::string& key = "Level1") {
        assets.Write("levels/" + key + ".yaml",
                     "idea: A test.\nsolution: []\nquest: " + quest + "\nmap: '" + map + "'\n" + more);
        options.environment.dataDir.clear();
        player.reset();
        Open("MainGame");
        ChooseLevel(key);
        player.emplace(*pilot);
    }

    /// Makes moves such as "a, 4s, 1", each followed by its pause.
    void Play(const std::string& moves) {
        player->Play(player->Plan().ReadMoves(Node::Parse("[" + moves + "]", "test")));
    }

    /// The component on the thing, pin or pool with that name: "hero", "wolf2", "pin_a", "lava".
    template <class T>
    T& Find(const std::string& name) const {
        const SceneObject* object = player->Level().Find(name);
        T* found = object ? object->GetComponentInChildren<T>(Inactive::Include) : nullptr;
        if (!found) throw std::runtime_error("the level has no such " + name);
        return *found;
    }

    std::optional<LevelPlayer> player;
};

}  // namespace vantry
