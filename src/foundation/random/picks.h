#pragma once

#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "foundation/random/common_random.h"
#include "foundation/random/random_faster.h"
#include "foundation/util/collections.h"

// Random picks and shuffles. Each draws from a generator of the calling thread, so any thread may call them.
// A pick from an empty collection gives the element type's default; a null pointer for a collection throws.

namespace vantry {

/// An element, and where in its list it was.
template <class T>
struct Picked {
    T item{};
    int index = -1;

    bool operator==(const Picked&) const = default;
};

namespace detail {

/// Fisher-Yates from the end: one draw for each element but the first.
void Shuffle(Xorshift128& generator, auto& list) {
    for (int n = CountOf(list); n > 1; --n) {
        std::iter_swap(std::begin(list) + generator.Next(n), std::begin(list) + (n - 1));
    }
}

/// Draws even when the list is empty.
auto PickWithIndex(Xorshift128& generator, const auto& collection) {
    const auto& list = Required(collection, "collection");
    using Result = Picked<std::ranges::range_value_t<decltype(list)>>;
    const int index = generator.Next(0, CountOf(list));
    return std::empty(list) ? Result{} : Result{ElementAt(list, index), index};
}

/// Leaves the generator alone when the list is empty.
auto Pick(Xorshift128& generator, const auto& collection) {
    const auto& list = Required(collection, "collection");
    using Element = std::ranges::range_value_t<decltype(list)>;
    return std::empty(list) ? Element{} : PickWithIndex(generator, list).item;
}

}  // namespace detail

namespace Kestrune::Utility::Util {

/// Shuffles the list in place.
void Shuffle(auto& source) {
    vantry::detail::Shuffle(RandomInstance::This(), source);
}

/// A uniformly chosen element.
auto PickRandom(const auto& collection) {
    return vantry::detail::Pick(RandomInstance::This(), collection);
}

}  // namespace Kestrune::Utility::Util

namespace UtilEx {

/// A uniformly chosen element and its index, which is -1 for an empty collection.
auto PickRandomIncludeIndex(const auto& collection) {
    return vantry::detail::PickWithIndex(Kestrune::Utility::RandomInstance::This(), collection);
}

}  // namespace UtilEx

namespace Vesk::Common::Util {

/// A uniformly chosen element.
auto PickRandom(const auto& collection) {
    return vantry::detail::Pick(Rand::ThreadSafe(), collection);
}

/// A uniformly chosen element and its index, which is -1 for an empty collection.
auto PickRandomWithIndex(const auto& collection) {
    return vantry::detail::PickWithIndex(Rand::ThreadSafe(), collection);
}

/// Removes a uniformly chosen element and returns it with its former index, which is 0 for an empty collection.
auto PopRandomWithIndex(auto&& collection) {
    auto& list = Required(collection, "collection");
    if (list.empty()) return decltype(PickRandomWithIndex(list)){.index = 0};
    auto picked = PickRandomWithIndex(list);
    list.erase(list.begin() + picked.index);
    return picked;
}

/// Removes a uniformly chosen element and returns it.
auto PopRandom(auto&& collection) {
    return PopRandomWithIndex(collection).item;
}

/// Shuffles the list in place.
void Shuffle(std::ranges::random_access_range auto& source) {
    vantry::detail::Shuffle(Rand::ThreadSafe(), source);
}

/// The dictionary's pairs in shuffled order, as a list, because a map keeps an order of its own.
template <class Dictionary, class Value = typename Dictionary::mapped_type>
[[nodiscard]] auto Shuffle(const Dictionary& source) {
    std::vector<std::pair<typename Dictionary::key_type, Value>> pairs(source.begin(), source.end());
    Shuffle(pairs);
    return pairs;
}

}  // namespace Vesk::Common::Util
}  // namespace vantry
