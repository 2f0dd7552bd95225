#pragma once

#include <string>
#include <vector>

#include "level/flow/level_object.h"

namespace vantry {

class Body;
class SkeletonView;

/// A crossbow that fires one volley when a living figure is the nearest thing in its zone.
/// It shoots left, or down when turned by 90 degrees; mirrored, it shoots the other way.
class TrapArrow final : public LevelObject {
public:
    float moveSpeed = 0;
    /// The zone that it watches, on every layer.
    Ref<Collider> searchCollider;
    Ref<Collider> mainCollider;
    std::string idleName, deathName;
    Ref<SkeletonView> skeleton;
    std::vector<Ref<Body>> arrows;
    /// Seconds between searches.
    float timeCheck = 0;

    void Describe(Fields& fields) override;

    bool IsSpent() const { return spent_; }

    /// Fires if the nearest thing in its zone is a target.
    void SearchShoot();
    /// Fires if the collider belongs to a living figure, holy water or not.
    void Search(Collider& collider);
    void TryShoot();
    /// Leaves it spent, and out of everything's way.
    void DoBreak();

private:
    void Start() override;
    void Update() override;

    bool IsVertical() const;

    bool spent_ = false;
    float untilSearch_ = 0;
};

/// One of an arrow trap's arrows. It vanishes in the figure that it hits, which decides for itself whether to die.
class ArrowTrapArrow final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantry
