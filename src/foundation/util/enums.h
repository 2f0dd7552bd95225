#pragma once

#include <cstddef>

#include "engine/core/enum_names.h"

namespace vantry::Vesk::Common::Util {

/// The enumerator that follows `val` in order of value; the first follows the last. See `kEnumLimit` for the range.
template <class Enum>
constexpr Enum GetNextEnum(Enum val) {
    constexpr std::size_t limit = kEnumLimit<Enum>;
    for (std::size_t step = 1; step <= limit; ++step) {
        const auto next = static_cast<Enum>((static_cast<std::size_t>(val) + step) % limit);
        if (!EnumName(next).empty()) return next;
    }
    return val;
}

/// Moves `val` on to the next enumerator.
template <class Enum>
constexpr void ShiftEnum(Enum& val) {
    val = GetNextEnum(val);
}

}  // namespace vantry::Vesk::Common::Util
