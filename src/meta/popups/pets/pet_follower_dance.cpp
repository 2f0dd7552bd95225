/*
 * Moves a pet sideways each frame in the direction it faces, and turns it when its target faces
 * the other way. A turn first walks the pet backwards for idleTime seconds, then flips its scale.
 */
#include "meta/popups/pets/pet_follower_dance.h"

#include <cmath>

namespace vantry {
namespace {

constexpr float kSpeed = 100;
constexpr float kLeftwardSpeed = 180;

}  // namespace

void PetFollowerDance::Describe(Fields& fields) {
    fields("target", target);
    fields("idleTime", idleTime);
    fields.Handler("ChangeDirection", [this] { ChangeDirection(); });
}

void PetFollowerDance::Update() {
    const Vec2 scale = Object().LocalScale();
    const float targetFacing = target->LocalScale().x;
    const bool facesRight = scale.x > 0;
    if (!turning_) {
        // The product is negative only when the two signs differ, so a target scale of 0 starts no
        // turn.
        if (targetFacing * scale.x < 0) ChangeDirection();
        Walk(facesRight ? kSpeed : -kLeftwardSpeed);
    } else if (turnTime_ < idleTime) {
        turnTime_ += Time::Delta();
        // Backing off uses 100 both ways: an idleTime of 0.5 moves the pet about 50 units.
        Walk(facesRight ? -kSpeed : kSpeed);
    } else {
        turning_ = false;
        turnTime_ = 0;
        // The target's facing is read now, so if it has turned back meanwhile the pet keeps its
        // old direction.
        Object().SetLocalScale({targetFacing > 0 ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
    }
}

void PetFollowerDance::Walk(float speed) {
    Object().SetLocalPosition(Object().LocalPosition() + Vec2(speed * Time::Delta(), 0));
}

}  // namespace vantry
