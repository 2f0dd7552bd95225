/*
 * Turns a touch of gems into their flight to the hero and, depending on the quest, into a win. The
 * touch is acted on at once or after a running attack, and the gems are then sent off one per
 * frame. Flags keep the stages from repeating, and a death stops the draw.
 */
#include <utility>

#include "engine/skeleton/skeleton_view.h"
#include "level/actors/gems.h"
#include "level/actors/player_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/map_level_manager.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kWaitForAttack = 1;
constexpr float kChimeDelay = 0.1f;
constexpr float kDrawDelay = 0.1f;

}  // namespace

void PlayerManager::TouchGems() {
    if (FlagAttackAffterCollect) return;
    const EQuestType quest = MapLevelManager::Instance->eQuestType;
    // A true `CallWin` holds back the win in `CollectGems`. A chest quest sets it, so gems alone
    // do not win there; a collecting quest clears it, so they do.
    if (quest == EQuestType::OpenChest || quest == EQuestType::Collect) CallWin = quest == EQuestType::OpenChest;

    const EGameState level = GameManager::instance->gameState;
    if (level == EGameState::Playing && skeleton->AnimationName() == attackAnimationName) {
        // Later touches return at the top of the method, so the one-second wait is started only
        // once.
        FlagAttackAffterCollect = true;
        After(*this, kWaitForAttack, [this] { CollectGems(); });
    } else if (level == EGameState::Playing || (level == EGameState::Win && quest == EQuestType::OpenChest)) {
        CollectGems();
    }
}

void PlayerManager::CollectGems() {
    if (IsDead()) return;
    GameManager& game = *GameManager::instance;
    if (!std::exchange(game.FlagCharacterCollectGem, true)) {
        After(*this, kChimeDelay, PlayCoinClip);
        game.SuccessButton();
        StartCollectGem();
    }
    if (!std::exchange(CallWin, true)) OnWin(true, false);
}

void PlayerManager::StartCollectGem() {
    if (!std::exchange(collectingGems_, true)) gemCollection_ = Spawn(*this, DrawGems());
}

Routine PlayerManager::DrawGems() {
    co_await Seconds(kDrawDelay);
    const Ref<GemHandles> hoard = MapLevelManager::Instance->GemSpawnObject;
    if (!hoard) co_return;

    // The list is copied because the loop pauses between gems, and a change to the hoard's own
    // list would upset the iteration.
    std::vector<Ref<Gems>> gems = hoard->gems;
    std::erase_if(gems, [](const Ref<Gems>& gem) { return !gem || !gem->Object().ActiveSelf(); });
    float duration = durationMoveCollectGem;
    for (const Ref<Gems>& gem : gems) {
        gem->CollectByPlayer(*gemGroupTransform, duration);
        // With the default values the flights last 0.5, 0.55, 0.6 seconds and so on, which makes
        // the gems arrive one after another.
        duration += durationIncreasePerGem;
        co_await NextFrame();
    }
}

void PlayerManager::DisposeCollectGem() {
    const Ref<GemHandles> hoard = MapLevelManager::Instance->GemSpawnObject;
    if (!hoard) return;
    // The draw is stopped first, so that it cannot send off gems that are disposed of below.
    gemCollection_.Dispose();
    for (const Ref<Gems>& gem : hoard->gems) {
        if (gem && gem->Object().ActiveSelf()) gem->Dispose();
    }
}

}  // namespace vantry
