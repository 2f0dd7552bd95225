#pragma once

namespace vantry {

namespace ObjectUtils {

/// `value` wrapped into [0, count), from either side; 0 when `count` is below 1.
int Repeat(int value, int count);

}  // namespace ObjectUtils

namespace UtilEx {

/// Chooses how many cells, each between `minSize` and `maxSize`, fill `availableSpace`, keeping as close to
/// `defaultCount` as it can. Returns whether the default fitted. When no cell fits, `count` and `size` are 0.
bool CalculateIdealCount(float availableSpace, float minSize, float maxSize, int defaultCount, int& count, float& size);

}  // namespace UtilEx

namespace Vesk::Common::Util {

using ObjectUtils::Repeat;
using UtilEx::CalculateIdealCount;

/// The nearest of `steps` evenly spaced values from `from` to `to`; `from` when there are fewer than two steps.
float StepSnap(float from, float to, float value, int steps);

/// Where `x` lies between `a` (0) and `b` (1), held within [0, 1]; 0 when they are equal.
float InverseLerpClamped(float a, float b, float x);

/// Where `x` lies between `a` (0) and `b` (1). When they are equal, the result is `x - a` times infinity.
float InverseLerpUnclamped(float a, float b, float x);

/// A triangle wave that rises from 0 to `max` and falls back; 0 when `max` is below 1.
float PingPong(float value, int max);

/// A parabola that is 0 at x = 0 and x = 1, and `topHeight` halfway.
float GetNormalizedBellHeight(float topHeight, float x);

/// Maps `value` linearly from the old range to the new one, without checks.
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);

/// `Remap` that throws unless `value` lies in the old range and both ranges rise.
float ClampRemap(float value, float oldMin, float oldMax, float newMin, float newMax);

/// The share of the remaining distance that exponential damping covers in `elapsed`; 1 for negative damping.
float DampenFactor(float dampening, float elapsed);

}  // namespace Vesk::Common::Util
}  // namespace vantry
