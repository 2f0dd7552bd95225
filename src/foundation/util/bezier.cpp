#include "foundation/util/bezier.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace vantry {

Bezier::Bezier(Vec3 start, Vec3 firstControl, Vec3 secondControl, Vec3 end, int calculatePoints)
    : p0(start), p1(firstControl), p2(secondControl), p3(end) {
    if (calculatePoints > 0) CalculatePoints(calculatePoints);
}

Vec3 Bezier::GetPointAtTime(float t) const {
    const float a = 1 - t;
    return p0 * (a * a * a) + p1 * (3 * a * a * t) + p2 * (3 * a * t * t) + p3 * (t * t * t);
}

void Bezier::CalculatePoints(int num, int precision) {
    if (num < 0) throw ArgumentOutOfRangeError("num must be >=0");
    if (precision < 1) throw ArgumentOutOfRangeError("precision must be >=1");
    if (num > precision) Log::Error("_num must be less than _precision");

    const auto samples = static_cast<std::size_t>(precision);
    const auto sample = [&](std::size_t i) {
        return GetPointAtTime(static_cast<float>(i) / static_cast<float>(samples));
    };

    std::vector<float> chords(samples);
    length = 0;
    for (std::size_t i = 1; i < samples; ++i) {
        chords[i] = glm::distance(sample(i - 1), sample(i));
        length += chords[i];
    }

    points.clear();
    float walked = 0;
    std::size_t next = 0;
    for (int i = 0; i < num; ++i) {
        const float target = length / static_cast<float>(num) * static_cast<float>(i);
        // Rounding can put a late target beyond the sum of all the chords.
        while (walked < target && next < samples) walked += chords[next++];
        points.push_back(sample(next));
    }
}

}  // namespace vantry
