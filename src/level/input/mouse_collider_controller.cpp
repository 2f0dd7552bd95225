/*
 * Moves the object to the pointer while it is held and a main camera exists, and does so before
 * enabling the collider, which thus doesn't wake at an old place.
 */
#include "level/input/mouse_collider_controller.h"

#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"

namespace vantry {

void MouseColliderController::Start() {
    col = Object().Require<CircleCollider>();
}

void MouseColliderController::Update() {
    const Input& input = Service<Input>();
    const Camera* camera = Camera::Main();
    const bool held = camera && input.PointerHeld();
    if (held) Object().SetPosition(camera->ScreenToWorld(input.PointerPosition()));
    col->SetEnabled(held);
}

}  // namespace vantry
