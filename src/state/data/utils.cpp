/*
 * Holds the working values of the current run, such as coins and gift days, and gives access to
 * the stored level progress. LoadGameData must run before the gift days are used, since it copies
 * them from the preferences; SaveDailyGift and SaveEventDailyGift write them back. A claim is
 * recorded apart from the gift's day, as the stamp of the date on which it was made, so claiming
 * does not itself move on to the next gift.
 */
#include "state/data/utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/environment.h"
#include "engine/core/service.h"
#include "engine/prefs/preferences.h"
#include "engine/web/browser.h"
#include "state/catalogue/config.h"
#include "state/data/data.h"
#include "state/data/limits.h"
#include "state/data/store_address.h"

namespace vantry::Utils {

int currentCoin = 0;
bool isHardMode = false;
bool showNewWorld = false;
bool pauseUpdateFetchIcon = false;
int roomId = 0;
int roomItemId = 0;
std::string tempCountryCode;
int curDailyGift = 0;
bool cantakegiftdaily = false;
int curEventDailyGift = 0;
bool canTakeEventGiftDaily = false;

namespace {

// Stands below the variables it names so that they are initialized first. A new one belongs in
// this list too.
const ResetEachRun reset{currentCoin,      isHardMode,        showNewWorld,         pauseUpdateFetchIcon,
                         roomId,           roomItemId,        tempCountryCode,      curDailyGift,
                         cantakegiftdaily, curEventDailyGift, canTakeEventGiftDaily};

constexpr int kFirstDay = 1;
constexpr int kLastDay = 7;
constexpr std::string_view kDailyStampKey = "ostrel.vantry.KEY_DAILY_REWARD";
constexpr std::string_view kDailyDayKey = "ostrel.vantry.KEY_CURRENT_DAILY_GIFT";
constexpr std::string_view kEventStampKey = "ostrel.vantry.KEY_EVENT_DAILY_REWARD";
constexpr std::string_view kEventDayKey = "ostrel.vantry.KEY_CURRENT_EVENT_DAILY_GIFT";

std::string SlotKey(int slot) {
    return fmt::format("{}_{}", CACHE_LEVEL_INDEX, slot);
}
std::string Today() {
    return DayStamp(Time::LocalNow());
}
// A missing or negative day reads as 1, but 0 and days past 7 are let through to the caller.
int GetDay(std::string_view key) {
    return Prefs().GetInt(key, kFirstDay, 0, kMaxCount);
}

}  // namespace

void AddCoins(int amount) {
    // The sum is taken in 64 bits so that it cannot overflow before it is clamped. From 50 coins,
    // an amount of -80 leaves 0; a sum past 2147483647 stays at that number.
    const std::int64_t sum = std::int64_t{currentCoin} + amount;
    currentCoin = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

int CurrentLevel() {
    return Data::GetCount("current_level_play");
}
void SetCurrentLevel(int value) {
    Data::SetInt("current_level_play", value);
}

int CurrentHardLevel() {
    return Data::GetIndex("current_hard_level_play", kHardLevelCount);
}
void SetCurrentHardLevel(int value) {
    Data::SetInt("current_hard_level_play", value);
}

int MaxLevel() {
    return Data::GetCount("max_level_play");
}
void SetMaxLevel(int value) {
    Data::SetInt("max_level_play", value);
}

int MaxHardLevel() {
    return Data::GetIndex("max_hard_level_play", kHardLevelCount);
}
void SetMaxHardLevel(int value) {
    Data::SetInt("max_hard_level_play", value);
}

int GetCacheLevelIndex(int slot) {
    // The bound comes from the configuration, so an index cached beyond the present number of
    // levels reads as 0.
    return Data::GetIndex(SlotKey(slot), Config::MaxLevelCanReach());
}
void SetCacheLevelIndex(int slot, int levelIndex) {
    Data::SetInt(SlotKey(slot), levelIndex);
}

void LoadGameData() {
    curDailyGift = GetDay(kDailyDayKey);
    // The daily gifts run in a cycle of seven: a stored 8 starts again at 1.
    if (curDailyGift > kLastDay) curDailyGift = kFirstDay;
    // Written only while empty, so the first start survives later runs. Data::TotalDays counts
    // from it.
    if (Data::DateTimeStart().empty()) Data::SetDateTimeStart(DateTimeText(Time::LocalNow()));
    curEventDailyGift = GetDay(kEventDayKey);
}

bool IsClaimReward() {
    // A claim made on 18 March stores "18_3", which no longer matches on the 19th, so nothing has
    // to be cleared at midnight. Before the first claim the stored text is empty and matches no
    // day.
    return SReward() == Today();
}
void HasClaimReward() {
    Data::SetString(kDailyStampKey, Today());
}
std::string SReward() {
    return Data::GetString(kDailyStampKey);
}
void SaveDailyGift() {
    Data::SetInt(kDailyDayKey, curDailyGift);
}

bool IsClaimEventReward() {
    return SEventReward() == Today();
}
void HasClaimEventReward() {
    Data::SetString(kEventStampKey, Today());
}
std::string SEventReward() {
    return Data::GetString(kEventStampKey);
}
void SaveEventDailyGift() {
    Data::SetInt(kEventDayKey, curEventDailyGift);
}

bool IsMobile() {
    return Service<Environment>().IsMobile();
}

bool CheckInternetConnection() {
    return !Service<Environment>().offline;
}

void GotoStore() {
    OpenUrl(StoreAddress());
}

int ChangeScale(Vec2 self, Vec2 target) {
    // Equal positions count as the target being to the left and give -1.
    return self.x < target.x ? 1 : -1;
}

std::string FormatTime(TimeSpan span) {
    const auto wholeDays = std::chrono::duration_cast<std::chrono::days>(span);
    // With the whole days taken off, the hours stay below 24. A span of 26 hours, 3 minutes and 4
    // seconds gives "1d 2h", while 2 hours, 3 minutes and 4 seconds give "02:03:04". The parts
    // carry no sign, so a span of -5 seconds reads "00:00:05" and callers must test for an elapsed
    // time themselves.
    const std::chrono::hh_mm_ss rest(span - wholeDays);
    if (wholeDays.count() > 0) return fmt::format("{}d {}h", wholeDays.count(), rest.hours().count());
    return fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
}

}  // namespace vantry::Utils
