#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vantry {

class EnemyBase;

/// On an enemy's skeleton: passes on the animation event that lands a blow.
class EnemyHandleEvent final : public Component {
public:
    std::string eventAttack;
    Event<> actionAttack;

    void Describe(Fields& fields) override { fields("eventAttack", eventAttack); }

private:
    void Start() override;
    void OnDisable() override { listening_.Dispose(); }

    Subscription listening_;
};

/// An enemy's feet, which lava and ice water kill it through.
class GroundEnemy final : public Component {
public:
    Ref<EnemyBase> enemyBase;
    bool dieByFire = true;
    bool dieByIce = true;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// An enemy's head, which a falling weight or sword kills it through.
class HeadEnemy final : public Component {
public:
    Ref<EnemyBase> enemyBase;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantry
