#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "level/flow/map_level_manager.h"

namespace vantry {

class Body;
class SpriteRenderer;

/// One particle of a liquid or a gas. A liquid one can turn to stone, once.
class Unit : public Component {
public:
    enum class EStoneState { None, IceStone, Stone };

    /// Other looks, of which `DisableSprite` picks one.
    std::vector<Sprite> spriteGem;
    MapLevelManager::SPAWNTYPE spawnType{};
    /// Decorations that go off with the change to stone.
    Ref<SceneObject> effect;
    Ref<SceneObject> effect2;
    /// Its object holds the liquid look.
    Ref<SpriteRenderer> sp;
    Ref<Body> rid;
    /// The tagged trigger by which others know the liquid.
    Ref<SceneObject> check;
    Ref<Collider> colliderBegin;
    /// Its object holds the stone look and the stone's trigger.
    Ref<SpriteRenderer> stoneRenderer;
    Sprite stoneSprite;
    Sprite iceStoneSprite;

    /// The change to stone has begun.
    bool activeChangeStone = false;
    EStoneState StoneState = EStoneState::None;

    // A gas particle's drift: its speed, and the seconds until it takes a new direction.
    float speedMove = 0;
    bool isGravity = false;
    float timeFly = 0;

    /// Only the first call has an effect. The look follows a moment later.
    void ChangeStone(bool isIce);
    void ChangeStoneType(bool isIce);
    /// One frame of a gas particle, which its source calls.
    virtual void OnUpdate(float /*deltaTime*/) {}

    void DisableSprite();
    /// Draws a size and a speed for a gas particle.
    void BeginCreateGas();

    void Describe(Fields& fields) override;

private:
    Routine DelayChangeStone(bool isIce);
};

/// Leads from a particle's tagged trigger to the particle.
class ChildUnit final : public Component {
public:
    Ref<Unit> myUnit;

    void Describe(Fields& fields) override { fields("myUnit", myUnit); }
};

}  // namespace vantry
