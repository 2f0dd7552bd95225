#pragma once

#include "engine/scene/component.h"

namespace vantry {

namespace Kestrune::Loading {
class Loader;
}

/// Starts the game: it puts the run in order, and has the loader bring up the menu while the first level and the menu's
/// room load. What it starts goes on after its scene is gone.
class Laucher final : public Component {
public:
    Ref<Kestrune::Loading::Loader> loader;
    Ref<SceneObject> bg;

    void Describe(Fields& fields) override;
    void Start() override;

    void LoadMenu();
    /// Has the bridge hold the current level.
    static Routine LoadLevel();
    /// Has the bridge hold the room of the menu's world.
    static Routine LoadRoom();
    /// Ends once the bridge holds both.
    static Routine WaitingDone();
    /// Runs the update check and starts the music.
    static void OnSceneLoaded();
};

}  // namespace vantry
