#pragma once

#include <string>

#include "engine/core/math.h"

namespace vantry {

/// Named colours and HSV conversions. Hue, saturation and value all lie in [0, 1]; hue is measured in turns.
namespace ColorUtils {

/// The opaque colour with these 8-bit channels.
constexpr Color FromBytes(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

inline constexpr Color pink = FromBytes(255, 105, 180);
inline constexpr Color orange = FromBytes(255, 162, 0);
inline constexpr Color gold = FromBytes(255, 208, 180);
inline constexpr Color lightGreen = FromBytes(11, 255, 111);
inline constexpr Color lightBlue = FromBytes(127, 232, 255);
inline constexpr Color niceBlue = FromBytes(51, 153, 255);

/// One of the three HSV components.
enum class HSVValueType { Hue = 0, Saturation = 1, Value = 2 };

/// Adds to each HSV component, wrapping around at 1. A delta of 0 leaves its component alone; alpha is kept.
Color ShiftHSV(Color c, float dh, float ds, float dv);

/// The colour as rich text spells it: "#RRGGBBAA".
std::string RichTextTag(Color c);

/// One HSV component of the colour.
float GetHSVValue(Color c, HSVValueType type);

/// The colour as (hue, saturation, value).
Vec3 GetHSVVector(Color c);

/// The opaque colour for (hue, saturation, value).
Color FromHSVVector(Vec3 v);

}  // namespace ColorUtils

namespace Vesk::Common::Util {

/// The colour with its alpha replaced.
constexpr Color ChangeAlpha(Color color, float a) {
    return color.WithAlpha(a);
}

}  // namespace Vesk::Common::Util
}  // namespace vantry
