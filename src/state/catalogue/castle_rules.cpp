/*
 * Derives a castle map's opening from the player's level, and star prices from the configured
 * list.
 */
#include "state/catalogue/castle_rules.h"

#include <algorithm>
#include <array>

#include "state/catalogue/config.h"
#include "state/data/limits.h"
#include "state/data/utils.h"

namespace vantry {

bool IsCastleMapOpen(int map) {
    constexpr std::array<int, kCastleMapCount> kOpensAtLevel{0, 200, 500, 1000, 1500, 2000};
    return Utils::CurrentLevel() >= kOpensAtLevel.at(map);
}

int CastleStarPrice(int map, int stars) {
    const std::vector<int>& prices = Config::CostPurchaseByStars();
    // With five stars to a map, map 2 with 3 stars reads entry 13; past the end, the last price
    // repeats.
    return prices[std::clamp(map * kMaxCastleStars + stars, 0, static_cast<int>(prices.size()) - 1)];
}

}  // namespace vantry
