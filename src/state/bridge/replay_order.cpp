/*
 * Builds the shuffled replay order, reads it back and looks levels up in it. Shuffled mirrors each
 * slot it fills in the preferences, from which Stored rebuilds the list, and LevelFor decides when
 * a new shuffle is due.
 */
#include "state/bridge/replay_order.h"

#include <algorithm>

#include "foundation/random/picks.h"
#include "state/catalogue/config.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry::ReplayOrder {
namespace {

constexpr int kUnfilled = 0;

std::vector<int> Shuffled() {
    std::vector<int> levels = Config::Instance().ReplayableLevels();
    Kestrune::Utility::Util::Shuffle(levels);
    std::vector<int> order(Config::MaxLevelWithOutTutotial(), kUnfilled);
    for (int slot = 0; slot < std::ssize(levels); ++slot) {
        order.at(slot) = levels[slot];
        Utils::SetCacheLevelIndex(slot, levels[slot]);
    }
    return order;
}

}  // namespace

std::vector<int> Stored() {
    std::vector<int> order;
    for (int slot = 0; slot < Config::MaxLevelWithOutTutotial(); ++slot)
        order.push_back(Utils::GetCacheLevelIndex(slot));
    return order;
}

int LevelFor(int levelIndex, std::vector<int>& order) {
    const int slots = Config::MaxLevelWithOutTutotial();
    // The last slot is never reached: with 100 designed levels and 50 slots, index 148 gives slot
    // 48 and index 149 wraps to slot 0. Config::Finish insists on two slots, so the divisor is not
    // zero.
    const int slot = (levelIndex - Config::MaxLevelCanReach()) % (slots - 1);
    if (Data::CountPlayLevel() >= slots) {
        order = Shuffled();
        Data::SetCountPlayLevel(0);
    } else if (slot >= std::ssize(order) || std::ranges::count(order, kUnfilled) > 0) {
        order = Shuffled();
    }
    return order[slot];
}

}  // namespace vantry::ReplayOrder
