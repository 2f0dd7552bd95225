#pragma once

#include "engine/core/enum_names.h"

#include "engine/scene/component.h"

namespace vantry {

class RawImage;

/// Makes the raw image on its object scroll endlessly, in game time.
class ImageClamp final : public Component {
public:
    /// The way that the picture appears to move.
    enum class EDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

    EDirection eDirection = EDirection::Right;
    /// Widths, or heights, of the sprite a second.
    float speed = 0;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    Ref<RawImage> image_;
};

}  // namespace vantry

// Stored as plain numbers; the readers say what a number without a name does.
namespace vantry {
template <>
inline constexpr bool kEnumTakesAnyNumber<ImageClamp::EDirection> = true;
}  // namespace vantry
