/*
 * Keeps a list of enabled cameras, shared through a service, and derives each camera's mapping
 * from its object's position and orthographicSize. OnEnable and OnDisable maintain the list; Main
 * and All read it.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/service.h"

namespace vantry {
namespace {

constexpr float kFrameAspect = 9.f / 16;
constexpr float kNarrowestAspect = 9.f / 20;
constexpr float kWidestAspect = 3.f / 4;

struct EnabledCameras {
    std::vector<Camera*> cameras;
};

}  // namespace

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("depth", depth);
    fields("cullingMask", cullingMask);
    fields("clearColor", clearColor);
}

void Camera::OnEnable() {
    Service<EnabledCameras>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<EnabledCameras>().cameras, this);
}

Camera* Camera::Main() {
    for (Camera* camera : Service<EnabledCameras>().cameras) {
        if (camera->Object().HasTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Service<EnabledCameras>().cameras;
    // Sorts a copy, so the list Main searches stays in the order of enabling, which also settles
    // equal depths.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Affine Camera::View() const {
    const Vec2 screen = Screen::Size();
    // With size 6, a 1080 by 1920 screen gives 160 pixels per unit; at 1080 by 2400 the width
    // decides and it stays 160.
    const float scale = std::min(screen.y, screen.x / kFrameAspect) / (2 * orthographicSize);
    return Affine::From(screen / 2.f - Object().WorldMatrix().origin * scale, 0, Vec2(scale));
}

Rect Camera::PlayArea() const {
    // Size 6 gives 9 by 15 units.
    return Rect::Around(Object().WorldMatrix().origin,
                        2 * orthographicSize * Vec2(kWidestAspect, kFrameAspect / kNarrowestAspect));
}

}  // namespace vantry
