#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "state/data/date_text.h"

/// The wallet, the level counters, the calendars' state and a few small services.
namespace vantry::Utils {

// The tags by which level objects know one another.

inline constexpr std::string_view kTagStickBarrier = "StickBarrie";
inline constexpr std::string_view kTagLava = "Trap_Lava";
inline constexpr std::string_view kTagIce = "Ice";
inline constexpr std::string_view kTagGas = "Trap_Gas";
inline constexpr std::string_view kTagWin = "Tag_Win";
inline constexpr std::string_view kTagStone = "Tag_Stone";
inline constexpr std::string_view kTagChest = "Chest";
inline constexpr std::string_view kTagItem = "Item";
inline constexpr std::string_view kTagWallBottom = "Wall_Bottom";
inline constexpr std::string_view kTagSword = "Sword";
inline constexpr std::string_view kTagBodyPlayer = "BodyPlayer";
inline constexpr std::string_view kTagHostage = "Hostage";
inline constexpr std::string_view kTagEnemy = "Enemy";
inline constexpr std::string_view kTagWolf = "Wolf";
inline constexpr std::string_view kTagMeat = "Meat";
inline constexpr std::string_view kTagRope = "Rope";
inline constexpr std::string_view kTagTrap = "Trap_Other";
inline constexpr std::string_view kTagArrow = "arrow";
inline constexpr std::string_view kTagBullet = "Bullet";
inline constexpr std::string_view kTagSpecialItem = "SpecialItem";
inline constexpr std::string_view kTagHurdle = "Chan";
inline constexpr std::string_view kTagChangeDir = "ChangeDir";

// The wallet.

/// The coins paid for a won level.
inline constexpr int CoinReward = 200;

/// The player's coins, which last only once `DataController::SaveData` has run. Change them with `AddCoins`.
extern int currentCoin;

/// Pays coins or, with a negative amount, takes them; the count stops at zero and at the largest integer.
void AddCoins(int amount);

// What this run is doing.

extern bool isHardMode;
extern bool showNewWorld;            ///< A new world was reached and its room is to be presented.
extern bool pauseUpdateFetchIcon;    ///< A video was asked for, so the "video loading" marks keep still.
extern int roomId;                   ///< The world of the room item that this level holds.
extern int roomItemId;               ///< That item's place in its room.
extern std::string tempCountryCode;  ///< The country picked in the flag list but not yet confirmed.

// Levels, by 0-based index.

/// The normal level to play next.
int CurrentLevel();
void SetCurrentLevel(int value);
/// The hard level to play next.
int CurrentHardLevel();
void SetCurrentHardLevel(int value);
/// The highest normal level reached.
int MaxLevel();
void SetMaxLevel(int value);
/// The highest hard level reached.
int MaxHardLevel();
void SetMaxHardLevel(int value);

inline constexpr std::string_view CACHE_LEVEL_INDEX = "cache_level_index";

/// The designed level in one slot of the replay order; 0 when the slot is unfilled or names no level.
int GetCacheLevelIndex(int slot);
void SetCacheLevelIndex(int slot, int levelIndex);

// The daily and the event calendar. Each takes one claim a day, told by a stamp such as "18_3".

extern int curDailyGift;       ///< The daily calendar's day, 1 to 7.
extern bool cantakegiftdaily;  ///< A claim in this run has already moved `curDailyGift` on.
extern int curEventDailyGift;
extern bool canTakeEventGiftDaily;

/// Loads both calendars' days, and notes the time of the very first start.
void LoadGameData();

/// Whether today's daily gift was claimed.
bool IsClaimReward();
/// Marks today's daily gift as claimed.
void HasClaimReward();
/// The stamp of the last daily claim.
std::string SReward();
/// Stores `curDailyGift`.
void SaveDailyGift();

/// The same four for the event calendar.
bool IsClaimEventReward();
void HasClaimEventReward();
std::string SEventReward();
void SaveEventDailyGift();

// Small services.

/// Whether the platform is Android or iPhone.
bool IsMobile();
/// Whether a network is reachable; no connection is tried.
bool CheckInternetConnection();
/// Opens the game's page in the platform's store.
void GotoStore();
/// The sign of the horizontal scale that makes a character at `self` face `target`.
int ChangeScale(Vec2 self, Vec2 target);
/// "1d 5h" from one day up, else "05:03:09".
std::string FormatTime(TimeSpan span);

}  // namespace vantry::Utils
