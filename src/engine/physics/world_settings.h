#pragma once

namespace vantry {

/// Downward, in units a second squared.
inline constexpr float kGravity = 9.81f;

inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

}  // namespace vantry
