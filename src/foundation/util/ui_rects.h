#pragma once

#include <array>

#include "engine/widgets/ui_rect.h"

namespace vantry {

class Button;

namespace Vesk::Common::Util {

/// The world corners: bottom-left, top-left, top-right, bottom-right.
std::array<Vec2, 4> GetCorners(const UiRect& rect);

/// The left, right, bottom and top edge, in the world, of a rectangle that is not turned.
float MinCornerX(const UiRect& rect);
float MaxCornerX(const UiRect& rect);
float MinCornerY(const UiRect& rect);
float MaxCornerY(const UiRect& rect);

/// Gives `target` the scale, anchors, pivot, size offset and anchored position of `from`.
void Copy(UiRect& target, const UiRect& from);

/// Stretches the rectangle over the whole of its parent.
void FullScreen(UiRect& target, bool resetScaleToOne = true);

/// Anchors the rectangle, with no size, to the centre of its parent.
void Center(UiRect& target, bool resetScaleToOne = true);

/// The single steps that `FullScreen` and `Center` are made of.
void AnchoredPosition3DToZero(UiRect& target);
void LocalPositionToZero(UiRect& target);
void LocalScaleToOne(UiRect& target);
void AnchorMinToZero(UiRect& target);
void AnchorMinToCenter(UiRect& target);
void AnchorMaxToOne(UiRect& target);
void AnchorMaxToCenter(UiRect& target);
void CenterPivot(UiRect& target);
void SizeDeltaToZero(UiRect& target);

/// Moves the pivot and keeps an unturned, unscaled rectangle in place. A missing or destroyed one is ignored.
void SetPivot(Ref<UiRect> rect, Vec2 pivot);

/// Adds a button that looks the same whether it is pressed, locked or neither.
Button& AddBlankButtonComponent(SceneObject& target);

}  // namespace Vesk::Common::Util
}  // namespace vantry
