/*
 * Defines the selections and tunables with their starting values, and hands each group to a
 * ResetEachRun object. Each such object must stay below the variables it names, because objects in
 * one source file are initialized from top to bottom and the texts would not be constructed yet. A
 * new variable has to be added to its group's list as well.
 */
#include "engine/core/service.h"
#include "state/data/data.h"

namespace vantry::Data {

int currentHero = 0;
int currentPrincess = 0;
// Pet ids count from 0, so 0 would mean the first pet and not the lack of one.
int currentPet = kNoPet;
int petLevel = 1;
int firsttime = 0;
int idEasterEgg = kNoPet;
const ResetEachRun resetSelections{currentHero, currentPrincess, currentPet, petLevel, firsttime, idEasterEgg};

bool turnOnAds = true;
bool onlyUseAdmob = true;
bool onlyUseMax = false;
std::string bannerId;
std::string intertitialId;
std::string rewardedId;
int percentAdmob1 = 100;
int percentAdmob2 = 0;
int levelpassshowad = 5;
int delayshowAds = 2;
float timedelayShowAds = 30;
const ResetEachRun resetAdvertising{turnOnAds,       onlyUseAdmob, onlyUseMax,      bannerId,
                                    intertitialId,   rewardedId,   percentAdmob1,   percentAdmob2,
                                    levelpassshowad, delayshowAds, timedelayShowAds};

std::string currentVersion;
std::string updateDescription;
bool turnOnUpdate = true;
bool turnOnCrossAds = false;
bool easterEventFlag = true;
std::string bannedUser = "tolvek";
int timeCacheLeaderboard = 600;
const ResetEachRun resetServices{currentVersion,  updateDescription, turnOnUpdate,        turnOnCrossAds,
                                 easterEventFlag, bannedUser,        timeCacheLeaderboard};

}  // namespace vantry::Data
