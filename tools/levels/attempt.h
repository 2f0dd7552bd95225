#pragma once

#include <filesystem>
#include <string>

#include "app/drive/level_player.h"
#include "engine/core/assets.h"

namespace vantry {

/// A fresh game, with nothing saved, in which one level is ready to be played.
struct Attempt {
    /// `draft` is a folder whose files stand in for the usual ones in this game alone.
    Attempt(const std::string& key, AppOptions options, const std::filesystem::path& draft = {})
        : pilot(InGameplay(std::move(options))), player(Open(key, draft)) {}

    Pilot pilot;
    LevelPlayer player;

private:
    static AppOptions InGameplay(AppOptions options) {
        options.scene = "MainGame";
        options.environment.offline = true;
        return options;
    }

    Pilot& Open(const std::string& key, const std::filesystem::path& draft) {
        if (!draft.empty()) Assets::Overlay(draft);
        ChooseLevel(key);
        return pilot;
    }
};

}  // namespace vantry
