#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/singleton/singleton.h"

namespace vantry {

class BaseRoom;
class LevelMap;

/// The geolocation service's answer, as far as the game reads it.
struct Country {
    std::string countryCode;
};

/// A level's template, and the index of the designed level that it is.
struct LoadedLevel {
    Ref<SceneObject> prefab;
    int designedIndex = 0;
};

/// The service through which the bridge tells the layers above it that a level is about to be loaded.
struct LevelLoading {
    Event<> starting;
};

/// Loads the templates of levels and rooms and carries them across scene loads. It also knows the player's country.
///
/// It must start before anything asks it for a level: only then does it know the stored replay order.
class BridgeData final : public Singleton<BridgeData> {
public:
    // Templates that callers have prepared. The bridge only holds them.
    Ref<LevelMap> previousLevelLoaded;
    Ref<LevelMap> nextLevelLoaded;
    Ref<BaseRoom> menuRoomPrefab;     ///< The room behind the menu.
    Ref<BaseRoom> currentRoomPrefab;  ///< The room of the world being played.
    Ref<BaseRoom> newRoomPrefab;      ///< The room of a world that has just been reached.

    /// The next attempt takes `previousLevelLoaded`.
    bool isReplay = false;
    /// The replay order: a designed level's index in each slot.
    std::vector<int> CacheLevels;
    /// Work to run once the menu has loaded.
    Action showUpdatePopupAction;
    /// The names that are kept off the leaderboard.
    std::vector<std::string> BannedUsers;
    /// The geolocation answer, once it has come.
    std::optional<Country> CountryData;

    void Start() override;

    // Each load takes a 0-based index, and throws into its awaiter when there is no such template.

    /// Past the designed levels, this gives the one that the replay order assigns.
    Task<LoadedLevel> GetLevel(int levelIndex);
    Task<Ref<SceneObject>> GetHardLevel(int hardLevel);
    Task<Ref<SceneObject>> GetRoom(int index);

    /// Unloads each level template loaded so far for which `wanted` is false.
    void UnloadLevelsUnless(const std::function<bool(const SceneObject&)>& wanted);

    /// Reads the stored replay order, if the player is past the designed levels.
    void CheckCacheLevel();

    /// Asks the geolocation service where the player is, unless a country is stored.
    void StartDetectCountry();
    /// The player's country. With none stored, this settles it for good: the detected one, or else "US".
    std::string GetCountryCode();
    /// The name of a country among `Countries()`, or an empty text.
    static std::string GetCountryName(std::string_view code);

    bool IsUserBanned() const;

private:
    Task<Ref<SceneObject>> LoadLevel(std::string key);
    Routine DetectCountry();

    std::map<std::string, Ref<SceneObject>> loadedLevels_;
    std::string country_;
};

}  // namespace vantry
