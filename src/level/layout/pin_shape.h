#pragma once

/// The measures of a pin, in world units. Its art and prefab are made to them.
namespace vantry::PinShape {

inline constexpr float kThickness = 0.22f;
/// How far the point goes on past the pin's last cell.
inline constexpr float kPointLength = 0.17f;
/// How far the ring stands out from the collar.
inline constexpr float kRingLength = 0.56f;

}  // namespace vantry::PinShape
