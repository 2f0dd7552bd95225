#pragma once

#include <string>

#include "app/drive/level_player.h"

namespace vantry {

/// A fresh game, with nothing saved, in which one level is ready to be played.
struct Attempt {
    Attempt(const std::string& key, AppOptions options) : pilot(InGameplay(std::move(options))), player(Open(key)) {}

    Pilot pilot;
    LevelPlayer player;

private:
    static AppOptions InGameplay(AppOptions options) {
        options.scene = "MainGame";
        options.environment.offline = true;
        return options;
    }

    Pilot& Open(const std::string& key) {
        ChooseLevel(key);
        return pilot;
    }
};

}  // namespace vantry
