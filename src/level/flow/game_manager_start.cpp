/*
 * Prepares the level scene and puts a level into it. Start fills in the labels, buttons and
 * background and launches the normal or the hard loader. Both loaders clear the flags of the last
 * attempt, build a fresh root and only then place the map. Normal maps pass through BridgeData,
 * which keeps the next one preloaded and the last one for a replay. The quest line is written
 * separately, by OnInitQuestText.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/instantiate.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_loading.h"
#include "level/flow/level_map.h"
#include "level/flow/level_root.h"
#include "level/flow/map_level_manager.h"
#include "meta/popups/game_popup.h"
#include "services/analytics/lumen_analytic.h"
#include "state/bridge/bridge_data.h"
#include "state/catalogue/item_collection.h"
#include "state/catalogue/pet_collection.h"
#include "state/data/data.h"
#include "state/data/limits.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

// Consecutive levels that share one background.
constexpr int kLevelsPerBackground = 5;

/// Loads the level that comes next while this one is played.
Routine Prefetch(int levelIndex) {
    const Ref<LevelMap> level = co_await PreloadLevelTemplate(levelIndex);
    // A failed load leaves the old entry, which LoadLevel then rejects by its index. The unloading
    // follows the assignment so that the new map already counts as held.
    if (level) BridgeData::Instance()->nextLevelLoaded = level;
    UnloadUnheldLevels();
}

/// The name of the room item that a designed level holds.
std::string RoomItemName(int designedIndex) {
    // With 5 levels per item, index 9 gives 10 / 5 - 1 = 1, the second item. Index 2 gives -1,
    // which the clamp raises to 0.
    const int item = (designedIndex + 1) / kLevelsPerRoomItem - 1;
    return ItemCollection::Instance().infos[std::clamp(item, 0, ItemCollection::Length() - 1)];
}

}  // namespace

void GameManager::Awake() {
    instance = this;
    // Written only while empty, so later starts keep the first date.
    if (Data::DateTimeStartLumenParty().empty()) Data::SetDateTimeStartLumenParty(DateTimeText(Time::LocalNow()));
    CheckDisplayWarningDailyGiftEvent();
    BtnEvent->Object().SetActive(Data::IsEventRunning());
}

void GameManager::Start() {
    const int level = Utils::CurrentLevel();
    // With two sprites, level 12 gives 12 / 5 = 2 and 2 % 2 = 0, the first sprite. The lower bound
    // of 1 keeps the modulus from being zero when the list is empty; at() then throws.
    background->sprite = backgroudSprites.at(level / kLevelsPerBackground % std::max(std::ssize(backgroudSprites), 1L));
    levelTextGameOver->text = fmt::format("{}LEVEL {}", Utils::isHardMode ? "HARD " : "", LevelNumber());
    CoinTemp = Utils::currentCoin;
    OnUpdateCoin();

    // In a test scene no level is loaded, but the rest of the setup still runs.
    if (!isTest) Utils::isHardMode ? LoadHardLevelToPlay(Utils::CurrentHardLevel()) : LoadLevelToPlay(level);

    // Music that is already playing is left alone, so a reload does not restart it.
    if (const auto sound = SoundManager::Instance(); sound && !sound->IsBgPlaying()) {
        sound->PlayGameplayBackgroundMusic();
    }

    BtnEvent->onClick.Set(*this, [this] { OnEventButtonPressed(); });
    btnCastle->onClick.Set(*this, [this] { OnCastleButtonPressed(); });
    btnToShop->onClick.Set(*this, [this] { OnToShopButtonPressed(); });
    btnToShop2->onClick.Set(*this, [this] { OnToShopButtonPressed(); });
    if (btnCastle->Object().ActiveSelf()) RefreshNotiCastle();

    // Derives the world from the normal level even in hard mode, and holds it at the last world
    // once the levels run past it.
    Data::SetCurrentWorld(std::min(level / kLevelsPerWorld, kWorldCount - 1));
    if (const auto hub = GamePopup::Instance()) hub->HideMenuRoom();
}

// Stored indices start at 0 and the numbers shown to the player at 1, so index 0 is level 1.
int GameManager::LevelNumber() {
    return (Utils::isHardMode ? Utils::CurrentHardLevel() : Utils::CurrentLevel()) + 1;
}

void GameManager::LoadLevelToPlay(int levelIndex) {
    Spawn(*this, LoadLevel(levelIndex));
}

Routine GameManager::LoadLevel(int levelIndex) {
    ResetFlagNextLevel();
    const Ref<BridgeData> bridge = BridgeData::Instance();
    // The exchange uses up the replay request, so it holds for one load only.
    Ref<LevelMap> level =
        std::exchange(bridge->isReplay, false) ? bridge->previousLevelLoaded : bridge->nextLevelLoaded;
    // A held map is used only if it is the one wanted; after a skip or a failed preload it may
    // belong to another level.
    if (!level || level->CurrentLevelIndex != levelIndex) {
        bridge->nextLevelLoaded = nullptr;
        level = co_await LoadLevelTemplate(levelIndex);
    }

    // Not bound to the manager as LoadLevel is, since its result is meant for the next scene.
    Spawn(Prefetch(levelIndex + 1));
    FirstPlayLevel(Utils::CurrentLevel());
    bridge->previousLevelLoaded = level;
    Place(*level);
}

void GameManager::LoadHardLevelToPlay(int hardLevel) {
    Spawn(*this, LoadHardLevel(hardLevel));
}

Routine GameManager::LoadHardLevel(int hardLevel) {
    // Hard mode may have been switched off before the routine got here.
    if (!Utils::isHardMode) co_return;
    Ref<LevelMap> level;
    try {
        const Ref<SceneObject> prefab = co_await BridgeData::Instance()->GetHardLevel(hardLevel);
        level = prefab->Require<LevelMap>();
    } catch (const std::exception& error) {
        Log::Error("real level can not install :{}", hardLevel);
        Log::Error("{}", error.what());
        co_return;
    }

    FirstPlayHardLevel(Utils::CurrentHardLevel());
    Place(*level);
    // The bridge does not record this map as it does normal ones, so it is named here to be kept.
    UnloadUnheldLevels(level.Get());
}

// Clears the flags a second time, because loading may have taken a while since LoadLevel did so.
// The index recorded here is the one ShowLosePanel logs.
void GameManager::FirstPlayLevel(int level) {
    ResetFlagNextLevel();
    CurrentLevel = level;
    CreateRoot(level);
    LumenAnalytic::LogEventLevelStart(Utils::CurrentLevel() + 1, Utils::currentCoin);
}

void GameManager::FirstPlayHardLevel(int hardLevel) {
    ResetFlagNextLevel();
    CurrentHardLevel = hardLevel;
    // Only ever raises the maximum; playing an earlier hard level leaves it alone.
    if (Utils::MaxHardLevel() < hardLevel) Utils::SetMaxHardLevel(hardLevel);
    Utils::SetCurrentHardLevel(hardLevel);
    CreateRoot(hardLevel);
    LumenAnalytic::LogEventHardLevelStart(hardLevel + 1, Utils::currentCoin);
}

void GameManager::CreateRoot(int level) {
    // Destroyed at once, not at the end of the frame, so that two roots never stand side by side.
    if (Root) Root->Object().DestroyNow();
    Root = Instantiate(*PrefabResources::Instance().root);
    Root->Setup(level);
    Root->SetupDynamics();
    Root->StartPlaying();
}

void GameManager::Place(const LevelMap& level) {
    Adopt(Instantiate(level.Object().Require<MapLevelManager>(), {.position = Vec2(0), .rotation = 0.f}));
}

void GameManager::Adopt(MapLevelManager& level) {
    mapLevel = level;
    // A level without sticks leaves playerMove as it was.
    if (!level.lstAllStick.empty()) playerMove = true;
}

// Must run before the map is placed, or it would wipe what the new level reports about itself,
// such as LevelContainRoomItem.
void GameManager::ResetFlagNextLevel() {
    for (bool* flag : {&FlagCharacterCollectGem, &FlagGemMeetLava, &FlagCharacterDie, &FlagHostageMeetCharacter,
                       &FlagHostageDie, &FlagSoundCoinStickbarrie, &FlagSoundWaterStickbarrie,
                       &FlagSoundLavaStickbarrie, &FlagGetRoomItem, &LevelContainRoomItem}) {
        *flag = false;
    }
    targetCollects.clear();
    Utils::pauseUpdateFetchIcon = false;
}

void GameManager::OnInitQuestText(EQuestType eQuestType) {
    switch (eQuestType) {
        case EQuestType::Collect:
            return OnChange(mCollect.spr_, mCollect.strQuest);
        case EQuestType::Kill:
            return OnChange(mKill.spr_, mKill.strQuest);
        case EQuestType::OpenChest:
            return OnChange(mOpenChest.spr_, mOpenChest.strQuest);
        case EQuestType::SaveHostage:
            // Picked anew on each call. PayWin pays a shard of this egg if the hostage is saved.
            Data::idEasterEgg = PetCollection::PickRandomEggShard();
            return OnChange(mSavePrincess.spr_, mSavePrincess.strQuest);
        case EQuestType::CollectRoomItem: {
            // Read from the placed map, so mapLevel must be set before this quest is initialised.
            const int designedIndex = mapLevel->Object().Require<LevelMap>().CurrentLevelIndex;
            return OnChange(mCollectRoomItem.spr_, Format(mCollectRoomItem.strQuest, RoomItemName(designedIndex)));
        }
        case EQuestType::None:
        case EQuestType::All:
            return;
    }
}

void GameManager::OnChange(Sprite sprite, const std::string& text) {
    imgQuestImage->sprite = sprite;
    // Pads the number to two digits, so level 7 reads "LEVEL 07", followed by the quest in
    // capitals.
    txtQuestText->text = fmt::format("<color=#FFBC01>{} LEVEL {:02}</color> {}", Utils::isHardMode ? "HARD" : "",
                                     LevelNumber(), ToUpper(text));
}

void GameManager::OnUpdateCoin() {
    txtCoin->text = txtCoinWin->text = std::to_string(Utils::currentCoin);
}

}  // namespace vantry
