/*
 * Converts an object's placement between local and world terms. Rotation and scale come from
 * caches that RefreshWorld recomputes from the local fields and the parent once worldStale_ is
 * set, while the setters work back to local values. Depth and Euler angles are not cached but
 * summed up the parent chain on each call. DrawMatrix moves the world matrix back for frames that
 * fall between two steps.
 */
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace vantry {

float SceneObject::Rotation() const {
    if (worldStale_) RefreshWorld();
    return worldRotation_;
}

Vec2 SceneObject::Scale() const {
    if (worldStale_) RefreshWorld();
    return worldScale_;
}

void SceneObject::SetRotation(float degrees) {
    // Reverses the sum in RefreshWorld; the sign is 1 or -1 and so its own inverse. For 50 degrees
    // under a mirrored parent at 30, the local angle is (50 - 30) * -1 = -20, which reads back as
    // -20 * -1 + 30 = 50.
    SetLocalRotation((degrees - (parent_ ? parent_->Rotation() : 0)) * TurnSign());
}

void SceneObject::SetPose(Vec2 position, float degrees) {
    SetPosition(position);
    SetRotation(degrees);
}

Vec3 SceneObject::Position3D() const {
    return {Position(), localPosition_.z + (parent_ ? parent_->Position3D().z : 0)};
}

Vec3 SceneObject::Euler() const {
    return localEuler_ + (parent_ ? parent_->Euler() : Vec3(0));
}

void SceneObject::SetLocalEuler(Vec3 degrees) {
    if (std::exchange(localEuler_, degrees) != degrees) MarkMoved();
}

void SceneObject::SetLocalScale3D(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition3D(Vec3 position) {
    localPosition_.z = position.z - (parent_ ? parent_->Position3D().z : 0);
    SetPosition(position);
}

void SceneObject::SetEuler(Vec3 degrees) {
    SetLocalEuler(degrees - (parent_ ? parent_->Euler() : Vec3(0)));
}

Affine SceneObject::LocalMatrix() const {
    Affine matrix = Affine::From(localPosition_, localEuler_.z, localScale_);
    const Vec2 foreshortening = Foreshortening();
    matrix.x *= foreshortening;
    matrix.y *= foreshortening;
    return matrix;
}

Affine SceneObject::DrawMatrix() const {
    const SceneObject* mover = this;
    while (mover && mover->stepMove_ == Vec2(0) && mover->stepTurn_ == 0) mover = mover->parent_;
    if (!mover) return WorldMatrix();

    // Undo the part of the nearest body's last step that the frame has not reached yet.
    const float ahead = 1 - Time::StepFraction();
    // Descendants turn about the mover's position, not their own. At a step fraction of 0.25, a
    // step of 4 units and 20 degrees is taken back by 3 units and 15 degrees.
    const Vec2 pivot = mover->Position();
    const Affine back =
        Affine::From(pivot - mover->stepMove_ * ahead, -mover->stepTurn_ * ahead) * Affine::From(-pivot);
    return back * WorldMatrix();
}

void SceneObject::MarkChildrenStale() {
    for (const auto& child : children_) child->MarkStale();
}

void SceneObject::RefreshWorld() const {
    world_ = LocalMatrix();
    worldScale_ = Vec2(localScale_) * Foreshortening();
    worldRotation_ = localEuler_.z * TurnSign();
    if (parent_) {
        world_ = parent_->WorldMatrix() * world_;
        // The parent's fields can be read directly, because TurnSign has called its Scale(), which
        // refreshes a stale parent.
        worldScale_ *= parent_->worldScale_;
        worldRotation_ += parent_->worldRotation_;
        parent_->freshChildren_ = true;
    }
    worldStale_ = false;
    inverseStale_ = true;
}

Vec2 SceneObject::Foreshortening() const {
    if (localEuler_.x == 0 && localEuler_.y == 0) return Vec2(1);
    return {std::cos(Radians(localEuler_.y)), std::cos(Radians(localEuler_.x))};
}

/// Seen through a mirror, a turn goes the other way.
float SceneObject::TurnSign() const {
    // Two flipped axes cancel out: (-1, 1) gives -1, but (-1, -1) gives 1. The object's own
    // localScale_ does not count.
    const Vec2 outside = Foreshortening() * (parent_ ? parent_->Scale() : Vec2(1));
    return outside.x * outside.y < 0 ? -1.0f : 1.0f;
}

}  // namespace vantry
