/*
 * Launches coins one by one from a coroutine, moves each with two chained tweens and counts
 * arrivals until the flight is over. The count and both callbacks are shared by all coins, so they
 * describe one flight at a time.
 */
#include "meta/level_end/coin_generation.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

constexpr float kMillisecond = 0.001f;

Vec2 RandomInUnitCircle() {
    const float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly over the disc, where a plain random radius would crowd
    // the centre. A draw of 0.25 gives radius 0.5, which encloses a quarter of the area.
    return std::sqrt(Random::Value()) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

void CoinGeneration::Describe(Fields& fields) {
    fields("overlay", overlay);
    fields("coinPrefab", coinPrefab);
    fields("from", from);
    fields("to", to);
    fields("numberCoin", numberCoin);
    fields("delay", delay);
    fields("spread", spread);
    fields("durationNear", durationNear);
    fields("durationTarget", durationTarget);
    fields("easeNear", easeNear);
    fields("easeTarget", easeTarget);
    fields("scale", scale);
    fields.Handler("GenerateCoin", [this] { GenerateCoin(); });
}

void CoinGeneration::GenerateCoin(Action moveOneCoinDone, Action moveAllCoinDone, Ref<SceneObject> start,
                                  Ref<SceneObject> target, int count) {
    moveOneCoinDone_ = std::move(moveOneCoinDone);
    moveAllCoinDone_ = std::move(moveAllCoinDone);
    if (start) from = start;
    if (target) to = target;
    if (count >= 0) numberCoin = count;
    numberCoinMoveDone_ = 0;

    // With no coins there is no arrival to end the flight, so it ends here, and the final action
    // still runs.
    if (numberCoin <= 0) return Finish();
    overlay->SetActive(true);
    Spawn(*this, LaunchCoins(numberCoin));
}

Routine CoinGeneration::LaunchCoins(int count) {
    for (int i = 0; i < count; ++i) {
        co_await Seconds(static_cast<float>(Random::Range(0, delay)) * kMillisecond);
        LaunchCoin();
    }
}

void CoinGeneration::LaunchCoin() {
    SceneObject& coin = Instantiate(*coinPrefab, {.parent = &Object(), .position = from->Position(), .active = true});
    coin.SetLocalScale(Vec2(scale));
    const Vec2 near = coin.LocalPosition() + spread * RandomInUnitCircle();
    Tweens::MoveLocal(coin, near, durationNear).Eased(easeNear).Then([this, &coin] {
        // The target's position is read when the scatter ends, not at launch.
        Tweens::Move(coin, to->Position(), durationTarget).Eased(easeTarget).Then([this, &coin] { OnArrived(coin); });
    });
}

void CoinGeneration::OnArrived(SceneObject& coin) {
    ++numberCoinMoveDone_;
    coin.Destroy();
    if (moveOneCoinDone_) moveOneCoinDone_();
    if (numberCoinMoveDone_ >= numberCoin) Finish();
}

void CoinGeneration::Finish() {
    overlay->SetActive(false);
    // The local copy keeps the action alive while it runs, even if it calls GenerateCoin and so
    // replaces the member.
    if (const Action done = moveAllCoinDone_) done();
}

}  // namespace vantry
