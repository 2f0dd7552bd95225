#pragma once

#include <string>
#include <string_view>

#include "state/data/date_text.h"

/// The player's stored values, each an accessor pair over one preference key, and this run's tunables.
/// A stored value of the wrong type or out of range reads as its default.
namespace vantry::Data {

// The selections. `DataController` loads them, and they last only once its `SaveData` has run.

extern int currentHero;
extern int currentPrincess;
extern int currentPet;  ///< `kNoPet` for none.
extern int petLevel;
extern int firsttime;

/// The pet whose egg shard the current level awards, or `kNoPet`.
extern int idEasterEgg;

inline constexpr int kNoPet = -1;

// The tunables, which the launcher and the remote configuration overwrite.

extern bool turnOnAds;     ///< The master switch of advertising.
extern bool onlyUseAdmob;  ///< Videos come from the ad network.
extern bool onlyUseMax;    ///< Videos come from the mediation service, unless `onlyUseAdmob` is set.
extern std::string bannerId;
extern std::string intertitialId;
extern std::string rewardedId;
extern int percentAdmob1;  ///< With `percentAdmob2`, how players are split between two unit ids.
extern int percentAdmob2;
extern int levelpassshowad;         ///< The level of the first interstitial.
extern int delayshowAds;            ///< Levels between interstitials.
extern float timedelayShowAds;      ///< Seconds between interstitials.
extern std::string currentVersion;  ///< The newest published version.
extern std::string updateDescription;
extern bool turnOnUpdate;  ///< The update notice may be shown.
extern bool turnOnCrossAds;
extern bool easterEventFlag;
extern std::string bannedUser;    ///< Names kept off the leaderboard, joined by "_".
extern int timeCacheLeaderboard;  ///< Seconds for which a downloaded leaderboard is reused.

// Settings.

/// Whether sound effects play.
bool UserSound();
void SetUserSound(bool value);
/// Whether music plays.
bool UserMusic();
void SetUserMusic(bool value);
/// Whether haptics are on.
bool UserVibrate();
void SetUserVibrate(bool value);

// Prompts.

/// The rate prompt is no longer offered.
bool UserRated();
void SetUserRated(bool value);
/// How often the rate prompt was shown.
int CountShowRate();
void SetCountShowRate(int value);
/// The level number at which the rate prompt was last offered.
int LastLevelShowRate();
void SetLastLevelShowRate(int value);
/// The player chose not to see the update notice again.
bool DontShowUpdateAgain();
void SetDontShowUpdateAgain(bool value);
/// The notice that hard mode is open was shown.
bool NotiHardMode();
void SetNotiHardMode(bool value);

// Progress.

/// The fill, 0 to 1, of the win panel's gift bar.
float WinProgress();
void SetWinProgress(float value);
/// Levels played since the replay order was last shuffled.
int CountPlayLevel();
void SetCountPlayLevel(int value);
/// The world of the level being played.
int CurrentWorld();
void SetCurrentWorld(int value);
/// The world whose room stands behind the menu.
int CurrentMenuWorld();
void SetCurrentMenuWorld(int value);
/// The map that the castle popup shows.
int CastleCurrentMap();
void SetCastleCurrentMap(int value);
/// The event for owning every hero was sent.
bool AllHeroUnlocked();
void SetAllHeroUnlocked(bool value);
/// The event for completing every castle was sent.
bool AllCastleBuilded();
void SetAllCastleBuilded(bool value);
/// Whether a world's intro was played.
bool GetStateCutScene(int world);
void SetStateCutScene(int world, bool value);

// Calendars and events.

/// The week that the daily calendar has reached.
int WeekNumber();
void SetWeekNumber(int value);
inline constexpr std::string_view kTotalGoldMedalKey = "TOTAL_GOLD_MEDAL";
/// The gold medals of the timed event.
int TotalGoldMedal();
void SetTotalGoldMedal(int value);
/// When the game was first started, as `DateTimeText`; empty before.
std::string DateTimeStart();
void SetDateTimeStart(std::string_view value);
/// When a level was first played, as `DateTimeText`; empty before.
std::string DateTimeStartLumenParty();
void SetDateTimeStartLumenParty(std::string_view value);
/// The Easter eggs collected.
int CurrentEgg();
void SetCurrentEgg(int value);
/// The Easter ranking's reward was claimed.
bool RewardTop100Easter();
void SetRewardTop100Easter(bool value);
/// Whether an Easter reward was claimed.
bool GetStatusRewardEaster(int rewardId);
void SetStatusRewardEaster(int rewardId, bool value);
/// Whole days since the first start. Throws when no such time is stored.
int TotalDays();
/// The time left until the timed event ends; negative afterwards.
TimeSpan TimeToLumenParty();
inline bool IsEventRunning() {
    return TimeToLumenParty() > TimeSpan::zero();
}
bool IsEventEasterStarted();
/// Whether the player has the eggs for an Easter reward not yet claimed.
bool CheckConditionRewardEventEaster();

// The account.

/// The player's name on the leaderboards.
std::string UserName();
void SetUserName(std::string_view value);
/// The player's two-letter country; empty until detected or chosen.
std::string UserCountryCode();
void SetUserCountryCode(std::string_view value);
/// The id that the backend gave the player.
std::string PlayerId();
void SetPlayerId(std::string_view value);
/// The version of the cloud backup.
int DataVersion();
void SetDataVersion(int value);
/// The id this device logs in with, made and stored on first use.
std::string CustomId();
void SetCustomId(std::string_view value);
/// When the leaderboard was last downloaded: now if never, the distant past if the stored text is damaged.
DateTime OldTimeRequestLeaderboard();
void SetOldTimeRequestLeaderboard(DateTime value);
/// The same for the Easter ranking.
DateTime OldTimeRequestRankEaster();
void SetOldTimeRequestRankEaster(DateTime value);

// Any key.

/// A flag is stored as an integer, and any positive one is true.
bool GetBool(std::string_view key, bool fallback = false);
void SetBool(std::string_view key, bool value);
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetString(std::string_view key, std::string_view value);
/// An integer from 0 to `kMaxCount`, by default 0.
int GetCount(std::string_view key);
/// An integer from 0 to `length` - 1, by default 0.
int GetIndex(std::string_view key, int length);

}  // namespace vantry::Data
