#pragma once

#include "level/hazards/unit.h"

namespace vantry {

class GameManager;

/// What the three liquids share: the sound of first running off a pulled pin.
class LiquidUnit : public Unit {
public:
    void PlaySoundLava();

protected:
    /// `pourHeard` is the attempt's flag that this liquid's sound has played.
    explicit LiquidUnit(bool GameManager::*pourHeard) : pourHeard_(pourHeard) {}

private:
    void OnCollisionExit(const Collision& collision) override;

    bool GameManager::*pourHeard_;
};

/// Water. It harms nobody, and sets lava and ice water to stone along with itself.
class WaterCollison final : public LiquidUnit {
public:
    WaterCollison();

private:
    void OnTriggerEnter(Collider& other) override;

    bool hasVibrated_ = false;
};

/// Lava. It burns the hero and gems, and cools on stone.
class LavaController final : public LiquidUnit {
public:
    LavaController();

private:
    void OnTriggerEnter(Collider& other) override;
    void Burn(SceneObject& gem);
};

/// Ice water. It freezes the hero, and sets on stone and on lava.
class IceWaterController final : public LiquidUnit {
public:
    IceWaterController();

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Poison gas, which drifts and never sets.
class GasController final : public Unit {
public:
    void OnUpdate(float deltaTime) override;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The particles of one body of liquid or gas.
class SpawnObject final : public Component {
public:
    std::vector<Ref<Unit>> gGems;
    MapLevelManager::SPAWNTYPE _spawnType{};

    void PlaySoundLava();

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;
};

}  // namespace vantry
