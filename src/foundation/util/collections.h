#pragma once

#include <algorithm>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

#include "foundation/util/numbers.h"
#include "foundation/util/required.h"

// Utilities over lists and dictionaries. Where a collection may be missing, pass a pointer to it.

namespace vantry {

/// The number of elements, as the signed type that indices are computed in.
int CountOf(const auto& collection) {
    return static_cast<int>(std::size(collection));
}

/// The element at `index`; throws `std::out_of_range` when there is none.
decltype(auto) ElementAt(auto& list, int index) {
    if (index < 0 || index >= CountOf(list)) throw std::out_of_range("Index was out of range");
    return list[static_cast<std::size_t>(index)];
}

namespace Kestrune::Utility::Util {

/// The element type's own equality.
bool Equals(const auto& x, const auto& y) {
    return x == y;
}

/// Whether the collection holds `value`.
bool Exists(const auto& collection, const auto& value) {
    return std::ranges::any_of(Required(collection, "collection"),
                               [&](const auto& element) { return Equals(element, value); });
}

/// Whether the collection is missing or holds nothing.
template <class Collection>
bool IsNullOrEmpty(const Collection& collection) {
    if constexpr (std::is_pointer_v<Collection>) {
        return !collection || std::empty(*collection);
    } else {
        return std::empty(collection);
    }
}

}  // namespace Kestrune::Utility::Util

namespace ObjectUtils {

/// The element at `i`, wrapping around the list in both directions. An empty list throws.
decltype(auto) GetRepeat(auto& l, int i) {
    return ElementAt(l, Repeat(i, CountOf(l)));
}

}  // namespace ObjectUtils

namespace UtilEx {

/// The element at `i`, or at the nearer end for an index outside the list. An empty list throws.
decltype(auto) GetClamped(auto& source, int i) {
    return ElementAt(source, std::max(0, std::min(i, CountOf(source) - 1)));
}

/// A lazy view of `array` in chunks of `size`, the last one shorter; no chunks when `size` is below 1.
/// Each step reads the source as it is then, so the source must outlive the view.
template <std::ranges::contiguous_range List>
auto Split(List& array, int size) {
    const auto start = [size](int chunk) { return static_cast<std::size_t>(chunk) * static_cast<std::size_t>(size); };
    const auto exists = [&array, size, start](int chunk) { return size > 0 && start(chunk) < std::size(array); };
    const auto elements = [&array, size, start](int chunk) {
        const auto rest = std::span(array).subspan(start(chunk));
        return rest.first(std::min(rest.size(), static_cast<std::size_t>(size)));
    };
    return std::views::iota(0) | std::views::take_while(exists) | std::views::transform(elements);
}

}  // namespace UtilEx

namespace ExtensionEx {

/// The value stored under `key`, else `defaultOverride`.
template <class Dictionary>
typename Dictionary::mapped_type GetOrDefault(const Dictionary& dict, const typename Dictionary::key_type& key,
                                              typename Dictionary::mapped_type defaultOverride = {}) {
    const auto found = dict.find(key);
    return found == dict.end() ? defaultOverride : found->second;
}

}  // namespace ExtensionEx

namespace Vesk::Common::Util {

using ExtensionEx::GetOrDefault;

/// A copy of the `count` elements from `start` on; throws when they are not all there.
template <class List>
auto Sub(const List& source, int start, int count) {
    if (count < 0) throw std::out_of_range("Count was negative");
    std::vector<std::ranges::range_value_t<List>> part;
    for (int i = 0; i < count; ++i) part.push_back(ElementAt(source, start + i));
    return part;
}

/// Adds the pair unless the key is present, and says whether it did.
bool Add(auto&& dictionary, const auto& key, const auto& value) {
    return Required(dictionary, "dictionary").try_emplace(key, value).second;
}

/// Pairs the key and the value at each index. Differing sizes and repeated keys throw.
auto MakeDictionary(const auto& keys, const auto& values) {
    const auto& keyList = Required(keys, "keys");
    const auto& valueList = Required(values, "values");
    if (std::size(keyList) != std::size(valueList)) throw InvalidArgumentError("Size keys and size values diffirent!");

    std::map<std::ranges::range_value_t<decltype(keyList)>, std::ranges::range_value_t<decltype(valueList)>> dictionary;
    for (std::size_t i = 0; i < std::size(keyList); ++i) {
        if (!Add(dictionary, keyList[i], valueList[i])) throw InvalidArgumentError("The same key was given twice");
    }
    return dictionary;
}

}  // namespace Vesk::Common::Util
}  // namespace vantry
