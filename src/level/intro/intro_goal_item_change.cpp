/*
 * Picks the sprites of the treasure and its pillar from the current world's number when the
 * component starts.
 */
#include "level/intro/intro_goal_item_change.h"

#include <algorithm>
#include <array>

#include "state/data/data.h"

namespace vantry {
namespace {

constexpr std::array<std::size_t, 4> kEastAsianWorlds{4, 5, 8, 9};

}  // namespace

void IntroGoalItemChange::Describe(Fields& fields) {
    fields("goalItem", goalItem);
    fields("pillar", pillar);
    fields("goalItemSprites", goalItemSprites);
    fields("pillarSprites", pillarSprites);
}

void IntroGoalItemChange::Start() {
    const auto world = static_cast<std::size_t>(Data::CurrentWorld());
    // With ten sprites, world 12 shows the last one, index 9, and the pillar keeps the sprite it
    // had.
    goalItem->sprite = goalItemSprites.at(std::min(world, goalItemSprites.size() - 1));
    if (world < goalItemSprites.size())
        pillar->sprite = pillarSprites.at(std::ranges::count(kEastAsianWorlds, world) ? 1 : 0);
}

}  // namespace vantry
