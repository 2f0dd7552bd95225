#pragma once

namespace vantry {

class SceneObject;

/// Shows the badge of an event button while the timed event has a gift or a skin waiting for the player.
void RefreshEventBadge(SceneObject& badge);

}  // namespace vantry
