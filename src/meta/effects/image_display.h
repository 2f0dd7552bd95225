#pragma once

#include "engine/widgets/image.h"
#include "tween/package/tween.h"

namespace vantry {

/// Fills its object's image in over time. An image on its first child appears when that is done.
class ImageDisplay final : public Component {
public:
    float duration = 2;

    void Describe(Fields& fields) override { fields("duration", duration); }

    /// Finds the images and empties them.
    void Initialize();
    void Play();

private:
    Ref<Image> image_;
    Ref<Image> imageChild_;
    Tween filling_;
};

}  // namespace vantry
