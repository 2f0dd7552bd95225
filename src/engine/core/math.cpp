/*
 * Implements the stepping, angle, colour and affine helpers; Rotated builds on Affine, and the
 * other affine operations work on its axis images.
 */
#include "engine/core/math.h"

#include <array>
#include <charconv>

namespace vantry {

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero prevents a division by zero when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Rotated(Vec2 v, float degrees) {
    return Affine::From(Vec2(0), degrees).Vector(v);
}

float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Up to four characters mean one digit per channel: "#f80" gives 15/15, 8/15 and 0, with alpha
    // left at 1.
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so a channel such as "1g"
        // is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn the zeros stay exact and no sine or cosine is needed.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute axis images add up to the full extent: a unit square turned by 45 degrees measures
    // about 0.707 + 0.707 = 1.414 each way.
    return Rect::Around(Point(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Affine Affine::Inverse() const {
    constexpr float kCollapsed = 1e-20f;
    const float determinant = Determinant();
    if (std::abs(determinant) < kCollapsed) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // Needs the inverted axes first. For scale 2 and origin (4, 0) it gives (-2, 0), so (6, 0)
    // maps back to (1, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace vantry
