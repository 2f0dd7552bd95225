#pragma once

#include "engine/scene/component.h"
#include "tween/package/tween.h"

namespace vantry {

/// Flies coins across the screen: each scatters a little from the start, then goes to the target.
class CoinGeneration final : public Component {
public:
    /// Shown while coins are in the air.
    Ref<SceneObject> overlay;
    Ref<SceneObject> coinPrefab;
    Ref<SceneObject> from, to;
    int numberCoin = 0;
    /// The longest wait before each coin, in milliseconds.
    int delay = 0;
    /// How far a coin scatters, in this object's units.
    float spread = 150;
    float durationNear = 0, durationTarget = 0;
    Ease easeNear = Ease::OutQuad, easeTarget = Ease::InQuad;
    float scale = 1;

    void Describe(Fields& fields) override;
    void Awake() override { overlay->SetActive(false); }

    /// Starts a flight. Empty ends and a negative count leave the stored ones, and either action may be empty.
    void GenerateCoin(Action moveOneCoinDone = {}, Action moveAllCoinDone = {}, Ref<SceneObject> start = nullptr,
                      Ref<SceneObject> target = nullptr, int count = -1);

private:
    Routine LaunchCoins(int count);
    void LaunchCoin();
    void OnArrived(SceneObject& coin);
    void Finish();

    int numberCoinMoveDone_ = 0;
    Action moveOneCoinDone_, moveAllCoinDone_;
};

}  // namespace vantry
