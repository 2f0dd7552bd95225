#include "app/drive/level_player.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "level/flow/game_manager.h"
#include "level/flow/map_level_manager.h"
#include "level/layout/level_builder.h"
#include "level/ropes/rope_node.h"
#include "state/catalogue/config.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

/// A player looks at a level before touching it, and its liquids settle meanwhile.
constexpr float kFirstLook = 0.8f;
constexpr float kLongestWalk = 12;

/// The screen position of a point of the level, which a finger must be able to reach.
Vec2 Reach(Vec2 point, const SceneObject& target) {
    const Vec2 position = Camera::Main()->WorldToScreen(point);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(position) || Service<Input>().IsOverInterface(position)) {
        throw PilotError(fmt::format("a finger cannot reach {}", target.Name()));
    }
    return position;
}

}  // namespace

void ChooseLevel(std::string_view key) {
    const LevelPlan plan = LevelPlan::Load(key);
    if (!plan.isHard && plan.number > Config::MaxLevelCanReach()) {
        // The game would replay an earlier level in its place.
        Config& config = Service<Config>();
        config.maxLevelCanReach = plan.number;
        config.maxLevelWithOutTutotial = static_cast<int>(config.ReplayableLevels().size());
    }
    Utils::isHardMode = plan.isHard;
    (plan.isHard ? Utils::SetCurrentHardLevel : Utils::SetCurrentLevel)(plan.number - 1);
}

LevelPlayer::LevelPlayer(Pilot& pilot) : pilot_(pilot) {
    const auto isPlayable = [&] {
        const Ref<GameManager> game = GameManager::instance;
        if (!game || !game->mapLevel || game->gameState != EGameState::Playing) return false;
        level_ = game->mapLevel->Object();
        return true;
    };
    // The level that is found first may be one that is about to be replaced.
    while (!level_) {
        if (!pilot_.WaitUntil(isPlayable)) throw PilotError("no level came up");
        pilot_.Wait(kFirstLook);
    }
    plan_ = LevelPlan::Load(level_->Name());
}

std::size_t LevelPlayer::Play(std::span<const Move> moves, float pauseFactor) {
    std::size_t made = 0;
    for (; made < moves.size() && !IsDecided(); ++made) {
        const Move& move = moves[made];
        if (const SceneObject* target = level_->Find(NameOfTarget(move.target))) {
            LevelGrid::IsPin(move.target) ? PullPin(*target) : CutRope(*target);
        }
        pilot_.WaitUntil([&] { return IsDecided(); }, move.pause * pauseFactor);
    }
    return made;
}

Outcome LevelPlayer::AwaitOutcome() {
    const auto isLost = [] { return GameManager::instance->gameState == EGameState::Lose; };
    const auto isWon = [] { return GameManager::instance->titleWin->ActiveInHierarchy(); };
    if (!pilot_.WaitUntil([&] { return isLost() || isWon(); }, kLongestWalk)) return Outcome::Undecided;
    return isLost() ? Outcome::Lost : Outcome::Won;
}

bool LevelPlayer::IsDecided() const {  // A win by killing shows its panel without changing the state.
    const GameManager& game = *GameManager::instance;
    return game.gameState != EGameState::Playing || game.gPanelWin->Object().ActiveSelf();
}

void LevelPlayer::PullPin(const SceneObject& pin) {
    const SceneObject& ring = *pin.Find("ring");
    if (!ring.ActiveInHierarchy()) return;
    // A free pin's ring may have left the screen; its shaft has not.
    const Rect screen{Vec2(0), Screen::Size()};
    const bool isRingShown = screen.Contains(Camera::Main()->WorldToScreen(ring.Position()));
    pilot_.Tap(Reach(isRingShown ? ring.Position() : ring.Parent()->ToWorld(-0.5f * ring.LocalPosition()), pin));
}

void LevelPlayer::CutRope(const SceneObject& rope) {
    constexpr Vec2 kHalfStroke{0.25f, 0};
    constexpr float kStrokeSeconds = 0.07f;
    const std::vector<RopeNode*> nodes = rope.GetComponentsInChildren<RopeNode>();
    const Vec2 middle = nodes.at(nodes.size() / 2)->Object().Position();
    pilot_.Swipe(Reach(middle - kHalfStroke, rope), Reach(middle + kHalfStroke, rope), kStrokeSeconds);
}

}  // namespace vantry
