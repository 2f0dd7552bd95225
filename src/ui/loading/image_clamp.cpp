/*
 * Slides a picture by moving the texture window of the RawImage on the same object every frame.
 * Awake must have found that image before Update runs.
 */
#include "ui/loading/image_clamp.h"

#include "engine/widgets/image.h"

namespace vantry {
namespace {

/// The window onto the sprite moves against the picture.
Vec2 WindowDirection(ImageClamp::EDirection direction) {
    switch (direction) {
        case ImageClamp::EDirection::Left:
            return {1, 0};
        case ImageClamp::EDirection::Right:
            return {-1, 0};
        case ImageClamp::EDirection::Up:
            return {0, -1};
        default:
            return {0, 1};
    }
}

}  // namespace

void ImageClamp::Describe(Fields& fields) {
    fields("eDirection", eDirection);
    fields("speed", speed);
}

void ImageClamp::Awake() {
    image_ = GetComponent<RawImage>();
}

void ImageClamp::Update() {
    Rect& window = image_->uvRect;
    const Vec2 shift = WindowDirection(eDirection) * (Time::Delta() * speed);
    // Both corners get the same shift, so the window keeps its size. A speed of 0.5 and a frame of
    // 0.1 seconds move it by 0.05.
    window = {window.min + shift, window.max + shift};
}

}  // namespace vantry
