#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace vantry {

namespace ObjectUtils {

/// The rectangle of `size` around `center`; the first argument only selects the type.
Rect FromCenter(const Rect& r, Vec2 center, Vec2 size);

}  // namespace ObjectUtils

namespace ExtensionEx {

/// The rectangle grown by that much on each side.
Rect Grown(const Rect& r, Vec2 half);
Rect Grown(const Rect& r, float f);

}  // namespace ExtensionEx

namespace Vesk::Common::Util {

using ExtensionEx::Grown;
using ObjectUtils::FromCenter;

/// Bottom-left, top-left, top-right, bottom-right.
std::array<Vec2, 4> GetCorners(const Rect& r);

/// Whether `smaller` lies inside `r`. The maximum edges count as outside, so no rectangle contains itself.
bool Contains(const Rect& r, const Rect& smaller);

/// The point of the rectangle nearest to `v`.
Vec2 Clamp(const Rect& r, Vec2 v);

/// The point at those fractions of the width and the height, each clamped to [0, 1].
Vec2 InnerLerp(const Rect& r, float x, float y);

/// The part of the rectangle between those fractions.
Rect InnerLerp(const Rect& r, float xMin, float yMin, float xMax, float yMax);

/// A uniformly drawn point of the rectangle. Main thread only.
Vec2 RandomPosition(const Rect& r);

/// The rectangle scaled about its centre.
Rect Scale(const Rect& r, float fx, float fy);
Rect Scale(const Rect& r, float f);

/// The rectangle with its position and size divided by (fx, fy).
Rect Normalized(const Rect& r, float fx, float fy);

/// The cells of a grid over the rectangle, row by row from the bottom. There is at least one column and one row.
std::vector<Rect> Split(const Rect& rect, int cols, int rows);

/// The cells of `Split`, indexed [column][row].
std::vector<std::vector<Rect>> Split2D(const Rect& rect, int cols, int rows);

}  // namespace Vesk::Common::Util
}  // namespace vantry
