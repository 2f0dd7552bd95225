#pragma once

#include "tween/motion.h"

/// Motions that attach straight segments to given ones so that the speed carries on without a jump.
namespace vantry::Kestrune::Glidework::Joins {

/// `inTween`, then on at its finish speed.
Motion In(Motion inTween, float inDistance, float restDistance);

/// A lead-in at the start speed of `outTween`, then `outTween`.
Motion Out(float leadDistance, Motion outTween, float outDistance);

/// `inTween`, a middle that takes its finish speed evenly to the start speed of `outTween`, then `outTween`.
Motion InOut(Motion inTween, float inDistance, float middleDistance, Motion outTween, float outDistance);

}  // namespace vantry::Kestrune::Glidework::Joins
