#pragma once

namespace vantry {

class CharsBase;
class Collider;
class EnemyBase;
class PlayerManager;
class SceneObject;

/// The figure that a collider is part of. At most one is set.
struct Figure {
    PlayerManager* hero = nullptr;
    EnemyBase* enemy = nullptr;
    CharsBase* hostage = nullptr;

    static Figure Of(const Collider& collider);

    /// Each is false when there is no figure.
    bool IsDead() const;
    bool IsInPlay() const;
    bool HasHolyWater() const;

    /// Kills the figure in the ordinary way, unless holy water protects it.
    void Kill() const;
};

enum class Axis { X, Y };

/// The solid in `zone` that is nearest to `watcher` along `axis`, passing over gems and the dead.
/// Null when there is none, or when it is cover: a wall, a hurdle, a rope or a pin.
Collider* NearestTarget(const Collider& zone, const SceneObject& watcher, Axis axis);

}  // namespace vantry
