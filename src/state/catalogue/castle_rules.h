#pragma once

namespace vantry {

/// Whether the player has reached the level at which a castle map opens.
bool IsCastleMapOpen(int map);

/// The price of the next star for a castle of that map which has `stars`.
int CastleStarPrice(int map, int stars);

}  // namespace vantry
