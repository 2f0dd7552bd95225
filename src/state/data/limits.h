#pragma once

namespace vantry {

inline constexpr int kWorldCount = 12;
inline constexpr int kItemsPerWorld = 8;
/// The last level of each such run holds a room item.
inline constexpr int kLevelsPerRoomItem = 5;
inline constexpr int kLevelsPerWorld = kLevelsPerRoomItem * kItemsPerWorld;
inline constexpr int kHardLevelCount = 40;

inline constexpr int kCastleMapCount = 6;
inline constexpr int kCastlesPerMap = 7;
inline constexpr int kCastleCount = kCastleMapCount * kCastlesPerMap;
inline constexpr int kMaxCastleStars = 5;

inline constexpr int kMaxPetLevel = 5;
inline constexpr int kSegmentsPerPetLevel = 10;

/// The largest stored counter that is believed. It leaves room to add to one without overflow.
inline constexpr int kMaxCount = 1'000'000'000;

}  // namespace vantry
