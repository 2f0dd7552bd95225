#include "foundation/util/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace vantry {
namespace {

/// How many whole cells fit. Saturates, as any number of cells of no size do.
int CellsThatFit(float space, float cellSize) {
    using Limits = std::numeric_limits<int>;
    const double cells = std::floor(space / cellSize);
    return std::isnan(cells) ? 0 : static_cast<int>(std::clamp<double>(cells, Limits::min(), Limits::max()));
}

void RequireRising(float min, float max) {
    if (max <= min) throw ArgumentOutOfRangeError(fmt::format("[{}..{}] range not correct!", min, max));
}

}  // namespace

int ObjectUtils::Repeat(int value, int count) {
    if (count <= 0) return 0;
    const int remainder = value % count;
    return remainder < 0 ? remainder + count : remainder;
}

bool UtilEx::CalculateIdealCount(float availableSpace, float minSize, float maxSize, int defaultCount, int& count,
                                 float& size) {
    const int fewest = CellsThatFit(availableSpace, maxSize);
    const int most = CellsThatFit(availableSpace, minSize);
    count = defaultCount < fewest ? fewest : std::min(defaultCount, most);
    size = count == 0 ? 0 : availableSpace / static_cast<float>(count);
    return fewest <= defaultCount && defaultCount <= most;
}

namespace Vesk::Common::Util {

float StepSnap(float from, float to, float value, int steps) {
    if (steps < 2) return from;
    const auto gaps = static_cast<float>(steps - 1);
    return Lerp(from, to, std::nearbyint(InverseLerpClamped(from, to, value) * gaps) / gaps);
}

float InverseLerpClamped(float a, float b, float x) {
    return a == b ? 0 : Clamp01(InverseLerpUnclamped(a, b, x));
}

float InverseLerpUnclamped(float a, float b, float x) {
    return a == b ? (x - a) * std::numeric_limits<float>::infinity() : (x - a) / (b - a);
}

float PingPong(float value, int max) {
    if (max < 1) return 0;
    return std::abs(std::remainder(value, 2 * static_cast<float>(max)));
}

float GetNormalizedBellHeight(float topHeight, float x) {
    const float fromMiddle = x - 0.5f;
    return topHeight * (1 - 4 * fromMiddle * fromMiddle);
}

float Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return newMin + (value - oldMin) / (oldMax - oldMin) * (newMax - newMin);
}

float ClampRemap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    if (value < oldMin || value > oldMax) {
        throw ArgumentOutOfRangeError(fmt::format("value out of range [{}..{}]", oldMin, oldMax));
    }
    RequireRising(oldMin, oldMax);
    RequireRising(newMin, newMax);
    return Remap(value, oldMin, oldMax, newMin, newMax);
}

float DampenFactor(float dampening, float elapsed) {
    return dampening < 0 ? 1 : 1 - std::exp(-dampening * elapsed);
}

}  // namespace Vesk::Common::Util
}  // namespace vantry
