#pragma once

namespace vantry {

class SceneObject;

/// Shows the badge of an event button while the timed event has a gift or a skin waiting for the player.
void RefreshEventBadge(SceneObject& badge);

/// Refreshes the badge of the menu and that of the level, where they exist.
void RefreshEventBadges();

}  // namespace vantry
