/*
 * Keeps the player's values in the preferences, where the getter and setter of a pair must use the
 * same key. Ranges are checked on reading, not on writing: a setter stores whatever it is given,
 * and a bad value turns into the default when it is next read. Times are stored as text and parsed
 * on the way out. On top of the plain pairs, a few functions derive the login id, the days since
 * the first start and the state of the timed events.
 */
#include "state/data/data.h"

#include <fmt/core.h>

#include <array>
#include <limits>
#include <random>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/prefs/preferences.h"
#include "foundation/ids/id64_generator.h"
#include "state/data/limits.h"

namespace vantry::Data {
namespace {

using namespace std::chrono;

// The largest float stands for no upper limit where the preferences ask for a range.
constexpr float kUnbounded = std::numeric_limits<float>::max();
constexpr local_days kLumenPartyEnd{year(2022) / March / 14};
constexpr local_days kEarliestTime{year(1) / January / 1};
// The position is the reward id: reward 0 takes 50 eggs and reward 4 takes 500.
constexpr std::array kEggsForEasterReward{50, 100, 150, 300, 500};

// World 3 gives "cut_scene3". Flags already stored are found by this exact form, so changing it
// would make players see the intros again.
std::string CutSceneKey(int world) {
    return fmt::format("cut_scene{}", world);
}
std::string EasterRewardKey(int rewardId) {
    return fmt::format("reward_easter_{}", rewardId);
}

// With nothing stored, the fallback is the present time as text, so no time seems to have passed.
// Text that cannot be parsed gives year 1 instead, so any waiting period counted from it is long
// over.
DateTime GetTime(std::string_view key) {
    return ParseDateTimeText(GetString(key, DateTimeText(Time::LocalNow()))).value_or(kEarliestTime);
}

/// Whoever knows the login id can log in with it, so this comes from the system's entropy and not from the run's seed.
std::string DeviceIdentifier() {
    try {
        std::random_device entropy;
        // Four draws of eight hexadecimal digits make 32 characters. The padding keeps the length
        // fixed: a draw of 0x1f is written as 0000001f.
        return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    } catch (const std::exception&) {
        return std::to_string(Random::Range(100, 10000));
    }
}

}  // namespace

// The fallback is turned into 1 or 0 so that it passes through the same test as a stored number.
// Zero and negative numbers read as false.
bool GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) > 0;
}
void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

int GetInt(std::string_view key, int fallback) {
    return Prefs().GetInt(key, fallback);
}
void SetInt(std::string_view key, int value) {
    Prefs().Set(key, value);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Prefs().GetString(key, fallback);
}
void SetString(std::string_view key, std::string_view value) {
    Prefs().Set(key, std::string(value));
}

// A stored -3, or a number above the limit, reads as 0 and is not moved to the nearest bound.
// Callers can therefore add to a count without overflow.
int GetCount(std::string_view key) {
    return Prefs().GetInt(key, 0, 0, kMaxCount);
}
// With a length of 12 the valid values are 0 to 11, and a stored 12 reads as 0, not 11. The length
// must be at least 1 for the range to hold anything.
int GetIndex(std::string_view key, int length) {
    return Prefs().GetInt(key, 0, 0, length - 1);
}

bool UserSound() {
    return GetBool("sound_state", true);
}
void SetUserSound(bool value) {
    SetBool("sound_state", value);
}

bool UserMusic() {
    return GetBool("music_state", true);
}
void SetUserMusic(bool value) {
    SetBool("music_state", value);
}

// Haptics are off until the player turns them on, while sound and music start on.
bool UserVibrate() {
    return GetBool("vibrate_state", false);
}
void SetUserVibrate(bool value) {
    SetBool("vibrate_state", value);
}

bool UserRated() {
    return GetBool("rate_us", false);
}
void SetUserRated(bool value) {
    SetBool("rate_us", value);
}

int CountShowRate() {
    return GetCount("count_show_rate");
}
void SetCountShowRate(int value) {
    SetInt("count_show_rate", value);
}

int LastLevelShowRate() {
    return GetCount("last_level_show_rate");
}
void SetLastLevelShowRate(int value) {
    SetInt("last_level_show_rate", value);
}

bool DontShowUpdateAgain() {
    return GetBool("dont_show_update", false);
}
void SetDontShowUpdateAgain(bool value) {
    SetBool("dont_show_update", value);
}

bool NotiHardMode() {
    return GetBool("noti_hardmode", false);
}
void SetNotiHardMode(bool value) {
    SetBool("noti_hardmode", value);
}

float WinProgress() {
    // Only the lower bound is enforced: a negative fill reads as 0, but one above 1 comes back as
    // stored, so the caller has to handle a full bar.
    return Prefs().GetFloat("win_progress", 0, 0, kUnbounded);
}
void SetWinProgress(float value) {
    Prefs().Set("win_progress", value);
}

int CountPlayLevel() {
    return GetCount("count_play_level");
}
void SetCountPlayLevel(int value) {
    SetInt("count_play_level", value);
}

// The key speaks of a room, but the value is a world index from 0 to 11. The menu's world has a
// key of its own, so the two can differ.
int CurrentWorld() {
    return GetIndex("current_room", kWorldCount);
}
void SetCurrentWorld(int value) {
    SetInt("current_room", value);
}

int CurrentMenuWorld() {
    return GetIndex("current_menu_room", kWorldCount);
}
void SetCurrentMenuWorld(int value) {
    SetInt("current_menu_room", value);
}

int CastleCurrentMap() {
    return GetIndex("castle_current_map", kCastleMapCount);
}
void SetCastleCurrentMap(int value) {
    SetInt("castle_current_map", value);
}

bool AllHeroUnlocked() {
    return GetBool("all_hero_unlocked", false);
}
void SetAllHeroUnlocked(bool value) {
    SetBool("all_hero_unlocked", value);
}

bool AllCastleBuilded() {
    return GetBool("all_castle_builded", false);
}
void SetAllCastleBuilded(bool value) {
    SetBool("all_castle_builded", value);
}

int WeekNumber() {
    return GetCount("week_number");
}
void SetWeekNumber(int value) {
    SetInt("week_number", value);
}

int TotalGoldMedal() {
    return GetCount(kTotalGoldMedalKey);
}
void SetTotalGoldMedal(int value) {
    SetInt(kTotalGoldMedalKey, value);
}

std::string DateTimeStart() {
    return GetString("DATE_TIME_START");
}
void SetDateTimeStart(std::string_view value) {
    SetString("DATE_TIME_START", value);
}

std::string DateTimeStartLumenParty() {
    return GetString("DATE_TIME_START_LUMEN_PARTY");
}
void SetDateTimeStartLumenParty(std::string_view value) {
    SetString("DATE_TIME_START_LUMEN_PARTY", value);
}

int CurrentEgg() {
    return GetCount("current_egg");
}
void SetCurrentEgg(int value) {
    SetInt("current_egg", value);
}

bool RewardTop100Easter() {
    return GetBool("reward_top100_easter", false);
}
void SetRewardTop100Easter(bool value) {
    SetBool("reward_top100_easter", value);
}

std::string UserName() {
    return GetString("user_name");
}
void SetUserName(std::string_view value) {
    SetString("user_name", value);
}

std::string UserCountryCode() {
    return GetString("user_country_code");
}
void SetUserCountryCode(std::string_view value) {
    SetString("user_country_code", value);
}

std::string PlayerId() {
    return GetString("playerid");
}
void SetPlayerId(std::string_view value) {
    SetString("playerid", value);
}

int DataVersion() {
    return GetCount("data_version");
}
void SetDataVersion(int value) {
    SetInt("data_version", value);
}

bool GetStateCutScene(int world) {
    return GetBool(CutSceneKey(world));
}
void SetStateCutScene(int world, bool value) {
    SetBool(CutSceneKey(world), value);
}

bool GetStatusRewardEaster(int rewardId) {
    return GetBool(EasterRewardKey(rewardId));
}
void SetStatusRewardEaster(int rewardId, bool value) {
    SetBool(EasterRewardKey(rewardId), value);
}

DateTime OldTimeRequestLeaderboard() {
    return GetTime("lb_cache_request");
}
void SetOldTimeRequestLeaderboard(DateTime value) {
    SetString("lb_cache_request", DateTimeText(value));
}

DateTime OldTimeRequestRankEaster() {
    return GetTime("easter_cache_request");
}
void SetOldTimeRequestRankEaster(DateTime value) {
    SetString("easter_cache_request", DateTimeText(value));
}

// An id is made only while none is stored, and it is stored before it is returned, so later calls
// give the same one. Clearing the key makes the device log in under a new id.
std::string CustomId() {
    std::string id = GetString("custom_id");
    if (id.empty()) {
        Vesk::Common::GUID::Id64Generator generator(/*generatorId=*/1, /*sequence=*/0);
        // The device's part comes first and the generated number follows in decimal, with no
        // separator between them.
        id = DeviceIdentifier() + std::to_string(generator.GenerateId());
        SetCustomId(id);
    }
    return id;
}

void SetCustomId(std::string_view value) {
    SetString("custom_id", value);
}

// Needs the start time that Utils::LoadGameData stores on the first run; without it, or with
// damaged text, this throws.
int TotalDays() {
    const std::optional<DateTime> start = ParseDateTimeText(DateTimeStart());
    if (!start) throw InvalidOperationError("the time of the first start is not a valid date");
    // The cast drops the part of a day, and days are spans of 24 hours, not dates: a start at
    // 23:00 still counts 0 days at 01:00 the next night, and 47 hours count as 1. A clock set back
    // by more than a day gives a negative number.
    return static_cast<int>(duration_cast<days>(Time::LocalNow() - *start).count());
}

TimeSpan TimeToLumenParty() {
    // The end is midnight at the start of 14 March by the device's local clock, so 13 March is the
    // last full day.
    return kLumenPartyEnd - Time::LocalNow();
}

bool IsEventEasterStarted() {
    return false;
}

// One unclaimed reward within reach is enough. With 120 eggs and only reward 0 claimed, reward 1
// takes 100 and the answer is true; once reward 1 is claimed too, reward 2 takes 150 and the
// answer is false.
bool CheckConditionRewardEventEaster() {
    for (int reward = 0; reward < std::ssize(kEggsForEasterReward); ++reward) {
        if (!GetStatusRewardEaster(reward) && CurrentEgg() >= kEggsForEasterReward[reward]) return true;
    }
    return false;
}

}  // namespace vantry::Data
