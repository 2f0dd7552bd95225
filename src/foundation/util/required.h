#pragma once

#include <string>
#include <type_traits>

#include "engine/core/errors.h"

namespace vantry {

namespace Kestrune::Utility::Error {

/// Makes, without throwing it, the error for a missing argument.
inline ArgumentNullError ArgumentNull(const std::string& argumentName, const std::string& message) {
    return ArgumentNullError(message.empty() ? argumentName : argumentName + ": " + message);
}

}  // namespace Kestrune::Utility::Error

/// Lets a utility take a collection or a pointer to one: returns the collection, and throws for a null pointer.
template <class Argument>
auto& Required(Argument& argument, const char* name) {
    if constexpr (std::is_pointer_v<Argument>) {
        if (!argument) throw Kestrune::Utility::Error::ArgumentNull(name, "");
        return *argument;
    } else {
        return argument;
    }
}

}  // namespace vantry
