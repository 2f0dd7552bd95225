#pragma once

#include <vector>

/// The shuffled order in which the designed levels come back once they are used up. An order is a list of level
/// indices, each slot mirrored in the preferences; 0 marks a slot that is not filled.
namespace vantry::ReplayOrder {

/// The order that the preferences hold.
std::vector<int> Stored();

/// The designed level that stands for `levelIndex`, which lies past them. Replaces `order` with a new shuffle first
/// when it has been played through or is incomplete.
int LevelFor(int levelIndex, std::vector<int>& order);

}  // namespace vantry::ReplayOrder
