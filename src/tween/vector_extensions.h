#pragma once

#include <numeric>

#include "tween/tweener.h"

namespace vantry::Kestrune::Glidework {

/// Plays that start from a number or vector, and sums of lists of them.
namespace VectorExtensions {

using Tweener::Play;
using Tweener::PlayRelative;

/// Maps each list to the sum of its elements; an empty one gives zero.
template <class List, ValueKind V = std::remove_cv_t<typename List::value_type>>
Observable<V> Sum(const Observable<List>& source) {
    return source.Map([](const List& list) { return std::accumulate(list.begin(), list.end(), V(0)); });
}

}  // namespace VectorExtensions

namespace Vector1Extensions = VectorExtensions;
namespace Vector2Extensions = VectorExtensions;
namespace Vector3Extensions = VectorExtensions;
namespace Vector4Extensions = VectorExtensions;

}  // namespace vantry::Kestrune::Glidework
