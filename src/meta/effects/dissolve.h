#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"
#include "tween/package/tween.h"

namespace vantry {

/// A picture that can burn away in patches with glowing edges. Until it is played it looks like a plain image.
class Dissolve final : public Graphic {
public:
    Sprite sprite;
    float duration = 1;
    Color edgeColor{1, 0.78f, 0.23f, 1};

    void Describe(Fields& fields) override;
    /// The picture is whole again the next time it is shown.
    void OnDisable() override;
    void Draw(DrawList& list) override;

    /// Starts from the whole picture, and ends by deactivating the object.
    void Play();
    /// From 0, whole, to 1, gone.
    float Progress() const { return progress_; }

private:
    float progress_ = 0;
    Tween burning_;
};

}  // namespace vantry
