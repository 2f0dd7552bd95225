/*
 * Turns 0-based indices into template names, awaits the templates, and settles which country the
 * player counts as. Normal and hard levels both load through LoadLevel, which records them by key
 * so that UnloadLevelsUnless can release them later. The country lookup runs in a routine of its
 * own and leaves its answer in CountryData, which GetCountryCode reads when no country is stored.
 */
#include "state/bridge/bridge_data.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/environment.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/templates.h"
#include "engine/web/web_client.h"
#include "foundation/util/collections.h"
#include "state/bridge/countries.h"
#include "state/bridge/replay_order.h"
#include "state/catalogue/config.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

constexpr std::string_view kFallbackCountry = "US";

// With exceptions off, a body that is not JSON parses to a discarded value, which is no object and
// so gives nullopt. An object without a text under "countryCode" gives a Country with an empty
// code instead.
std::optional<Country> ParseCountry(const std::string& body) {
    const auto reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!reply.is_object()) return std::nullopt;
    const auto code = reply.find("countryCode");
    return Country{code != reply.end() && code->is_string() ? code->get<std::string>() : ""};
}

}  // namespace

void BridgeData::Start() {
    CheckCacheLevel();
}

void BridgeData::CheckCacheLevel() {
    if (Utils::CurrentLevel() > Config::MaxLevelCanReach()) CacheLevels = ReplayOrder::Stored();
}

// With 100 designed levels, index 99 loads "Level100", while index 100 goes through the replay
// order, which may replace CacheLevels in place. The index returned is that of the level really
// loaded.
Task<LoadedLevel> BridgeData::GetLevel(int levelIndex) {
    Service<LevelLoading>().starting();
    const bool designed = levelIndex < Config::MaxLevelCanReach();
    const int index = designed ? levelIndex : ReplayOrder::LevelFor(levelIndex, CacheLevels);
    const Ref<SceneObject> prefab = co_await LoadLevel(fmt::format("Level{}", index + 1));
    co_return LoadedLevel{prefab, index};
}

Task<Ref<SceneObject>> BridgeData::GetHardLevel(int hardLevel) {
    Service<LevelLoading>().starting();
    co_return co_await LoadLevel(fmt::format("HardLevel{}", hardLevel + 1));
}

// The key is taken by value because the coroutine still needs it after the wait. A load that
// throws leaves no record.
Task<Ref<SceneObject>> BridgeData::LoadLevel(std::string key) {
    const Ref<SceneObject> prefab = co_await Templates::LoadAsync(key);
    loadedLevels_[key] = prefab;
    co_return prefab;
}

void BridgeData::UnloadLevelsUnless(const std::function<bool(const SceneObject&)>& wanted) {
    std::erase_if(loadedLevels_, [&](const auto& entry) {
        const auto& [key, prefab] = entry;
        // An entry with an empty prefab is dropped without asking `wanted`.
        if (prefab && wanted(*prefab)) return false;
        Templates::Unload(key);
        return true;
    });
}

// Rooms are not recorded in loadedLevels_, so UnloadLevelsUnless never touches them.
Task<Ref<SceneObject>> BridgeData::GetRoom(int index) {
    co_return co_await Templates::LoadAsync(fmt::format("rooms/Room{}", index + 1));
}

void BridgeData::StartDetectCountry() {
    if (Data::UserCountryCode().empty()) Spawn(*this, DetectCountry());
}

Routine BridgeData::DetectCountry() {
    const WebRequest request = WebRequest::Get(Service<Environment>().serverUrl + "/json");
    const WebResponse response = co_await Fetch(request);
    if (response.IsNetworkError()) {
        Log::Info("error : {}", response.error);
    } else {
        CountryData = ParseCountry(response.body);
    }
}

std::string BridgeData::GetCountryCode() {
    if (std::string stored = Data::UserCountryCode(); !stored.empty()) return stored;
    // The first call that finds nothing stored decides; an answer that arrives afterwards no
    // longer changes the code.
    if (country_.empty()) {
        const CountryEntry* detected = CountryData ? FindCountry(CountryData->countryCode) : nullptr;
        country_ = detected ? detected->code : kFallbackCountry;
        Data::SetUserCountryCode(country_);
    }
    return country_;
}

std::string BridgeData::GetCountryName(std::string_view code) {
    const CountryEntry* country = FindCountry(code);
    return std::string(country ? country->name : "");
}

bool BridgeData::IsUserBanned() const {
    return Kestrune::Utility::Util::Exists(BannedUsers, Data::UserName());
}

}  // namespace vantry
