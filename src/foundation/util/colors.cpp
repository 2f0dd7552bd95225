#include "foundation/util/colors.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vantry::ColorUtils {
namespace {

/// The hue circle has six sectors: red, yellow, green, cyan, blue and magenta each begin one.
constexpr float kSectors = 6;

float Fraction(float value) {
    return value - std::floor(value);
}

float Hue(Color c, float brightest, float chroma) {
    if (chroma == 0) return 0;
    if (brightest == c.r) return Fraction((c.g - c.b) / chroma / kSectors);
    if (brightest == c.g) return ((c.b - c.r) / chroma + 2) / kSectors;
    return ((c.r - c.g) / chroma + 4) / kSectors;
}

}  // namespace

Color ShiftHSV(Color c, float dh, float ds, float dv) {
    const auto shift = [](float component, float delta) {
        return delta == 0 ? component : Fraction(component + delta);
    };
    const Vec3 hsv = GetHSVVector(c);
    return FromHSVVector({shift(hsv.x, dh), shift(hsv.y, ds), shift(hsv.z, dv)}).WithAlpha(c.a);
}

std::string RichTextTag(Color c) {
    const auto byte = [](float channel) { return std::lrint(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

float GetHSVValue(Color c, HSVValueType type) {
    const Vec3 hsv = GetHSVVector(c);
    switch (type) {
        case HSVValueType::Hue:
            return hsv.x;
        case HSVValueType::Saturation:
            return hsv.y;
        case HSVValueType::Value:
            return hsv.z;
    }
    return 0;
}

Vec3 GetHSVVector(Color c) {
    const auto [darkest, brightest] = std::minmax({c.r, c.g, c.b});
    const float chroma = brightest - darkest;
    return {Hue(c, brightest, chroma), brightest == 0 ? 0 : chroma / brightest, brightest};
}

Color FromHSVVector(Vec3 v) {
    // A channel is full within one sector of its own hue and fades out over the next.
    const auto channel = [&](float ownHue) {
        const float sectorsAway = std::abs(std::remainder(v.x - ownHue, 1.0f)) * kSectors;
        return v.z * (1 - v.y * Clamp01(sectorsAway - 1));
    };
    return {channel(0), channel(1.0f / 3), channel(2.0f / 3), 1};
}

}  // namespace vantry::ColorUtils
