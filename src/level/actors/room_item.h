#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vantry {

class SkeletonView;

/// The goal of a level that wins a decoration for a world's room. One that is owned already gives way to a chest.
class RoomItem final : public Component {
public:
    /// The template of the chest that replaces it.
    Ref<SceneObject> chest;
    /// The world, and the item's place in that world's room.
    int roomId = 0;
    int id = 0;
    std::string dieAnimation, idleAnimation;
    /// A falling item leaves the quest target as the level has it.
    bool falling = false;
    Ref<SceneObject> flashEffect, smokeEffect;
    Ref<SkeletonView> skeleton;

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void GiveWayToChest();
    void Burn(const SceneObject& lava);
    void MeetHero();

    bool touchedByLava_ = false;
};

}  // namespace vantry
