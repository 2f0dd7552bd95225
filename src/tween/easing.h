#pragma once

#include <optional>
#include <string_view>

#include "tween/motion.h"

/// The easing curves, each offered as a bare function and as a motion of fixed duration or fixed speed.
namespace vantry::Kestrune::Glidework::Easing {

/// The numbers are stored in assets.
enum class Type {
    InBack = 0,
    OutBack = 1,
    InOutBack = 2,
    InBounce = 3,
    OutBounce = 4,
    InOutBounce = 5,
    InCirc = 6,
    OutCirc = 7,
    InOutCirc = 8,
    InCubic = 9,
    OutCubic = 10,
    InOutCubic = 11,
    InElastic = 12,
    OutElastic = 13,
    InOutElastic = 14,
    InExpo = 15,
    OutExpo = 16,
    InOutExpo = 17,
    Linear = 18,
    InQuad = 19,
    OutQuad = 20,
    InOutQuad = 21,
    InQuart = 22,
    OutQuart = 23,
    InOutQuart = 24,
    InQuint = 25,
    OutQuint = 26,
    InOutQuint = 27,
    InSine = 28,
    OutSine = 29,
    InOutSine = 30,
};

inline constexpr float PI = 3.141593f;
inline constexpr float HALF_PI = 1.570796f;

/// Maps normalized time to a normalized position. The functions do not clamp; the motions do.
using EasingFunction = float (*)(float);

float InBackFunction(float p);
float OutBackFunction(float p);
float InOutBackFunction(float p);
float InBounceFunction(float p);
float OutBounceFunction(float p);
float InOutBounceFunction(float p);
float InCircFunction(float p);
float OutCircFunction(float p);
float InOutCircFunction(float p);
float InCubicFunction(float p);
float OutCubicFunction(float p);
float InOutCubicFunction(float p);
float InElasticFunction(float p);
float OutElasticFunction(float p);
float InOutElasticFunction(float p);
float InExpoFunction(float p);
float OutExpoFunction(float p);
float InOutExpoFunction(float p);
float LinearFunction(float p);
float InQuadFunction(float p);
float OutQuadFunction(float p);
float InOutQuadFunction(float p);
float InQuartFunction(float p);
float OutQuartFunction(float p);
float InOutQuartFunction(float p);
float InQuintFunction(float p);
float OutQuintFunction(float p);
float InOutQuintFunction(float p);
float InSineFunction(float p);
float OutSineFunction(float p);
float InOutSineFunction(float p);

/// The function of a curve; a value outside the enumeration gives the linear one.
EasingFunction FunctionOf(Type type);

/// The curve over `duration` seconds; one that is not positive ends as soon as any time has passed.
Motion Interpolate(Type type, float duration);

/// The curve at a mean speed. With no distance to cover, or a speed that is not positive, it ends at once.
Motion Interpolate(Type type, Velocity velocity);

/// Makes the motions of one curve: `Easing::OutQuad(0.3f)`, `Easing::Linear(Velocity(2))`.
struct Curve {
    Type type;

    Motion operator()(float duration) const { return Interpolate(type, duration); }
    Motion operator()(Velocity velocity) const { return Interpolate(type, velocity); }
};

inline constexpr Curve InBack{Type::InBack};
inline constexpr Curve OutBack{Type::OutBack};
inline constexpr Curve InOutBack{Type::InOutBack};
inline constexpr Curve InBounce{Type::InBounce};
inline constexpr Curve OutBounce{Type::OutBounce};
inline constexpr Curve InOutBounce{Type::InOutBounce};
inline constexpr Curve InCirc{Type::InCirc};
inline constexpr Curve OutCirc{Type::OutCirc};
inline constexpr Curve InOutCirc{Type::InOutCirc};
inline constexpr Curve InCubic{Type::InCubic};
inline constexpr Curve OutCubic{Type::OutCubic};
inline constexpr Curve InOutCubic{Type::InOutCubic};
inline constexpr Curve InElastic{Type::InElastic};
inline constexpr Curve OutElastic{Type::OutElastic};
inline constexpr Curve InOutElastic{Type::InOutElastic};
inline constexpr Curve InExpo{Type::InExpo};
inline constexpr Curve OutExpo{Type::OutExpo};
inline constexpr Curve InOutExpo{Type::InOutExpo};
inline constexpr Curve Linear{Type::Linear};
inline constexpr Curve InQuad{Type::InQuad};
inline constexpr Curve OutQuad{Type::OutQuad};
inline constexpr Curve InOutQuad{Type::InOutQuad};
inline constexpr Curve InQuart{Type::InQuart};
inline constexpr Curve OutQuart{Type::OutQuart};
inline constexpr Curve InOutQuart{Type::InOutQuart};
inline constexpr Curve InQuint{Type::InQuint};
inline constexpr Curve OutQuint{Type::OutQuint};
inline constexpr Curve InOutQuint{Type::InOutQuint};
inline constexpr Curve InSine{Type::InSine};
inline constexpr Curve OutSine{Type::OutSine};
inline constexpr Curve InOutSine{Type::InOutSine};

}  // namespace vantry::Kestrune::Glidework::Easing
