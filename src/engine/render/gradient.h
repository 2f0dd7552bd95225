#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vantry {

class Node;

/// A value that varies from 0 to 1 through evenly spaced keys. It is written as one value or as a list of them.
template <class T>
struct Ramp {
    std::vector<T> keys;  ///< Never empty.

    T At(float t) const {
        const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
    }

    friend bool operator==(const Ramp&, const Ramp&) = default;
};

using Gradient = Ramp<Color>;

/// The gradient with every key's alpha multiplied by `opacity`.
Gradient Faded(Gradient gradient, float opacity);

void ReadField(const Node& node, Ramp<float>& ramp);
void ReadField(const Node& node, Gradient& gradient);

}  // namespace vantry
