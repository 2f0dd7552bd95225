/*
 * Carries a renderer's local bounds into the world and checks them against the play areas of those
 * cameras whose culling mask contains the object's layer.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace vantry {

void Renderer::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder);
}

Rect Renderer::Bounds() const {
    return Object().WorldMatrix().Bounds(LocalBounds());
}

bool Renderer::IsInView() const {
    const Rect bounds = Bounds();
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return camera->cullingMask.Contains(Object().Layer()) && camera->PlayArea().Overlaps(bounds);
    });
}

}  // namespace vantry
