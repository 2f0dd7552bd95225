#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// Leads from the opening story into the game.
class IntroTransaction final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Marks this world's story as seen. The first world's leads to the menu, the others to the next level.
    void ChangeScene();
    /// Ends once the bridge holds a level and the menu's room.
    static Routine WaitingDone();
    /// Does what the launcher does once the menu has loaded.
    static void OnSceneLoaded();
};

}  // namespace vantry
