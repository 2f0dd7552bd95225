#pragma once

#include <string_view>

/// The preference keys that the save holder owns. Only the cloud backup has reason to touch them as well.
namespace vantry::SaveKeys {

inline constexpr std::string_view kHeroes = "savehero";
inline constexpr std::string_view kPrincesses = "save_princess";
inline constexpr std::string_view kCastles = "savecastle";
inline constexpr std::string_view kItems = "saveitem";
inline constexpr std::string_view kCurrentHero = "currenthero";
inline constexpr std::string_view kCurrentPrincess = "currentprincess";
inline constexpr std::string_view kCurrentPet = "current_pet";
inline constexpr std::string_view kPetLevel = "current_pet_level";
inline constexpr std::string_view kCoins = "totalcoin";
inline constexpr std::string_view kMedalMirror = "totalgoldmedal";
inline constexpr std::string_view kFirstTime = "firsttime";

}  // namespace vantry::SaveKeys
